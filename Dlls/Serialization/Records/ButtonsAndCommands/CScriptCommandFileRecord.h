// The record of the script command (kind 531): the part header and its display condition, the kind
// block with the command's name and comment, then the number of the script it runs. A command has no
// size of its own: it shows as 20 by 20 dots from its position.
#pragma once
#include "Records/PartBases/CConditionPartFileRecord.h"
#include "Records/ButtonsAndCommands/OperationRecordBlocks.h"

class CScriptCommandFileRecord : public CConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 531;
    static constexpr UINT kKindTextId = 20039;
    static constexpr uint8_t kKindTag = 54;
    static constexpr int32_t kCommandSize = 20;

    // construction: a copy takes the part header, both blocks and both texts
    CScriptCommandFileRecord();
    CScriptCommandFileRecord(const CScriptCommandFileRecord& source);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_Kind.m_Head.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    void SetLevelPair(int32_t, int32_t) override {}
    void GetLevelPair(ScreenObjectRecord&) const override {}
    // Condition kinds 3 to 7.
    BOOL IsSupportedType(int32_t editorConditionType) const override;
    int16_t GetScriptNumber() const override { return m_Script.m_ScriptNumber; }
    // The general row: row number, kind cells, the script number, the trigger condition, row end.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The row inside a multi-function button: the command's name and kind and the script number.
    BOOL ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    BOOL ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;

    // attributes, as stored
    OperationKindBlock m_Kind;
    ScriptBlock m_Script;

private:
    static int32_t s_KindCounter;
};
