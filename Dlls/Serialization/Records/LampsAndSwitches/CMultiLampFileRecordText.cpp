// The multi lamp's text between its display bytes and the editor's record: the font (its code, type
// and character cell from the font manager), the text's place inside the part, the scales or the
// size of a sized font, the colour and alignment, and, with the label font, the fonts every text is
// rendered in.
#include <algorithm>
#include <cstring>

#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/LampsAndSwitches/CMultiLampFileRecord.h"
#include "Records/InputsAndDisplays/MessagePartSteps.h"
#include "Records/LampsAndSwitches/MultiLampEditorFields.h"
#include "Records/PartBases/NumericPartSteps.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/WindowsFontEntry.h"
#include "FetchedProjectSettings.h"
#include "SlotTable.h"
#include "Records/PartBases/RecordTexts.h"

using namespace MultiLampEditorFields;

namespace
{
constexpr size_t kTextXByte = 44, kTextYByte = 46;
constexpr size_t kCodeByte = 51, kTextColourByte = 53, kVerticalScaleByte = 54, kHorizontalScaleByte = 55;
constexpr size_t kAlignmentByte = 57;
constexpr uint32_t kTextsFromMessages = 1;
constexpr int32_t kOlderModelKind = 47;
const int32_t kCurrentModels[] = {36, 38, 40, 42, 48, 52, 54};
constexpr int32_t kNoModel = -1;
constexpr LONG kBold = 700, kNormal = 400;

using DisplayBlock = std::array<uint8_t, CMultiLampFileRecord::kDisplayBlockSize>;

int16_t Signed(const DisplayBlock& block, size_t at)
{
    return static_cast<int16_t>(block[at] | block[at + 1] << 8);
}
void SetSigned(DisplayBlock& block, size_t at, int16_t value)
{
    block[at] = static_cast<uint8_t>(value);
    block[at + 1] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
}

bool IsCurrentModel(int32_t model)
{
    return std::find(std::begin(kCurrentModels), std::end(kCurrentModels), model) != std::end(kCurrentModels);
}

// A project of an older panel model keeps its label fonts as they are when converted.
bool IsOlderModel(const ProjectSettings& settings)
{
    return static_cast<int32_t>(settings.m_OperationCode) == kOlderModelKind &&
           !IsCurrentModel(settings.m_ModelCode) && settings.m_ModelCode != kNoModel;
}

// Whether the lead text takes the font manager's current font rather than the editor's.
bool TakesCurrentFont(const ProjectSettings& settings)
{
    const bool option = settings.m_LampFontOption != 0;
    return (static_cast<int32_t>(settings.m_OperationCode) == kOlderModelKind || option) &&
           !IsCurrentModel(settings.m_ModelCode) && (settings.m_ModelCode != kNoModel || option);
}

// The font manager's current font for the editor's text font: its face, character set and two
// percentages, with weight and italic by the style's name; unanswered leaves the font as it is.
FontRecord CurrentFontFor(const FontRecord& textFont)
{
    FontRecord font(textFont);
    WindowsFontEntry entry;
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_WINDOWS_FONT, reinterpret_cast<WPARAM>(&font.m_LogFont),
                   reinterpret_cast<LPARAM>(&entry)) != 1)
        return font;
    lstrcpynA(font.m_LogFont.lfFaceName, entry.m_FaceName, LF_FACESIZE);
    font.m_LogFont.lfCharSet = entry.m_CharacterSet;
    font.m_CharacterSpacing = entry.m_CharacterSpacing;
    font.m_LineSpacing = entry.m_LineSpacing;
    const struct
    {
        UINT text;
        bool italic;
        LONG weight; // 0: kept
    } styles[] = {{TXT_UI_FONT_STYLE_BOLD_ITALIC, true, kBold},
                  {TXT_UI_FONT_STYLE_ITALIC, true, 0},
                  {TXT_UI_FONT_STYLE_BOLD, false, kBold},
                  {TXT_UI_FONT_STYLE_REGULAR, false, kNormal}};
    for (const auto& style : styles)
        if (entry.m_StyleName.CompareNoCase(UiText(style.text)) == 0)
        {
            if (style.italic)
                font.m_LogFont.lfItalic = 1;
            if (style.weight != 0)
                font.m_LogFont.lfWeight = style.weight;
            break;
        }
    return font;
}

FontRecord StateFontOf(LampStateRecord& state)
{
    FontRecord font;
    font.m_LogFont = state.TextFont();
    font.m_CharacterSpacing = static_cast<int32_t>(StateCharacterSpacing(state));
    font.m_LineSpacing = static_cast<int32_t>(StateLineSpacing(state));
    return font;
}

void PutStateFont(const FontRecord& font, LampStateRecord& state)
{
    state.SetTextFont(font.m_LogFont);
    StateCharacterSpacing(state) = static_cast<uint32_t>(font.m_CharacterSpacing);
    StateLineSpacing(state) = static_cast<uint32_t>(font.m_LineSpacing);
    char face[LF_FACESIZE + 1] = {};
    std::memcpy(face, font.m_LogFont.lfFaceName, LF_FACESIZE);
    StateFaceName(state) = face;
}
} // namespace

void CMultiLampFileRecord::TextToEditor(MultiLampRecord& lamp) const
{
    TextColour(lamp) = ColourValueOf(m_Display[kTextColourByte], TextColour(lamp));
    const uint8_t fontType = m_Display[kFontTypeByte];
    if (RecordLabelSteps::IsPointSizedFontKind(fontType, *this))
        TextSize(lamp) = m_Display[kHorizontalScaleByte];
    else
    {
        FirstScaleCode(lamp) =
            static_cast<uint32_t>(NumericPartSteps::MagnificationToEditor(m_Display[kVerticalScaleByte]));
        SecondScaleCode(lamp) =
            static_cast<uint32_t>(NumericPartSteps::MagnificationToEditor(m_Display[kHorizontalScaleByte]));
    }
    int horizontal = 0;
    int vertical = 0;
    RecordLabelSteps::AlignmentCodes(m_Display[kAlignmentByte], horizontal, vertical);
    HorizontalAlignment(lamp) = static_cast<uint32_t>(horizontal);
    VerticalAlignment(lamp) = static_cast<uint32_t>(vertical);
    // the font of the stored type and code: several fonts share a type
    RecordLabelSteps::LabelFontToEditor(fontType, m_Display[kCodeByte], TextFontNumber(lamp));
    TextSource(lamp) = m_Display[kTextSourceByte] == 1 ? 1 : 0;
}

void CMultiLampFileRecord::LabelFontsToEditor(MultiLampRecord& lamp) const
{
    TextFont(lamp) = m_LeadFont;
    SIZE largest = {0, 0};
    for (size_t i = 0; i < StateCount() && i < static_cast<size_t>(lamp.m_StateTexts.GetSize()); ++i)
    {
        PutStateFont(m_StateFonts[i], lamp.m_StateTexts.ElementAt(static_cast<int>(i)));
        largest.cx = std::max<LONG>(largest.cx, m_StateImageSizes[i][0]);
        largest.cy = std::max<LONG>(largest.cy, m_StateImageSizes[i][1]);
    }
    LabelFontFlag(lamp) = 1;
    RenderedExtent(lamp) = largest;
}

// Every state's font, and the lead text's: the editor's text font, or for an older panel model (or
// with the project's option) the font manager's current font.
void CMultiLampFileRecord::FontsFromEditor(MultiLampRecord& lamp)
{
    for (size_t i = 0; i < StateCount(); ++i)
        m_StateFonts[i] = StateFontOf(lamp.m_StateTexts.ElementAt(static_cast<int>(i)));
    const bool takesCurrentFont = TakesCurrentFont(*FetchedProjectSettings());
    m_LeadFont = takesCurrentFont ? CurrentFontFor(TextFont(lamp)) : TextFont(lamp);
}

PanelFontDescription CMultiLampFileRecord::TextFontFromEditor(MultiLampRecord& lamp, uint8_t& fontType)
{
    uint8_t code = m_Display[kCodeByte];
    fontType = m_Display[kFontTypeByte];
    const PanelFontDescription font = MessagePartSteps::FontFromEditor(*this, lamp, false, code, fontType, true);
    if (TextSource(lamp) == kTextsFromMessages)
    {
        // Message texts are drawn in the font the project database names for them, never rendered.
        int32_t kind = 0;
        if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEXT_KIND, 0, reinterpret_cast<LPARAM>(&kind)) == 1)
            m_Display[kFontTypeByte] = kind == 0 ? 2 : 1;
        m_Display[kCodeByte] = 0;
    }
    else
    {
        m_Display[kFontTypeByte] = fontType;
        m_Display[kCodeByte] = code;
    }
    m_LabelFontValid = m_Display[kFontTypeByte] == kLabelFontType ? 1 : 0;
    m_Display[kTextColourByte] = ColourNumberOf(TextColour(lamp));
    m_Display[kAlignmentByte] = RecordLabelSteps::AlignmentBits(static_cast<int>(HorizontalAlignment(lamp)),
                                                                static_cast<int>(VerticalAlignment(lamp)));
    return font;
}

// The text's extent from the longest line and the number of lines over the states' texts.
void CMultiLampFileRecord::PlaceTextFromEditor(MultiLampRecord& lamp, const PanelFontDescription& font,
                                               uint8_t fontType)
{
    TextExtent lines;
    for (size_t i = 0; i < StateCount(); ++i)
    {
        const TextExtent extent =
            RecordLabelSteps::ExtentOf(StateText(lamp.m_StateTexts.ElementAt(static_cast<int>(i))));
        lines.lines = std::max(lines.lines, extent.lines);
        lines.longest = std::max(lines.longest, extent.longest);
    }
    std::array<int32_t, 2> text = {0, 0};
    if (RecordLabelSteps::IsPointSizedFontKind(fontType, *this))
        text = {TextSize(lamp) * lines.longest, 2 * lines.lines * TextSize(lamp)};
    else if (m_LabelFontValid == 1)
        text = {RenderedExtent(lamp).cx, RenderedExtent(lamp).cy};
    else
        text = {lines.longest * font.width *
                    NumericPartSteps::MagnificationToFile(static_cast<int32_t>(SecondScaleCode(lamp))),
                font.height * lines.lines *
                    NumericPartSteps::MagnificationToFile(static_cast<int32_t>(FirstScaleCode(lamp)))};
    const std::array<int32_t, 2> part = {(m_Display[kWidthByte] | m_Display[kWidthByte + 1] << 8) - 1,
                                         (m_Display[kHeightByte] | m_Display[kHeightByte + 1] << 8) - 1};
    int16_t x = Signed(m_Display, kTextXByte);
    int16_t y = Signed(m_Display, kTextYByte);
    PlaceText(HorizontalAlignment(lamp), VerticalAlignment(lamp), part, text, x, y);
    SetSigned(m_Display, kTextXByte, x);
    SetSigned(m_Display, kTextYByte, y);
}

void CMultiLampFileRecord::PlaceText(uint32_t horizontal, uint32_t vertical,
                                     const std::array<int32_t, 2>& part, const std::array<int32_t, 2>& text,
                                     int16_t& x, int16_t& y)
{
    if (horizontal == 5 && vertical == 8)
    {
        x = static_cast<int16_t>((part[0] - text[0]) / 2);
        y = static_cast<int16_t>((part[1] - text[1]) / 2);
        return;
    }
    const bool knownVertical = vertical == 1 || vertical == 3 || vertical == 4;
    if (horizontal > 2 || !knownVertical)
        return;
    const int32_t columns[] = {2, part[0] / 2, part[0] - 2};
    x = static_cast<int16_t>(columns[horizontal]);
    y = static_cast<int16_t>(vertical == 1 ? part[1] / 2 : vertical == 3 ? 2 : part[1] - 2);
}

// A sized font stores its size, scaled while a model conversion runs; a rendered text no scales;
// any other font its two scale codes, scaled likewise.
void CMultiLampFileRecord::ScalesFromEditor(MultiLampRecord& lamp, uint8_t fontType)
{
    uint8_t& vertical = m_Display[kVerticalScaleByte];
    uint8_t& horizontal = m_Display[kHorizontalScaleByte];
    const bool sized = RecordLabelSteps::IsPointSizedFontKind(fontType, *this);
    if (!sized && LabelFontFlag(lamp) == 1)
    {
        vertical = horizontal = RecordLabelSteps::kRenderedLabelScale;
        return;
    }
    NumericPartSteps::MagnificationFromEditor(!sized, static_cast<int32_t>(SecondScaleCode(lamp)),
                                              static_cast<int32_t>(FirstScaleCode(lamp)), TextSize(lamp),
                                              vertical, horizontal);
}

// A text in the label font is rendered now, in its font scaled for a running model conversion (the
// lead text's font only when the project is not of an older panel model), so its length and extent
// are known.
void CMultiLampFileRecord::RenderText(size_t state)
{
    if (m_LabelFontValid != 1)
        return;
    StateAt(state).m_StateText = RemoveCarriageReturns(StateAt(state).m_StateText);
    LabelSlot slot = TextSlot(state);
    if (state != kMaxStates || !IsOlderModel(*FetchedProjectSettings()))
        ScaleLabelFont(slot.font);
    RecordLabelSteps::Render(*this, slot);
    int16_t extent[2] = {};
    std::memcpy(extent, &m_LabelFontMetrics[4], sizeof extent);
    slot.bitmapSize = {extent[0], extent[1]};
}
