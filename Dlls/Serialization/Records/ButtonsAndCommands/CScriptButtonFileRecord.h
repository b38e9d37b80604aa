// The record of the script button (kind 538), which lives inside a multi-function button: the button
// base, the kind block, the extra text and an empty text, then the number of the script it runs. Bit 2
// of the button's flag byte keeps the button mode. In a group it presents itself as a script command.
#pragma once
#include "Records/ButtonsAndCommands/CSubOperationButtonFileRecord.h"
#include "Records/ButtonsAndCommands/OperationRecordBlocks.h"

class CScriptButtonFileRecord : public CSubOperationButtonFileRecord
{
public:
    static constexpr int32_t kKindCode = 538;
    static constexpr UINT kKindTextId = 20403;
    static constexpr uint8_t kKindTag = 54;

    // construction: a copy takes the button base, both blocks and the texts
    CScriptButtonFileRecord();
    CScriptButtonFileRecord(const CScriptButtonFileRecord& source) = default;

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    // A script button record or, for a later place in a group, a script command record.
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    void ToEditorSubOperation(ScreenObjectRecord& editorRecord) override;
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_Kind.m_Head.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    // Condition kinds 0 to 2 and 6.
    BOOL IsSupportedType(int32_t editorConditionType) const override;
    int16_t GetScriptNumber() const override { return m_Script.m_ScriptNumber; }
    // The general row and the row inside a multi-function button, as the script command's.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    BOOL ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    BOOL ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;

    // The kind block, the texts and the script block without the button base.
    void SerializeOwnFields(CArchive& ar);

    // attributes, as stored
    OperationKindBlock m_Kind;
    ScriptBlock m_Script;

private:
    void KindToEditor(ScreenObjectRecord& editorRecord) const;
    static int32_t s_KindCounter;
};
