// The record of the print button (kind 526): the button base, the kind block with the button's comment
// flag, the extra text and the second text, then the print block. Bit 2 of the button's flag byte keeps
// the button mode. Inside a multi-function button it presents itself as a print command. A series that
// keeps the two texts exchanges them with the editor's print button; the others store both empty, but
// for a group member's extra text, which is its operation's comment.
#pragma once
#include "Records/ButtonsAndCommands/CSubOperationButtonFileRecord.h"
#include "Records/ButtonsAndCommands/OperationRecordBlocks.h"

class CPrintButtonFileRecord : public CSubOperationButtonFileRecord
{
public:
    static constexpr int32_t kKindCode = 526;
    static constexpr UINT kKindTextId = 20017;
    static constexpr UINT kCommandKindTextId = 20038;
    static constexpr uint8_t kKindTag = 72;

    // construction: a copy takes the button base, both blocks and the texts
    CPrintButtonFileRecord();
    CPrintButtonFileRecord(const CPrintButtonFileRecord& source) = default;

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    // A print button record or, for a later place in a group, a print command record.
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    void ToEditorSubOperation(ScreenObjectRecord& editorRecord) override;
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_Kind.m_Head.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    // The general row: row number, kind cells, two empty fields, the display condition and, while the
    // button's own address is in use, that address; row end. A refused row leaves the button as it was.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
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
    // The row inside a multi-function button, as a print command's.
    BOOL ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    BOOL ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;

    // attributes, as stored
    OperationKindBlock m_Kind;
    PrintBlock m_Print;

protected:
    bool KeepsSecondText() const override { return KeepsTexts(); }

private:
    // Whether the series keeps both texts, which the editor's print button then carries.
    bool KeepsTexts() const;
    void KindToEditor(ScreenObjectRecord& editorRecord, ButtonPartsRecord* button) const;
    static int32_t s_KindCounter;
};
