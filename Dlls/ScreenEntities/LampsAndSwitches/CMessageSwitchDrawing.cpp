// How the message switch draws itself in the editor: its design (again in the shown entry's
// background colour when the entry has colours of its own), the shown entry's text as one block in
// the design's text area, sized for the widest entry so that the block does not jump from entry to
// entry, then the editor labels.
#include <algorithm>
#include <cstdlib>

#include "CFont.h"
#include "LampsAndSwitches/CMessageSwitch.h"
#include "Entities/DottedFrame.h"
#include "CPen.h"
#include "CStringArray.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageMetricsRecord.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Entities/MessageFetch.h"

using namespace MessageSwitchFields;

namespace
{
// A record whose text colour equals this value is drawn in its message's colour instead, as
// DrawEntryText decides. For own texts that message colour stays 0, which is black.
constexpr COLORREF kMessageColour = 0xC8D0D4;
constexpr int kLargestMagnification = 8;

// Keeps a stored magnification within 0 to 8 before it reaches BuildPanelFont: 12 becomes 8 and -3
// becomes 0.
int Magnification(int32_t value)
{
    return std::clamp<int>(value, 0, kLargestMagnification);
}

// Characters of a line, a double-byte character counting once; a lead byte that ends the line
// counts as one character of its own.
int CharacterCount(const CString& line, int codePage)
{
    const int length = line.GetLength();
    int count = 0;
    for (int i = 0; i < length; ++count)
    {
        // Only a positive code page is tested for lead bytes; with -1, the value EntryFont starts
        // with, each byte counts as one character. Under 932 a line of one ASCII letter and one
        // two-byte character has 3 bytes and gives 2.
        const bool lead =
            codePage > 0 && IsDBCSLeadByteEx(static_cast<UINT>(codePage), static_cast<BYTE>(line[i]));
        i += lead && i + 1 < length ? 2 : 1;
    }
    return count;
}

bool IsDoubleByteCodePage(int codePage)
{
    switch (codePage)
    {
    case 874:
    case 932:
    case 936:
    case 949:
    case 950:
    case 1361:
        return true;
    default:
        return false;
    }
}

// The first of the longest lines of a text, by bytes.
void TakeLongerLines(const CString& text, int* lines, CString* widest)
{
    // Both results only grow, so a caller clears them once and then calls this for entry after
    // entry. The strict comparison keeps the earlier of two equally long lines.
    CStringArray split;
    CScreenEntity::SplitTextLines(text, split);
    *lines = std::max<int>(*lines, split.GetSize());
    for (int i = 0; i < split.GetSize(); ++i)
        if (split.GetAt(i).GetLength() > widest->GetLength())
            *widest = split.GetAt(i);
}
} // namespace

int CMessageSwitch::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    // An object the list filter leaves out counts as handled, so the answer is 1 even without a
    // device context.
    if (!PassesListFilter(*options, m_record))
        return 1;
    if (dc == nullptr)
        return 0;
    const EditorViewOptions view(*options);
    const int result = DrawPartDesign(dc, view, m_record);
    DrawEntryText(dc, view);
    DrawButtonLabels(dc, view, SwitchAddress(m_record), false);
    return result;
}

void CMessageSwitch::DrawEntryText(CDC* dc, const EditorViewOptions& view)
{
    // Background mode, text colour and character spacing set below are undone by RestoreDC at the
    // end, so the labels drawn next start from the caller's settings.
    const int saved = dc->SaveDC();
    int autoResizeSetting = 0;
    const bool autoResize = IsTextRefitRequested(&autoResizeSetting) != 0;
    TextBlockRecord* entry = ShownEntry(&view);
    if (entry != nullptr && OwnColours(*entry) == 1)
    {
        // The entry's background goes into a copy, since writing it to m_record would change the
        // stored design colours.
        MessageSwitchRecord coloured(m_record);
        coloured.FirstFillBackground() = coloured.SecondFillBackground() = EntryBackground(*entry);
        DrawPartDesign(dc, view, coloured);
    }
    // Fitting comes before the font is chosen, because it may change the magnifications or message
    // fonts that ChooseEntryFont reads.
    if (autoResize)
        FitTextsToDesign(dc);
    // This also puts a message's text into the entry, where the layout and the drawing below read
    // it.
    const EntryFont font = ChooseEntryFont(entry, view);
    CFont created;
    created.CreateFontIndirect(&font.logFont);
    HGDIOBJ previous = dc->SelectObject(&created);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextCharacterExtra(font.characterExtra);
    const COLORREF recordColour =
        TextColour(m_record) == kMessageColour ? font.messageColour : TextColour(m_record);
    dc->SetTextColor(recordColour);
    RECT block;
    // A refitted message in its own font starts at the top left of the text area whatever the
    // record's alignment; its lines are still given the horizontal alignment.
    if (LayoutTextBlock(dc, view, font, entry, autoResize && font.messageOwnFont, &block) != 0)
    {
        if (DrawsOutlines(view))
            DrawDottedFrame(dc, block);
        if (entry != nullptr)
        {
            dc->SetTextColor(OwnColours(*entry) == 1 ? EntryTextColour(*entry) : recordColour);
            const CString text = EntryText(*entry);
            // Only text in the font manager's font runs vertically. A message with its own font is
            // drawn in horizontal lines even when the flag is set, and LayoutTextBlock measures it
            // that way too.
            if (VerticalTextFlag(m_record) == 1 && font.panelFont)
                DrawVerticalText(dc, block.top, block.right, text, font.characterExtra, font.lineSpacing,
                                 font.codePage, 0);
            else
                DrawTextLines(dc, block.left, block.top, block.right, block.bottom, text,
                              static_cast<int>(PartFields::HorizontalAlignment(m_record)),
                              std::abs(font.logFont.lfHeight), font.panelFont ? TRUE : FALSE,
                              font.characterExtra, font.lineSpacing, font.codePage);
        }
    }
    m_RefitPending = 0;
    dc->SelectObject(previous);
    dc->RestoreDC(saved);
}

// A message with a font of its own is drawn in it; any other text in the font manager's font of
// its font number at the view's zoom and the record's magnifications. Message texts are kept in
// their entries as they are drawn.
CMessageSwitch::EntryFont CMessageSwitch::ChooseEntryFont(TextBlockRecord* entry,
                                                          const EditorViewOptions& view)
{
    EntryFont font;
    uint32_t kind = PanelFontRequest::kOwnTexts;
    int32_t number = PartFields::PanelFontNumber(m_record);
    if (PartFields::TextSource(m_record) == 1)
    {
        const TextFontRecord message = FetchMessage(entry != nullptr ? EntryMessage(*entry) : 0);
        if (entry != nullptr)
            EntryText(*entry) = message.m_Text;
        font.messageColour = message.m_TextColour;
        if (HasOwnFont(message))
        {
            font.logFont = message.m_OwnFont->m_LogFont;
            font.characterExtra = message.m_OwnFont->m_CharacterSpacing;
            font.lineSpacing = message.m_OwnFont->m_LineSpacing;
            font.codePage = message.m_OwnFont->m_CodePage;
            font.messageOwnFont = true;
            return font;
        }
        kind = PanelFontRequest::kMessageTexts;
        number = message.m_FontNumber;
    }
    ScreenRecord request = PanelFontRequest::Make(kind, number, static_cast<int32_t>(StyleWord(m_record)));
    // When the font manager gives no answer, the LOGFONT stays zeroed, the code page stays -1 and
    // both font marks stay false; the caller still creates a font from this.
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_PANEL_FONT, 0, reinterpret_cast<LPARAM>(&request)) == 0)
        return font;
    const PanelFontDescription description = PanelFontRequest::ReadDescription(request);
    font.codePage = description.codePage;
    font.panelFont = true;
    BuildPanelFont(description, &view, Magnification(PartFields::MagnificationX(m_record)),
                   Magnification(PartFields::MagnificationY(m_record)), &font.logFont);
    return font;
}

// The widest line over every entry (messages measured by the message manager over all their text
// sets) and the largest line count; the size of that line in the selected font.
SIZE CMessageSwitch::MeasureWidestEntry(CDC* dc, int* lines, CString* widest)
{
    *lines = 0;
    // Lengths are compared in bytes; only the winning line is measured in pixels, so the font must
    // already be selected in dc. An empty list leaves 0 lines and an empty string.
    widest->Empty();
    for (INT_PTR i = 0; i < m_record.m_Entries.GetSize(); ++i)
    {
        TextBlockRecord& entry = m_record.m_Entries[i];
        if (PartFields::TextSource(m_record) == 1)
        {
            MessageMetricsRecord metrics;
            SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE_METRICS,
                       static_cast<WPARAM>(EntryMessage(entry)), reinterpret_cast<LPARAM>(&metrics));
            EntryText(entry) = FetchMessage(EntryMessage(entry)).m_Text;
            *lines = std::max(*lines, static_cast<int>(metrics.m_LineCount));
            if (metrics.m_LongestText.GetLength() > widest->GetLength())
                *widest = metrics.m_LongestText;
        }
        else
            TakeLongerLines(EntryText(entry), lines, widest);
    }
    const CSize extent = dc->GetTextExtent(*widest, widest->GetLength());
    return {extent.cx, extent.cy};
}

int CMessageSwitch::LayoutTextBlock(CDC* dc, const EditorViewOptions& view, const EntryFont& font,
                                    TextBlockRecord* entry, bool topLeft, RECT* block)
{
    *block = {0, 0, 0, 0};
    RECT area;
    if (LayoutDesignRect(view, m_record, &area) == 0)
        return 0;
    int width = 0;
    int height = 0;
    // A message with its own font is measured alone and by pixel width, so its block follows the
    // shown entry and not the widest one.
    if (font.messageOwnFont && entry != nullptr)
    {
        CStringArray split;
        SplitTextLines(EntryText(*entry), split);
        CString widest;
        for (int i = 0; i < split.GetSize(); ++i)
            if (dc->GetTextExtent(split.GetAt(i), split.GetAt(i).GetLength()).cx >
                dc->GetTextExtent(widest, widest.GetLength()).cx)
                widest = split.GetAt(i);
        const CSize extent = dc->GetTextExtent(widest, widest.GetLength());
        int lineHeight = 0;
        int overhang = 0;
        MeasureTrailingOverhang(dc->GetSafeHdc(), &lineHeight, &overhang, widest, widest.GetLength(),
                                font.codePage);
        const int lines = split.GetSize();
        // GetTextExtent counts the character spacing after the last character too, so one spacing
        // is taken off again.
        width = extent.cx + overhang - font.characterExtra;
        // Line spacing lies only between lines: 3 lines of 20 with a spacing of 4 give 3 * 20 + 2
        // * 4 = 68, and no lines give 0.
        height = lines * extent.cy + std::max(0, lines - 1) * font.lineSpacing;
    }
    else
    {
        int lines = 0;
        CString widest;
        const SIZE line = MeasureWidestEntry(dc, &lines, &widest);
        if (VerticalTextFlag(m_record) == 1)
        {
            TEXTMETRICA metrics = {};
            dc->GetTextMetrics(&metrics);
            // Each line becomes a column: 2 lines under code page 932 make 4 units, and with an
            // average character width of 8 the block is 32 wide. The height follows the longest
            // line, so 5 characters of 16 give 5 * 16 + 4 = 84.
            const int columns = lines * (IsDoubleByteCodePage(font.codePage) ? 2 : 1);
            width = columns * metrics.tmAveCharWidth;
            height = CharacterCount(widest, font.codePage) * metrics.tmHeight + 4;
        }
        else
        {
            width = line.cx;
            height = line.cy * lines;
        }
    }
    int x = area.left + 1;
    int y = area.top + 1;
    if (!topLeft)
    {
        switch (PartFields::HorizontalAlignment(m_record))
        {
        case 1:
        case 5:
            // With an area from 10 to 110 and a width of 40 this gives (110 - 40 + 10) / 2 = 40,
            // so the block runs from 40 to 80. A text 140 wide starts at -10 and sticks out
            // equally on both sides; the block is not cut to the area.
            x = (area.right - width + area.left) / 2;
            break;
        case 2:
            x = area.right - width - 1;
            break;
        case 7:
            x = area.right - width;
            break;
        default:
            break;
        }
        switch (PartFields::VerticalAlignment(m_record))
        {
        case 1:
        case 8:
            y = (area.bottom - height + area.top) / 2;
            break;
        case 4:
            y = area.bottom - height - 1;
            break;
        default:
            break;
        }
    }
    *block = {x, y, x + width, y + height};
    return 1;
}

// Own texts: the record's magnifications grow or shrink until its widest entry fits the design's
// text area. Messages: every language's text of the entries' messages is fitted there.
void CMessageSwitch::FitTextsToDesign(CDC* dc)
{
    PartsRecord request(m_record);
    int32_t area[4] = {};
    if (SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN, reinterpret_cast<WPARAM>(&request),
                   reinterpret_cast<LPARAM>(area)) == 0)
        return;
    // Leaves one pixel free on each side, as LayoutTextBlock does at the edges: an area from 10 to
    // 110 gives 98.
    const int width = area[2] - area[0] - 2;
    const int height = area[3] - area[1] - 2;
    if (PartFields::TextSource(m_record) == 1)
    {
        CArray<int32_t, int32_t> numbers;
        for (INT_PTR i = 0; i < m_record.m_Entries.GetSize(); ++i)
            numbers.Add(EntryMessage(m_record.m_Entries[i]));
        if (numbers.GetSize() > 0)
            FitMessageFonts(dc, m_record, numbers.GetData(), static_cast<int>(numbers.GetSize()), width,
                            height);
        return;
    }
    int lines = 0;
    CString widest;
    for (INT_PTR i = 0; i < m_record.m_Entries.GetSize(); ++i)
        TakeLongerLines(EntryText(m_record.m_Entries[i]), &lines, &widest);
    // Without any text there is nothing to fit, and the magnifications stay as they are.
    if (lines == 0 || widest.IsEmpty())
        return;
    FitTextMagnification(&PartFields::MagnificationX(m_record), &PartFields::MagnificationY(m_record), lines,
                         width, height, widest, 0, FALSE);
}
