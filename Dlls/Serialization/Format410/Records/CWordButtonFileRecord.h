// The word button of format 4.10 (kind 502): the 4.10 button head with its trigger block, then the
// word operation the word command stores too (constants 51, copy 52, arithmetic 56, logic 57) with
// the button's spare text and an empty text. Bit 2 of the head's flag byte keeps the button mode and
// with it operation 3 apart from 2, whose constants are alike. Addresses are stored as the device
// manager gives them; an operation code without a layout (1, 4) is refused on save with the part's
// name, never stored as the constant operation, and a stored one fails the load, as no reader could
// know the length of what follows it.
#pragma once
#include "Format410/Records/CButtonFileRecord.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/ButtonsAndCommands/WordOperationForm.h"

namespace ser410
{
class CWordButtonFileRecord : public CButtonFileRecord
{
public:
    static constexpr int32_t kKindCode = 502;
    static constexpr UINT kKindTextId = TXT_UI_SER_KIND_WORD_BUTTON;

    // construction: a copy takes the button, both texts and the fields of the stored operation only
    CWordButtonFileRecord() = default;
    CWordButtonFileRecord(const CWordButtonFileRecord& source);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    // The operation's addresses with the button's own address between destination and source, then
    // the trigger's addresses.
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    int32_t GetKindNumber() const override { return m_Form.m_Head.m_Number; }
    void ResetObjectNumbers() override;
    // Entry class 7; the kind half names the operation code, the operation number and the kind
    // part's offset after the button head.
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    // The trigger kinds a word button takes: 0, 1, 2 and 6.
    BOOL IsSupportedType(int32_t editorKind) const override;
    // The rows are those of format 4.70: the general row, the texts and design rows, and the word
    // command's row as a group's member.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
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

    // attributes
    WordOperationForm m_Form{false};
    CString m_EmptyText; // stored after the spare text; a loaded one is dropped
};
} // namespace ser410
