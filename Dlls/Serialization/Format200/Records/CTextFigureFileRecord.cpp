#include "Format200/Records/CTextFigureFileRecord.h"

#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Format200/Records/ValueMaps200.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "SlotTable.h"

namespace ser200
{
namespace
{
constexpr uint8_t kHighestStyleCode = 2; // 0 plain, 1 bold, 2 shadowed: the editor's 1 to 3
constexpr uint8_t kBoldCleared = 1;
constexpr uint8_t kBoldSet = 3;
constexpr int32_t kLeftAligned = 0;
constexpr int32_t kTopAligned = 3;

struct HorizontalFontScale
{
    uint8_t scaleMode; // as the font manager is asked for it
    int32_t scale;
};

// Scale mode 3 is asked for as 2, and its first size code 1, 4 and 8 gives the sizes 0, 2 and 4 (any
// other 1); the other modes stay and take ScaleCodeToModel of the code.
HorizontalFontScale HorizontalScaleOf(uint8_t scaleMode, uint8_t code)
{
    constexpr uint8_t kHalfScaleMode = 3;
    constexpr uint8_t kHalfScaleModeAsked = 2;
    if (scaleMode != kHalfScaleMode)
        return {scaleMode, ScaleCodeToModel(code)};
    return {kHalfScaleModeAsked, HalfWidthScaleCodeToModel(code)};
}

void TakeColour(uint8_t number, uint32_t& field)
{
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_COLOUR_TO_RGB, number, reinterpret_cast<LPARAM>(&field));
}
} // namespace

void CTextFigureFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& text = static_cast<TextFigureRecord&>(editorRecord);
    text.m_TypeCode = kKindCode;
    text.m_FigureText = m_Text;
    if (m_Header.m_TextStyle <= kHighestStyleCode)
        text.m_TextStyle = m_Header.m_TextStyle + 1;
    const HorizontalFontScale horizontal =
        HorizontalScaleOf(m_Header.m_FontVariant, m_Header.m_WidthMagnification);
    text.m_WidthMagnification = horizontal.scale;
    TakeFont(text, horizontal.scaleMode);
    text.m_HeightMagnification = ScaleCodeToModel(m_Header.m_HeightMagnification);
    if (m_Header.m_Reserved29 == kBoldCleared || m_Header.m_Reserved29 == kBoldSet)
        text.m_DisplayOption = m_Header.m_Reserved29 == kBoldSet ? 1 : 0;
    // anchored left and top: the anchor point is the rectangle's top-left corner
    text.m_HorizontalAlignment = kLeftAligned;
    text.m_VerticalAlignment = kTopAligned;
    text.m_AnchorX = m_Header.m_Left;
    text.m_AnchorY = m_Header.m_Top;
    TakeColours(text);
    text.m_StartPoint = CPoint(m_Header.m_Left, m_Header.m_Top);
    text.m_EndPoint = CPoint(m_Header.m_Left + m_Header.m_Width, m_Header.m_Top + m_Header.m_Height);
}

void CTextFigureFileRecord::TakeFont(TextFigureRecord& text, uint8_t scaleMode) const
{
    int32_t fontNumber = 0;
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_FIND_NUMBER_OF_TYPE,
                   FontTypeAndCode(m_Header.m_FontNumber, scaleMode),
                   reinterpret_cast<LPARAM>(&fontNumber)) == 1)
        text.m_PanelFontNumber = fontNumber;
}

void CTextFigureFileRecord::TakeColours(TextFigureRecord& text) const
{
    TakeColour(m_Header.m_TextColour, text.m_TextColour);
    TakeColour(m_Header.m_BackgroundColour, text.m_BackgroundColour);
    TakeColour(m_Header.m_ShadowColour, text.m_ShadowColour);
}
} // namespace ser200
