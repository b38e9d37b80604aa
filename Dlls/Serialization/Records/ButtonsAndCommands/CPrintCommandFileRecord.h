// The record of the print command (kind 530): the part header and its display condition, the kind
// block with the command's name and comment, then the print block. A command has no size of its own:
// it shows as 20 by 20 dots from its position.
#pragma once
#include "Records/PartBases/CConditionPartFileRecord.h"
#include "Records/ButtonsAndCommands/OperationRecordBlocks.h"

class PrintCommandRecord;

class CPrintCommandFileRecord : public CConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 530;
    static constexpr UINT kKindTextId = 20038;
    static constexpr uint8_t kKindTag = 72;
    static constexpr int32_t kCommandSize = 20;

    // construction: a copy takes the part header, both blocks and both texts
    CPrintCommandFileRecord();
    CPrintCommandFileRecord(const CPrintCommandFileRecord& source);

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
    BOOL IsSupportedType(int32_t editorConditionType) const override;
    // The general row: row number, kind cells, two empty fields, the display condition, row end.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The row of the command inside a multi-function button: its comment and kind, two empty fields.
    BOOL ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    BOOL ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;

    // attributes, as stored
    OperationKindBlock m_Kind;
    PrintBlock m_Print;

private:
    static int32_t s_KindCounter;
};
