// The record of the word button (kind 502): the button base, then the word operation
// (WordOperationForm) with the button's sub-operation text and an empty text. Bit 2 of the button's
// flag byte keeps the button mode, and with it the choice between operations 2 and 3, whose stored
// layouts are the same; bit 4 marks a button whose own address the panel reads. Addresses of a
// two-word device keep bits 16 to 31 in the second word. Its kind number comes from its layout
// tag's counter when it is filled from the editor.
#pragma once
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/ButtonsAndCommands/CButtonFileRecord.h"
#include "Records/ButtonsAndCommands/WordOperationForm.h"

class WordButtonRecord;
class WordCommandRecord;

class CWordButtonFileRecord : public CButtonFileRecord
{
public:
    static constexpr int32_t kKindCode = 502;
    static constexpr UINT kKindTextId = TXT_UI_SER_KIND_WORD_BUTTON;
    static constexpr UINT kSubOperationKindTextId = TXT_UI_SER_KIND_WORD_COMMAND; // as a word command

    // construction: a copy takes the button base, both texts and the operation's current layout
    CWordButtonFileRecord() = default;
    CWordButtonFileRecord(const CWordButtonFileRecord& source);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // As a group's first member: the button base's conversion with the sub-operation text as the
    // comment, then the operation.
    void ToEditorSubOperation(ScreenObjectRecord& editorRecord) override;
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    int32_t GetKindNumber() const override { return m_Form.m_Head.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    BOOL IsSupportedType(int32_t editorConditionType) const override;
    // The general row: row number, kind cells, destination, first condition, the operation's
    // columns and, when the panel reads it, the button's own address.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The texts row is read back as it is written, whatever the design.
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
    BOOL ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    BOOL ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;

    // The steps a word button of either format takes around its format's button base: the operation
    // from and to the editor's record, with the button mode in bit 2 of the flag byte; the general row
    // and, as a group's first member, the word command's row.
    static void OperationFromEditor(::CButtonFileRecord& record, WordOperationForm& form, WordButtonRecord& button);
    static void OperationToEditor(const ::CButtonFileRecord& record, const WordOperationForm& form,
                                  WordButtonRecord& button);
    static BOOL WriteGeneralRow(CPartFileRecord& record, WordButtonRecord& button, CCsvFile& csv, int row);
    static BOOL ReadGeneralRow(CPartFileRecord& record, WordButtonRecord& button, CCsvFile& csv, int row);
    static BOOL WriteSubOperationRow(CPartFileRecord& record, WordCommandRecord& command, CCsvFile& csv);
    static BOOL ReadSubOperationRow(CPartFileRecord& record, WordCommandRecord& command, CCsvFile& csv);

    // attributes
    WordOperationForm m_Form{true};
    CString m_EmptyText; // stored after the sub-operation text; a loaded one is dropped
};
