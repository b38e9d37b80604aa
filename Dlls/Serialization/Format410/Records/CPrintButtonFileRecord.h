// The print button of format 4.10 (kind 526): the 4.10 button head with its trigger block, then the
// print operation the print command stores too: its head (part code 72, the print number, the
// extended flag), the part's name and comment once more, and the print settings. A load takes the
// texts of the print operation, which come last.
#pragma once
#include "Format410/Records/CButtonFileRecord.h"
#include "Records/ButtonsAndCommands/OperationRecordBlocks.h"

namespace ser410
{
class CPrintButtonFileRecord : public CButtonFileRecord
{
public:
    static constexpr int32_t kKindCode = 526;
    static constexpr UINT kKindTextId = 20017;
    static constexpr UINT kCommandKindTextId = 20038;
    static constexpr uint8_t kKindTag = 72;

    // construction: a copy takes the whole record, its texts included
    CPrintButtonFileRecord();
    CPrintButtonFileRecord(const CPrintButtonFileRecord& source) = default;

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    // The button's own address as one read word, then the trigger's addresses.
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    // The button's number, then the print number from the print buttons' own counter.
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_Kind.m_Head.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    BOOL IsSupportedType(int32_t editorKind) const override;
    // The general row is the key parts': kind cells, two empty fields, the trigger, the button's own
    // address when the panel reads it. In a group the row names the print command's kind.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    BOOL ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;

    // attributes
    OperationKindBlock m_Kind;
    PrintBlock m_Print;

private:
    static int32_t s_PrintCounter;
};
} // namespace ser410
