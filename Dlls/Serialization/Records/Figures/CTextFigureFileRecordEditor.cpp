// The text figure's conversions to and from the editor's TextFigureRecord, and its rendering in a
// Windows font through the text-bitmap window.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/Figures/CTextFigureFileRecord.h"
#include "Records/SideFileRecords/PaddedText.h"
#include "Records/PartBases/RecordCodes.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/PartBases/RecordLabelSteps.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "SerializerSeries.h"
#include "SlotTable.h"
#include "TextBitmaps/CTextBitmapWnd.h"

namespace
{
// ScaleReal passes one of these two kinds to the project manager to tell a text size from a
// magnification.
constexpr WPARAM kTextSize = 1;
constexpr WPARAM kMagnification = 0;
constexpr int32_t kLargestSpacing = 100;
constexpr int kSmallestDotSize = 8;
constexpr int kLargestDotSize = 128;
constexpr int kLargestMagnification = 8;

// The horizontal and vertical alignment codes and their stored bits, in one table each.
struct CodeBits
{
    int32_t code;
    uint8_t bits;
};
// The horizontal code takes the low four bits of the alignment byte and the vertical code the high
// four, so the two can be joined with OR: horizontal 5 and vertical 4 give 0x09 | 0x20 = 0x29.
constexpr CodeBits kHorizontalBits[] = {{0, 0x00}, {1, 0x01}, {2, 0x02}, {5, 0x09}};
constexpr CodeBits kVerticalBits[] = {{3, 0x00}, {1, 0x10}, {4, 0x20}, {8, 0x90}};

// An editor code without a row is stored as the bits the caller passes in otherwise.
uint8_t BitsOf(const CodeBits (&table)[4], int32_t code, uint8_t otherwise)
{
    for (const CodeBits& row : table)
        if (row.code == code)
            return row.bits;
    return otherwise;
}

// Bits without a row leave code untouched, so whatever the caller put there is the fallback: the
// editor record keeps its alignment, and RendererAlignment starts from 1.
void CodeOf(const CodeBits (&table)[4], uint8_t bits, int32_t& code)
{
    for (const CodeBits& row : table)
        if (row.bits == bits)
            code = row.code;
}

// The pair is scaled in place: a caller fills the slot it needs, leaves the other at 0 if unused,
// and reads the same slot back.
void ScaleReal(WPARAM kind, float pair[2])
{
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCALE_REAL_FOR_CONVERSION, kind, reinterpret_cast<LPARAM>(pair));
}

uint32_t ColourValue(uint8_t number)
{
    // Stays 0 if the database writes no colour.
    uint32_t value = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_COLOUR_TO_RGB, number, reinterpret_cast<LPARAM>(&value));
    return value;
}

// The renderer's alignment of a stored horizontal code: 0 and 5 left, 1 centred, 2 right.
int RendererAlignment(uint8_t alignmentBits)
{
    // The vertical bits are masked off first: 0x29 gives 0x09, code 5, and so left. Bits without a
    // row keep the 1 and are drawn centred.
    int32_t code = 1;
    CodeOf(kHorizontalBits, static_cast<uint8_t>(alignmentBits & 0x0F), code);
    return code == 5 ? CTextBitmapWnd::kLeft : code;
}
} // namespace

void CTextFigureFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    // The cast is unchecked, so the caller must pass a TextFigureRecord.
    auto& text = static_cast<TextFigureRecord&>(editorRecord);
    TextToEditor(text);
    int32_t fontNumber = 0;
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_FIND_NUMBER_OF_TYPE, m_Header.m_FontNumber,
                   reinterpret_cast<LPARAM>(&fontNumber)) == 1)
        text.m_PanelFontNumber = fontNumber;
    // A point-sized font keeps its size in the height magnification byte, so that byte goes to the
    // cell size and the editor's two magnifications are left alone.
    if (RecordLabelSteps::IsPointSizedFontKind(m_Header.m_FontNumber, Series()))
        text.m_CellSize = m_Header.m_HeightMagnification;
    else
    {
        text.m_WidthMagnification = KeepListedCodeToModel(m_Header.m_WidthMagnification);
        text.m_HeightMagnification = KeepListedCodeToModel(m_Header.m_HeightMagnification);
    }
    CodesToEditor(text);
}

void CTextFigureFileRecord::TextToEditor(TextFigureRecord& text) const
{
    text.m_FigureText = m_Text;
    text.m_TypeCode = kKindCode;
    text.m_TextFont.CopyFrom(m_Font);
    text.m_WindowsFontFlag = m_WindowsFontFlag;
    // Stored styles 0 to 2 are the editor's 1 to 3; a larger stored value leaves the editor's
    // style unchanged.
    if (m_Header.m_TextStyle <= 2)
        text.m_TextStyle = m_Header.m_TextStyle + 1;
}

void CTextFigureFileRecord::CodesToEditor(TextFigureRecord& text) const
{
    CodeOf(kHorizontalBits, static_cast<uint8_t>(m_Header.m_Alignment & 0x0F), text.m_HorizontalAlignment);
    // With three bits the top bit is left out, so 0x90 is read as 0x10 and gives code 1 instead of
    // 8.
    const uint8_t verticalMask = Series().placementInThreeBits ? 0x70 : 0xF0;
    CodeOf(kVerticalBits, static_cast<uint8_t>(m_Header.m_Alignment & verticalMask), text.m_VerticalAlignment);
    text.m_MessageFlag = m_Header.m_RegisteredTextFlag;
    text.m_MessageNumber = m_Header.m_RegisteredTextNumber;
    // Stored 1 and 3 are the editor's 0 and 1, the same pairs CodesFromEditor writes; another byte
    // leaves the editor's option unchanged.
    if (m_Header.m_DisplayOption == 1 || m_Header.m_DisplayOption == 3)
        text.m_DisplayOption = m_Header.m_DisplayOption == 3 ? 1 : 0;
    if (m_Header.m_SecondOption <= 1)
        text.m_FixedFrame = m_Header.m_SecondOption;
    text.m_TextColour = ColourValue(m_Header.m_TextColour);
    text.m_BackgroundColour = ColourValue(m_Header.m_BackgroundColour);
    text.m_ShadowColour = ColourValue(m_Header.m_ShadowColour);
    text.m_StartPoint = CPoint(m_Header.m_Left, m_Header.m_Top);
    // The end point is the last pixel inside the figure, hence the -1: left 10 and width 5 end at
    // 14.
    text.m_EndPoint = CPoint(m_Header.m_Left + m_Header.m_Width - 1, m_Header.m_Top + m_Header.m_Height - 1);
    text.m_AnchorX = m_Header.m_AnchorX;
    text.m_AnchorY = m_Header.m_AnchorY;
    text.m_VerticalWriting = m_Header.m_OptionFlag == 1 ? 1 : 0;
}

// The order of the steps matters. The Windows font flag and the text style come first because the
// font and magnification steps read them, and the alignment must be in the header before the text
// is rendered. m_Font is copied from the editor again on each call, so the scaling below does not
// build on an earlier scaling.
void CTextFigureFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    const auto& text = static_cast<const TextFigureRecord&>(editorRecord);
    m_Text = text.m_FigureText;
    m_WindowsFontFlag = text.m_WindowsFontFlag == 1 ? 1 : 0;
    m_Font.CopyFrom(text.m_TextFont);
    if (text.m_TextStyle >= 1 && text.m_TextStyle <= 3)
        m_Header.m_TextStyle = static_cast<uint8_t>(text.m_TextStyle - 1);
    MagnificationsFromEditor(text, FontFromEditor(text));
    CodesFromEditor(text);
    if (m_WindowsFontFlag == 1)
    {
        // Scaling comes before rendering, so that the bitmap is drawn with the same font values
        // the record keeps.
        ScaleWindowsFont();
        TakeBitmapPart();
    }
    m_Header.m_BodyLength = static_cast<int16_t>(GetRecordSize() - 4);
    PositionFromEditor(text);
}

void CTextFigureFileRecord::TakeBitmapPart()
{
    // This must come first, because the sum reads the bitmap size and face name it sets. Without a
    // bitmap the size is 0, and the length still counts the padded face name and the two blocks.
    TakeRendered();
    m_WindowsFontLength = m_Bitmap.m_Size + static_cast<int32_t>(PaddedText::StoredSize(m_FaceName)) +
                          static_cast<int32_t>(sizeof(TextBitmapBlock) + sizeof(TextRenderBlock));
}

// The font manager names the stored font number and its variant; a Windows font is stored under the
// number the loader tests for, a registered text under the project's text font.
uint8_t CTextFigureFileRecord::FontFromEditor(const TextFigureRecord& text)
{
    ScreenRecord request =
        PanelFontRequest::Make(PanelFontRequest::kOwnTexts, text.m_PanelFontNumber, m_Header.m_TextStyle);
    // The header's present number is the fallback when the manager does not answer 1; the variant
    // then stays as it was too.
    uint8_t managerFontNumber = m_Header.m_FontNumber;
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_DESCRIBE_FONT_TYPE, 0, reinterpret_cast<LPARAM>(&request)) == 1)
    {
        managerFontNumber = PanelFontRequest::ReadFontType(request);
        m_Header.m_FontVariant = PanelFontRequest::ReadDescription(request).cell;
    }
    if (m_WindowsFontFlag == 1)
        m_Header.m_FontNumber = RecordLabelSteps::SystemFontKind();
    else if (text.m_MessageFlag != 1)
        m_Header.m_FontNumber = managerFontNumber;
    else
    {
        int32_t value = 0;
        if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEXT_KIND, 0, reinterpret_cast<LPARAM>(&value)) == 1)
            m_Header.m_FontNumber = value != 0 ? 1 : 2;
    }
    // The caller gets the manager's number even where the header now holds another one, because
    // the choice between a point size and magnifications follows the manager's font.
    return managerFontNumber;
}

void CTextFigureFileRecord::MagnificationsFromEditor(const TextFigureRecord& text, uint8_t managerFontNumber)
{
    if (RecordLabelSteps::IsPointSizedFontKind(managerFontNumber, Series()))
    {
        float pair[2] = {static_cast<float>(text.m_CellSize), 0.0f};
        ScaleReal(kTextSize, pair);
        m_Header.m_WidthMagnification = 0;
        // The scaled size loses its fraction and is kept within 8 to 128: 200.7 is stored as 128
        // and 5.0 as 8.
        m_Header.m_HeightMagnification = static_cast<uint8_t>(
            std::clamp(static_cast<int32_t>(pair[0]), kSmallestDotSize, kLargestDotSize));
        return;
    }
    // Where the series does not scale rendered labels, a Windows font gets one fixed scale both
    // ways and the editor's factors are ignored.
    if (m_WindowsFontFlag == 1 && !Series().renderedLabelsScaled)
    {
        m_Header.m_WidthMagnification = m_Header.m_HeightMagnification = kWindowsFontScale;
        return;
    }
    // Editor value 0 enters the scaling as one half, so it can still grow: doubled it is stored as
    // 1, while unscaled the cast cuts it to 0.
    auto factor = [](int32_t editorValue)
    { return editorValue == 0 ? 0.5f : static_cast<float>(KeepListedCodeToRecord(editorValue)); };
    // Height travels in slot 0 and width in slot 1, and both must be read back that way. A result
    // of 4.5 is stored as 4, one of 12 as 8.
    float pair[2] = {factor(text.m_HeightMagnification), factor(text.m_WidthMagnification)};
    ScaleReal(kMagnification, pair);
    m_Header.m_HeightMagnification =
        static_cast<uint8_t>(std::min(static_cast<int32_t>(pair[0]), kLargestMagnification));
    m_Header.m_WidthMagnification =
        static_cast<uint8_t>(std::min(static_cast<int32_t>(pair[1]), kLargestMagnification));
}

void CTextFigureFileRecord::CodesFromEditor(const TextFigureRecord& text)
{
    // An unlisted horizontal code is stored as 0x01, code 1, and an unlisted vertical one as 0x00,
    // code 3.
    m_Header.m_Alignment = static_cast<uint8_t>(BitsOf(kHorizontalBits, text.m_HorizontalAlignment, 0x01) |
                                                BitsOf(kVerticalBits, text.m_VerticalAlignment, 0x00));
    m_Header.m_RegisteredTextFlag = static_cast<uint8_t>(text.m_MessageFlag);
    m_Header.m_RegisteredTextNumber = static_cast<int16_t>(text.m_MessageNumber);
    m_Header.m_DisplayOption = text.m_DisplayOption == 1 ? 3 : 1;
    if (text.m_FixedFrame == 0 || text.m_FixedFrame == 1)
        m_Header.m_SecondOption = static_cast<uint8_t>(text.m_FixedFrame);
    m_Header.m_TextColour = ColourNumberOf(text.m_TextColour);
    m_Header.m_BackgroundColour = ColourNumberOf(text.m_BackgroundColour);
    m_Header.m_ShadowColour = ColourNumberOf(text.m_ShadowColour);
    m_Header.m_OptionFlag = text.m_VerticalWriting == 1 ? 1 : 0;
}

// While the project moves to another panel model the Windows font scales with the screen: its height
// as a text size, its spacings as magnifications, each spacing kept within 100.
void CTextFigureFileRecord::ScaleWindowsFont()
{
    // The height uses slot 1 and the cast cuts toward zero, so a scaled -13.6 becomes -13.
    float height[2] = {0.0f, static_cast<float>(m_Font.m_LogFont.lfHeight)};
    ScaleReal(kTextSize, height);
    m_Font.m_LogFont.lfHeight = static_cast<LONG>(height[1]);
    float first[2] = {static_cast<float>(m_Font.m_CharacterSpacing), 0.0f};
    ScaleReal(kMagnification, first);
    // Only the upper side is limited: a scaled 150 becomes 100, and a negative spacing passes.
    m_Font.m_CharacterSpacing = std::min(static_cast<int32_t>(first[0]), kLargestSpacing);
    float second[2] = {0.0f, static_cast<float>(m_Font.m_LineSpacing)};
    ScaleReal(kMagnification, second);
    m_Font.m_LineSpacing = std::min(static_cast<int32_t>(second[1]), kLargestSpacing);
}

void CTextFigureFileRecord::PositionFromEditor(const TextFigureRecord& text)
{
    const CPoint topLeft = text.m_StartPoint, bottomRight = text.m_EndPoint;
    // These are distances between corner pixels, one less than the size, so each branch below adds
    // 1.
    const int32_t width = std::abs(topLeft.x - bottomRight.x), height = std::abs(topLeft.y - bottomRight.y);
    TextFigureHeader& h = m_Header;
    if (IsRelativeToOrigin())
    {
        const POINT origin = GetOrigin();
        StoreScaledPair(topLeft.x - origin.x, topLeft.y - origin.y, h.m_Left, h.m_Top);
        // Here the 1 is added before scaling, in the other branch after it. Corners at 10 and 14
        // are 4 apart: doubled, this branch stores 10 and the other 4 * 2 + 1 = 9.
        StoreScaledPair(width + 1, height + 1, h.m_Width, h.m_Height);
        StoreScaledPair(text.m_AnchorX - origin.x, text.m_AnchorY - origin.y, h.m_AnchorX, h.m_AnchorY);
        return;
    }
    StoreScaledPair(topLeft.x, topLeft.y, h.m_Left, h.m_Top);
    StoreScaledPair(width, height, h.m_Width, h.m_Height);
    h.m_Width = static_cast<int16_t>(h.m_Width + 1);
    h.m_Height = static_cast<int16_t>(h.m_Height + 1);
    StoreScaledPair(text.m_AnchorX, text.m_AnchorY, h.m_AnchorX, h.m_AnchorY);
}

bool CTextFigureFileRecord::RenderKey::operator==(const RenderKey& other) const
{
    // memcmp also compares the bytes after the face name's terminating zero, so two equal fonts
    // may count as different; that costs a new rendering but never reuses a wrong one.
    return text == other.text && memcmp(&font, &other.font, sizeof font) == 0 &&
           characterSpacing == other.characterSpacing && lineSpacing == other.lineSpacing &&
           alignment == other.alignment && optionFlag == other.optionFlag;
}

CTextFigureFileRecord::RenderKey CTextFigureFileRecord::CurrentRenderKey() const
{
    RenderKey key;
    // Texts that differ just in carriage returns give the same key and share one rendering.
    key.text = CPartFileRecord::RemoveCarriageReturns(m_Text);
    key.font = m_Font.m_LogFont;
    key.characterSpacing = m_Font.m_CharacterSpacing;
    key.lineSpacing = m_Font.m_LineSpacing;
    key.alignment = RendererAlignment(m_Header.m_Alignment);
    key.optionFlag = DrawsInColumns() ? 1 : 0;
    return key;
}

// Keeps the last rendering and returns it while the key is unchanged. The reference points into
// m_Rendered, so a later call with another key overwrites what it refers to.
const CTextFigureFileRecord::RenderedText& CTextFigureFileRecord::Rendered() const
{
    RenderKey key = CurrentRenderKey();
    if (m_Rendered.valid && m_Rendered.key == key)
        return m_Rendered;
    TextBitmapFont font;
    font.m_Font = key.font;
    font.m_CharacterSpacing = key.characterSpacing;
    font.m_LineSpacing = key.lineSpacing;
    font.m_CodePage = m_Font.m_CodePage >= 0 ? m_Font.m_CodePage : static_cast<int32_t>(GetACP());
    RenderedText rendered;
    // No window is made for the rendering: a window per text figure took as long as the rest of a
    // screen's save, and the screen's context draws the same pixels.
    rendered.bitmap = CTextBitmapWnd().Render(font, key.text, key.alignment, key.optionFlag == 1);
    // A failed rendering stores no bitmap, so the length stored always matches the bytes written.
    if (rendered.bitmap.size() != static_cast<size_t>(std::max(font.m_BitmapSize, 0)))
        rendered.bitmap.clear();
    // Copying m_Bitmap first keeps the block's fields that are not set here; size, width and
    // height all become 0 when there is no bitmap.
    rendered.block = m_Bitmap;
    rendered.block.m_Size = static_cast<int32_t>(rendered.bitmap.size());
    rendered.block.m_Width = static_cast<int16_t>(rendered.bitmap.empty() ? 0 : font.m_BitmapWidth);
    rendered.block.m_Height = static_cast<int16_t>(rendered.bitmap.empty() ? 0 : font.m_BitmapHeight);
    TextRenderBlock& r = rendered.rendering;
    r = m_Rendering;
    r.m_FontHeight = key.font.lfHeight;
    r.m_FontWidth = key.font.lfWidth;
    r.m_FontWeight = key.font.lfWeight;
    r.m_Italic = key.font.lfItalic;
    r.m_PitchAndFamily = key.font.lfPitchAndFamily;
    r.m_CharacterSet = key.font.lfCharSet;
    // The limit of 100 fits a signed byte, while an unlimited 200 would turn into -56.
    r.m_CharacterSpacing = static_cast<int8_t>(std::min(key.characterSpacing, kLargestSpacing));
    r.m_LineSpacing = static_cast<int8_t>(std::min(key.lineSpacing, kLargestSpacing));
    rendered.faceName = key.font.lfFaceName;
    // The key is moved only now because the lines above still read it.
    rendered.key = std::move(key);
    rendered.valid = true;
    // The cache is replaced in one step at the end, so an exception during rendering leaves the
    // earlier entry in place.
    m_Rendered = std::move(rendered);
    return m_Rendered;
}

// Brings the record's blocks, face name and font dimensions in line with one rendering, so they
// cannot describe different bitmaps.
void CTextFigureFileRecord::TakeRendered()
{
    const RenderedText& rendered = Rendered();
    m_Bitmap = rendered.block;
    m_Rendering = rendered.rendering;
    m_FaceName = rendered.faceName;
    m_Font.m_BitmapSize = m_Bitmap.m_Size;
    m_Font.m_FontSize = {m_Bitmap.m_Width, m_Bitmap.m_Height};
}
