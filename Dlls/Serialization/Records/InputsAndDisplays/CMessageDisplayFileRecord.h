// The record of the message display (kind 511): the part header and its display condition, then the
// head with name and comment, the body with the ready-to-draw text layout, font and design, the
// level of a library screen, the design lists, the embedded value slots, the message text, the tail
// and the two control addresses. The layout is computed when the record is filled from the editor,
// never when it is read.
#pragma once
#include <array>
#include <vector>

#include "CStringArray.h"
#include "Records/PartBases/CConditionPartFileRecord.h"
#include "Records/InputsAndDisplays/MessageDisplayBlocks.h"
#include "Records/InputsAndDisplays/NumDisplayRecordBlocks.h"

class MessageDisplayRecord;
struct PanelFontDescription;

class CMessageDisplayFileRecord : public CConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 511;
    static constexpr UINT kKindTextId = 20025;
    static constexpr uint8_t kKindTag = 30;
    static constexpr size_t kMostEmbeddedValues = 16;

    // construction
    CMessageDisplayFileRecord() = default;
    // A copy takes the whole record: screen kind, name, comment, lists and display condition included.
    CMessageDisplayFileRecord(const CMessageDisplayFileRecord& source);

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
    int32_t GetKindNumber() const override { return m_Head.m_Head.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    // Only the second level is stored: a word on a library screen, else the level byte.
    void SetLevelPair(int32_t unused, int32_t level) override;
    void GetLevelPair(ScreenObjectRecord& editorRecord) const override;
    // The general row: row number, kind cells, the display condition, the embedded values' addresses
    // and the control addresses in use.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The text row: text source and font, the message number or the text, the text colour.
    BOOL ExportCsvTexts(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvTexts(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The design row: place and size, design and plate colour.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return WriteCsvDesignRow(*editorRecord, csv, row);
    }
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return ReadCsvDesignRow(*editorRecord, csv, row);
    }

    // The display's own blocks after the part's head and condition: the head with the name and comment,
    // the body, the design lists, the value sources, the text, the control block and its addresses.
    void SerializeKindPart(CArchive& ar);
    // Whether the record stores the library screen's level block after its body.
    bool StoresLibraryLevel() const;
    uint32_t HeadLength() const;

    // attributes, as stored
    MessageDisplayHead m_Head;
    MessageDisplayBody m_Body;
    std::array<EmbeddedValueSlot, kMostEmbeddedValues> m_Slots = {};
    MessageDisplayTail m_Tail;
    UsedTagEntry m_ControlAddress1;
    UsedTagEntry m_ControlAddress2;
    LibraryLevelBlock m_LibraryLevel;
    CString m_MessageText;
    // The message text cut at its placeholders; not stored.
    CStringArray m_TextPieces;

protected:
    // The two design kinds tell a design, pictures or none; a layout that keeps them zero takes the
    // design from the representation manager whatever the editor shows, with plain colours.
    virtual bool StoresDesignKinds() const { return true; }

private:
    bool WithoutDesignColour(MessageDisplayRecord& display) const;
    void TextFromEditor(MessageDisplayRecord& display, const PanelFontDescription& font);
    void LayoutFromEditor(MessageDisplayRecord& display, const PanelFontDescription& font);
    void TailFromEditor(MessageDisplayRecord& display, const RECT& textArea);
    std::vector<uint8_t> WordCounts() const;

    static int32_t s_KindCounter;
};
