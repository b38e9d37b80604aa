// The record of the key button (kind 504): the button base, then the key operation it sends
// (KeyOperationForm) with the button's extra text and an empty text. Bit 2 of the button's flag
// byte keeps the button mode. It shares file kind code 51 with the bit button and loads as a key
// button by the key mark of its operation block.
#pragma once
#include "Records/ButtonsAndCommands/CButtonFileRecord.h"
#include "Records/ButtonsAndCommands/KeyOperationForm.h"

class KeyButtonRecord;

class CKeyButtonFileRecord : public CButtonFileRecord
{
public:
    static constexpr int32_t kKindCode = 504;
    static constexpr UINT kKindTextId = 20018;

    // construction
    CKeyButtonFileRecord() = default;
    // A copy takes the whole record, its name and comment included.
    CKeyButtonFileRecord(const CKeyButtonFileRecord& source);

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
    int32_t GetKindNumber() const override { return m_Key.ClassNumber(); }
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    // The general row: row number, kind cells, two empty fields, both conditions of one type, the
    // button's own address when the panel reads it, row end. A refused row leaves the editor's button
    // as it was.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The item row inside a group, after the group's own row.
    BOOL ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    BOOL ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    BOOL ExportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return editorRecord != nullptr && WriteCsvTextRow(*editorRecord, csv, row, true);
    }
    BOOL ImportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return editorRecord != nullptr && ReadCsvTextRow(*editorRecord, csv, row, true);
    }
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return editorRecord != nullptr && WriteCsvTwoSetDesignRow(*editorRecord, csv, row);
    }
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return editorRecord != nullptr && ReadCsvTwoSetDesignRow(*editorRecord, csv, row);
    }

    // The key operation of either format's key button from and to the editor's record, with the
    // button mode in bit 2 of the flag byte.
    static void KeyFromEditor(::CButtonFileRecord& record, KeyOperationForm& key, KeyButtonRecord& button);
    static void KeyToEditor(const ::CButtonFileRecord& record, const KeyOperationForm& key, KeyButtonRecord& button);

    // attributes
    KeyOperationForm m_Key;
    CString m_EmptyText; // stored after the extra text; a loaded one is dropped
};
