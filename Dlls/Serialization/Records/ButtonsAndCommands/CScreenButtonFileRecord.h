// The record of the go-to-screen button (kind 503): the button base, then the screen change it makes
// (ScreenChangeForm) with the button's extra text and an empty text. Bit 2 of the button's flag
// byte keeps the button mode. The mode number comes with the conversion from the editor.
#pragma once
#include "Records/ButtonsAndCommands/CButtonFileRecord.h"
#include "Records/ButtonsAndCommands/ScreenChangeForm.h"

class ScreenButtonRecord;

class CScreenButtonFileRecord : public CButtonFileRecord
{
public:
    static constexpr int32_t kKindCode = 503;
    static constexpr UINT kKindTextId = 20016;

    // construction: a copy takes the base, the head, the texts and the block of the copied mode only
    CScreenButtonFileRecord() = default;
    CScreenButtonFileRecord(const CScreenButtonFileRecord& source);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    int32_t GetKindNumber() const override { return m_Change.ModeNumber(); }
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    // The general row: row number, kind cells, the target, the display condition, the button's own
    // address when the panel reads it, the position, row end. The kind and use flags are the
    // editor's; a refused row leaves the editor's button as it was.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The item row inside a group, after the group's own row.
    BOOL ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    BOOL ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    // The text row: where the texts come from and the two labels, read only for a drawn design.
    BOOL ExportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return editorRecord != nullptr && WriteCsvTextRow(*editorRecord, csv, row, true);
    }
    BOOL ImportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return editorRecord != nullptr && ReadCsvTextRow(*editorRecord, csv, row, true);
    }
    // The design row: place and size and the design with both colour sets.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return editorRecord != nullptr && WriteCsvTwoSetDesignRow(*editorRecord, csv, row);
    }
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return editorRecord != nullptr && ReadCsvTwoSetDesignRow(*editorRecord, csv, row);
    }

    // The steps a go-to-screen button of either format takes around its format's button base: the
    // screen change from and to the editor's record with the button mode, and the general row.
    static void ChangeFromEditor(::CButtonFileRecord& record, ScreenChangeForm& change, ScreenButtonRecord& button);
    static void ChangeToEditor(const ::CButtonFileRecord& record, const ScreenChangeForm& change,
                               ScreenButtonRecord& button);
    static BOOL WriteGeneralRow(CPartFileRecord& record, ScreenButtonRecord& button, CCsvFile& csv, int row);
    static BOOL ReadGeneralRow(CPartFileRecord& record, ScreenButtonRecord& button, CCsvFile& csv, int row);

    // attributes
    ScreenChangeForm m_Change;
    CString m_EmptyText; // stored after the extra text; a loaded one is dropped
};
