// The record of the text figure (figure kind 13): its own 36-byte header instead of the attribute
// block, the text, and for a text in a Windows font the bitmap the panel shows it as, the block the
// font was rendered with and its face name. The bitmap is rendered by the text-bitmap window when
// the record is sized or stored; its length, the header's body length and the bytes written always
// agree. Loaded, a Windows-font text is known by its font number: the one the font manager names.
#pragma once
#include <cstdint>
#include <vector>

#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Figures/CFigureFileRecord.h"
#include "Records/ScreenObjects/FontRecord.h"

class TextFigureRecord;

#pragma pack(push, 1)

struct TextFigureHeader
{
    uint8_t m_FigureClass = 3;
    uint8_t m_Reserved1 = 0;
    int16_t m_BodyLength = 0; // the record's stored size less 4
    int16_t m_Left = 1;
    int16_t m_Top = 1;
    int16_t m_Width = 1; // both edges included
    int16_t m_Height = 1;
    int16_t m_AnchorX = 1;
    int16_t m_AnchorY = 1;
    uint8_t m_TextColour = 0;
    uint8_t m_BackgroundColour = 0xF8;
    uint8_t m_ShadowColour = 1;
    uint8_t m_FontVariant = 1;
    uint8_t m_FontNumber = 1;
    uint8_t m_TextStyle = 0; // 0 normal, 1 bold, 2 shadowed
    uint8_t m_WidthMagnification = 0;
    uint8_t m_HeightMagnification = 0; // the character size in dots for the fonts sized in points
    uint8_t m_OptionFlag = 0;          // 1: written in columns
    uint8_t m_Alignment = 0;           // horizontal code in bits 0-3, vertical in bits 4-7
    uint8_t m_Reserved26[2] = {};
    uint8_t m_RegisteredTextFlag = 0;
    uint8_t m_Reserved29 = 0;
    int16_t m_RegisteredTextNumber = 0;
    uint8_t m_Reserved32 = 1;
    uint8_t m_DisplayOption = 1; // 1 or 3
    uint8_t m_SecondOption = 0;
    uint8_t m_Reserved35 = 0;
};

struct TextBitmapBlock
{
    int32_t m_Size = 0;
    int16_t m_Width = 0;
    int16_t m_Height = 0;
    uint8_t m_Further[4] = {0, 2, 0, 0};
};

struct TextRenderBlock
{
    int32_t m_FontHeight = 0;
    int32_t m_FontWidth = 0;
    int32_t m_FontWeight = 0;
    uint8_t m_Italic = 0;
    uint8_t m_PitchAndFamily = 0;
    uint8_t m_CharacterSet = 0;
    uint8_t m_Reserved = 0;
    int8_t m_CharacterSpacing = 0; // at most 100
    int8_t m_LineSpacing = 0;
    uint8_t m_Reserved2[2] = {};
};

#pragma pack(pop)

static_assert(sizeof(TextFigureHeader) == 36, "the text figure's header is 36 bytes");
static_assert(sizeof(TextBitmapBlock) == 12, "the text bitmap block is 12 bytes");
static_assert(sizeof(TextRenderBlock) == 20, "the text rendering block is 20 bytes");

class CTextFigureFileRecord : public CFigureFileRecord
{
public:
    static constexpr int32_t kKindCode = 13;
    static constexpr uint8_t kWindowsFontScale = 0xFF;

    // construction
    CTextFigureFileRecord() = default;
    // A copy is rendered afresh: it starts without the Windows-font flag until one is taken.
    CTextFigureFileRecord(const CTextFigureFileRecord& source);
    CTextFigureFileRecord& AssignText(const CTextFigureFileRecord& other);

    // overridables
    // A bitmap length below 0, or one that runs past the end, fails the load.
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    int32_t GetKindCode() const override { return kKindCode; }
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    BOOL ExportCsvTexts(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    // A refused row changes nothing in the editor's record.
    BOOL ImportCsvTexts(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    UINT GetKindTextId() const override { return TXT_UI_SER_KIND_TEXT; }

    // The text as it is written: with a Windows font its line ends as carriage return and line feed.
    CString StoredText() const;

    // attributes
    TextFigureHeader m_Header;
    CString m_Text;
    TextBitmapBlock m_Bitmap;
    TextRenderBlock m_Rendering;
    CString m_FaceName;
    FontRecord m_Font;
    int32_t m_WindowsFontFlag = 0;
    int32_t m_WindowsFontLength = 0; // bitmap, face name and both blocks

protected:
    // The steps a derived format's conversions share: the font number and font kind the font manager
    // names (a Windows font under the panel's bitmap font kind, which decides the bitmap at the load),
    // answering the font type it named; the alignment, text and frame codes, colours and writing
    // direction both ways; the rendered bitmap taken with the size of the bitmap part; the position.
    uint8_t FontFromEditor(const TextFigureRecord& text);
    void CodesFromEditor(const TextFigureRecord& text);
    void TextToEditor(TextFigureRecord& text) const; // the text, its font and font code
    void CodesToEditor(TextFigureRecord& text) const;
    void TakeBitmapPart();
    void PositionFromEditor(const TextFigureRecord& text);
    // Whether the text is drawn in columns from right to left: the header's option byte, in the
    // formats that have the writing direction.
    virtual bool DrawsInColumns() const { return m_Header.m_OptionFlag == 1; }

private:
    struct RenderKey
    {
        CString text;
        LOGFONTA font = {};
        int32_t characterSpacing = 0;
        int32_t lineSpacing = 0;
        int alignment = 0;
        uint8_t optionFlag = 0;
        bool operator==(const RenderKey& other) const;
    };
    // What the text-bitmap window gave for one key: what a save writes.
    struct RenderedText
    {
        bool valid = false;
        RenderKey key;
        std::vector<uint8_t> bitmap;
        TextBitmapBlock block;
        TextRenderBlock rendering;
        CString faceName;
    };

    RenderKey CurrentRenderKey() const;
    // The bitmap of the text in the Windows font, rendered again only when the text, the font or the
    // layout changed since the last rendering or the load.
    const RenderedText& Rendered() const;
    void TakeRendered();
    void ReadWindowsFontPart(CArchive& ar, std::vector<uint8_t>& bitmap);
    void FillFontFromBlocks();
    void MagnificationsFromEditor(const TextFigureRecord& text, uint8_t managerFontNumber);
    void ScaleWindowsFont();

    mutable RenderedText m_Rendered;
};
