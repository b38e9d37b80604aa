/*
 * Converts a text figure between the editor's record and the stored header, text and font. In both
 * directions the magnification fields are crossed: m_WidthMagnification holds the editor's height
 * code, and m_HeightMagnification its width code or a size font's size. Which of these applies
 * depends on the series' text settings and on the font kind.
 */
#include "Format410/Records/CTextFigureFileRecord.h"

#include "Contracts/FontManager/FontManagerMessages.h"
#include "Format410/Records/CButtonFileRecord.h"
#include "Format410/Records/TextPartSteps.h"
#include "Records/PartBases/RecordLabelSteps.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "SlotTable.h"

namespace ser410
{
namespace
{
constexpr uint32_t kHeaderToBodyLength = 4; // the block's first four bytes are not counted
constexpr uint8_t kLastFontCode = 2;        // stored 0, 1, 2 for the editor's 1, 2, 3
} // namespace

CTextFigureFileRecord::CTextFigureFileRecord()
{
    m_Header.m_WidthMagnification = 1;
    m_Header.m_HeightMagnification = 1;
}

void CTextFigureFileRecord::TakeProfileDefaults()
{
    if (TextPartSteps::KeepsSeriesTextSettings(*this))
        m_Header.m_WidthMagnification = m_Header.m_HeightMagnification = 0;
}

void CTextFigureFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& text = static_cast<TextFigureRecord&>(editorRecord);
    TextToEditor(text);
    int32_t fontNumber = 0;
    // Only the answer 1 counts as found; after any other the number is set back to 0, whatever the
    // call left in it.
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_FIND_NUMBER_OF_TYPE, m_Header.m_FontNumber,
                   reinterpret_cast<LPARAM>(&fontNumber)) != 1)
        fontNumber = 0;
    text.m_PanelFontNumber = fontNumber;
    // byte 22 (the 4.70 width byte) holds the vertical code, byte 23 the horizontal one or a size font's size
    if (TextPartSteps::KeepsSeriesTextSettings(*this) &&
        RecordLabelSteps::IsPointSizedFontKind(m_Header.m_FontNumber, Series()))
        text.m_CellSize = m_Header.m_HeightMagnification;
    else
    {
        // With stored codes 2 here and 5 in the other field, the editor gets height 2 and width 1,
        // because 5 is not a listed code.
        text.m_HeightMagnification = CButtonFileRecord::ListedMagnification(m_Header.m_WidthMagnification);
        text.m_WidthMagnification = CButtonFileRecord::ListedMagnification(m_Header.m_HeightMagnification);
    }
    CodesToEditor(text);
}

void CTextFigureFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    const auto& text = static_cast<const TextFigureRecord&>(editorRecord);
    m_Text = text.m_FigureText;
    m_WindowsFontFlag = text.m_WindowsFontFlag == 1 ? 1 : 0;
    m_Font.CopyFrom(text.m_TextFont);
    // Styles 1 to 3 are stored as 0 to 2; a style outside that range leaves the stored code as it
    // was.
    if (text.m_TextStyle >= 1 && text.m_TextStyle <= kLastFontCode + 1)
        m_Header.m_TextStyle = static_cast<uint8_t>(text.m_TextStyle - 1);
    // The font is converted before the scales, because the type it answers decides whether they
    // hold a size or codes.
    const uint8_t answeredType = FontFromEditor(text);
    if (TextPartSteps::KeepsSeriesTextSettings(*this))
    {
        const TextPartSteps::GroupScales scales = TextPartSteps::GroupScalesFromEditor(
            {text.m_HeightMagnification, text.m_WidthMagnification, text.m_CellSize},
            RecordLabelSteps::IsPointSizedFontKind(answeredType, Series()), m_WindowsFontFlag == 1);
        m_Header.m_WidthMagnification = scales.second;
        m_Header.m_HeightMagnification = scales.first;
    }
    else
    {
        m_Header.m_WidthMagnification = CButtonFileRecord::ListedMagnification(text.m_HeightMagnification);
        m_Header.m_HeightMagnification = CButtonFileRecord::ListedMagnification(text.m_WidthMagnification);
    }
    CodesFromEditor(text);
    // The bitmap is taken before the length, which is measured over the whole record: 100 bytes
    // give a body length of 96.
    if (m_WindowsFontFlag == 1)
        TakeBitmapPart();
    m_Header.m_BodyLength = static_cast<int16_t>(GetRecordSize() - kHeaderToBodyLength);
    PositionFromEditor(text);
}
} // namespace ser410
