// The key button of format 4.10 (kind 504): the 4.10 button head with its trigger block, then the
// key operation in the constant layout of stored part code 51: the head and its extended flag, the
// button's spare text and an empty text, the key's code and argument, the fixed pseudo-address and
// the action code. Format 4.10 stores no key texts after them. It shares part code 51 with the bit
// and word buttons and loads as a key button by the key mark in byte 2 of its value block.
#pragma once
#include "Format410/Records/CButtonFileRecord.h"
#include "Records/ButtonsAndCommands/KeyOperationForm.h"

namespace ser410
{
class CKeyButtonFileRecord : public CButtonFileRecord
{
public:
    static constexpr int32_t kKindCode = 504;
    static constexpr UINT kKindTextId = 20018;

    // construction: a copy takes the whole record, its texts included
    CKeyButtonFileRecord() { m_Key.m_StoresKeyTexts = false; }
    CKeyButtonFileRecord(const CKeyButtonFileRecord& source) = default;

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The button counted and its corner checked, its own address when the panel reads it, the
    // trigger's addresses; the key's pseudo-address is no device address.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    // The button's own address, read as one word whatever the flag byte says, then the trigger's.
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    // The button's number, then the operation number from the code-51 counter shared with the bit
    // and word operations.
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_Key.ClassNumber(); }
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    BOOL IsSupportedType(int32_t editorKind) const override;
    // The general row is the key command's: kind cells, two empty fields, the trigger, the button's
    // own address when the panel reads it. In a group the row names the key command's kind.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    BOOL ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;

    // attributes
    KeyOperationForm m_Key;
    CString m_EmptyText; // stored after the spare text; a loaded one is dropped
};
} // namespace ser410
