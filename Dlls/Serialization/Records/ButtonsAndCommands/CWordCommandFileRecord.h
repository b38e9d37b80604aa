// The record of the word command (kind 522): the part header and its trigger condition, then the
// word operation (WordOperationForm) with the part name and the comment inside its layout. A command
// has no size of its own: it always loads as 20 by 20 dots from its position, and it has no security
// groups. Its kind number comes from its layout tag's counter when it is filled from the editor.
#pragma once
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/PartBases/CConditionPartFileRecord.h"
#include "Records/ButtonsAndCommands/WordOperationForm.h"

class WordCommandRecord;

class CWordCommandFileRecord : public CConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 522;
    static constexpr UINT kKindTextId = TXT_UI_SER_KIND_WORD_COMMAND;
    static constexpr int32_t kCommandSize = 20;

    // construction: a copy takes the part header, both texts and the operation's current layout;
    // operation 3, the word button's, has no layout in a command
    CWordCommandFileRecord() { m_Form.m_StoresOperationThree = false; }
    CWordCommandFileRecord(const CWordCommandFileRecord& source);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    int32_t GetKindNumber() const override { return m_Form.m_Head.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    void SetLevelPair(int32_t, int32_t) override {}
    void GetLevelPair(ScreenObjectRecord&) const override {}
    BOOL IsSupportedType(int32_t editorConditionType) const override;
    // The general row: row number, kind cells, destination, trigger, then the operation's operand,
    // values or source and extra addresses. The sub-operation row of a multi-function part names
    // the command and its kind instead of the kind cells and leaves out the trigger.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    BOOL ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    BOOL ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;

    // attributes
    WordOperationForm m_Form{false};
};
