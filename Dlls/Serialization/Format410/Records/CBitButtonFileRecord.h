// The bit button of format 4.10 (kind 501): the 4.10 button head with its trigger block, then the
// kind part the bit command stores (the bit operation, stored part code 51, or the block copy, 52)
// with the button's two empty texts. Bit 2 of the head's flag byte keeps the button mode and with it
// operation 3 apart from 2, whose operation blocks are alike. Addresses are stored as the device
// manager gives them; an operation code without a layout is refused on save and fails the load.
#pragma once
#include "Format410/Records/CButtonFileRecord.h"
#include "Records/ButtonsAndCommands/BitOperationForm.h"

namespace ser410
{
class CBitButtonFileRecord : public CButtonFileRecord
{
public:
    static constexpr int32_t kKindCode = 501;
    static constexpr UINT kKindTextId = 20014;

    CBitButtonFileRecord() = default;
    CBitButtonFileRecord(const CBitButtonFileRecord& source) = default;

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    // The target (a bit), an operation-4 bit the panel reads back, the head's own address and the
    // block copy's source words, then the trigger's addresses.
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_Form.m_Header.m_Number; }
    void ResetObjectNumbers() override;
    // Entry class 7; the kind half names the stored part code, the operation number and the kind
    // part's offset after the button head.
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    // The general row and the item row as a group's member are those of format 4.70: kind cells, the
    // target, the trigger, the button's own address when the panel reads it, the block copy's source.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    BOOL ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;

    // attributes
    BitOperationForm m_Form;
    CString m_EmptyText; // the empty string stored after the button's third text
};
} // namespace ser410
