// The record of the key command (kind 537): the part header and its display condition, then the key
// operation of a key button (KeyOperationForm) with the command's name and comment. A command has no
// size of its own: it shows as 20 by 20 dots from its position. It shares file kind code 51 with the
// bit command and loads as a key command by the key mark of its operation block.
#pragma once
#include "Records/PartBases/CConditionPartFileRecord.h"
#include "Records/ButtonsAndCommands/KeyOperationForm.h"

class PartsRecord;

class CKeyCommandFileRecord : public CConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 537;
    static constexpr UINT kKindTextId = 20402;
    static constexpr int32_t kCommandSize = 20;

    // construction: a copy takes the part header, both texts and the key operation
    CKeyCommandFileRecord() = default;
    CKeyCommandFileRecord(const CKeyCommandFileRecord& source);

    // The kind text for callers that hold no key command, the key buttons' item rows.
    static UINT KindTextId() { return kKindTextId; }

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
    void SetLevelPair(int32_t, int32_t) override {}
    void GetLevelPair(ScreenObjectRecord&) const override {}
    BOOL IsSupportedType(int32_t editorConditionType) const override;
    // The general row: row number, kind cells, two empty fields, the display condition, the second
    // address when the command carries one, row end. A refused row leaves the editor's command as it was.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The item row inside a group, after the group's own row.
    BOOL ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    BOOL ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    // The text row: where the texts come from, read only for a drawn design.
    BOOL ExportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return editorRecord != nullptr && WriteCsvTextRow(*editorRecord, csv, row, false);
    }
    BOOL ImportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return editorRecord != nullptr && ReadCsvTextRow(*editorRecord, csv, row, false);
    }
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return editorRecord != nullptr && WriteCsvTwoSetDesignRow(*editorRecord, csv, row);
    }
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return editorRecord != nullptr && ReadCsvTwoSetDesignRow(*editorRecord, csv, row);
    }

    // The general row of either format's key records: row number, kind cells, two empty fields, the
    // condition, the second address when the part carries one, row end. A refused row leaves the
    // editor's record as it was.
    static BOOL WriteGeneralRow(CPartFileRecord& record, PartsRecord& part, CCsvFile& csv, int row);
    template <class EditorRecord>
    static BOOL ReadGeneralRowOf(CPartFileRecord& record, EditorRecord& editor, CCsvFile& csv, int row)
    {
        EditorRecord read(editor);
        if (!ReadGeneralRowInto(record, read, csv, row))
            return FALSE;
        editor = read;
        return TRUE;
    }

    // attributes
    KeyOperationForm m_Key;

private:
    static BOOL ReadGeneralRowInto(CPartFileRecord& record, PartsRecord& read, CCsvFile& csv, int row);
};
