// The record of the bit button (kind 501): the button base, then the bit or word operation it
// performs on its addresses. Bit 2 of the button's flag byte keeps the button mode, and with it the
// choice between operations 2 and 3, whose stored operation blocks are the same; bit 4 marks a
// button whose own address the panel reads.
#pragma once
#include "Records/ButtonsAndCommands/BitOperationForm.h"
#include "Records/ButtonsAndCommands/CButtonFileRecord.h"

class BitButtonRecord;

class CBitButtonFileRecord : public CButtonFileRecord
{
public:
    static constexpr int32_t kKindCode = 501;
    static constexpr UINT kKindTextId = 20014;
    static constexpr uint32_t kReadButtonAddress = 2; // the address mode whose address the panel reads

    // construction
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
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_Form.m_Header.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    // The general row: row number, kind cells, the operated address, the first condition, the
    // button's own address when the panel reads it, for the word operation its word address, row
    // end. A refused row leaves the editor's button as it was.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // As a group's first member: the bit command's item row, of the group's entry.
    BOOL ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    BOOL ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    // The general row of any part record that stores a bit button (the format-4.10 one too).
    static BOOL WriteGeneralRow(CPartFileRecord& record, BitButtonRecord& button, CCsvFile& csv, int row);
    static BOOL ReadGeneralRow(CPartFileRecord& record, BitButtonRecord& button, CCsvFile& csv, int row);
    // The operation of either format's bit button into the editor's record, with the button mode and the
    // own-address mode of the flag byte.
    static void OperationToEditor(const ::CButtonFileRecord& record, const BitOperationForm& form,
                                  BitButtonRecord& button);

    // attributes
    BitOperationForm m_Form;
    CString m_EmptyText; // stored after the second text; a loaded one is dropped
};
