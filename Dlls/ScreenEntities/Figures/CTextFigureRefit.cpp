// How the text figure refits its text to a resized frame while TextAutoResize is on: the largest
// Windows font height that still fits with spacings that spread the text, or the largest panel-font
// magnifications; for a registered message the new fonts go back to the message manager.
#include <algorithm>
#include <cstdlib>

#include "CFont.h"
#include "Figures/CTextFigure.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/MessageManager/MessageMetricsRecord.h"
#include "Records/Messages/LabelTable.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"

namespace
{
// Start value of the search for the smallest spacing. It lies above kSpacingLimit, so
// FitWindowsFontToFrame can tell that no line set a limit.
constexpr int kUnlimitedSpacing = 200;
constexpr int kSpacingLimit = 100;
constexpr int32_t kBoldStyle = 2;

// The first line of the largest width (extent plus overhang) in the font.
template <class Width>
CString WidestLine(CDC* dc, const LOGFONTA& font, const CStringArray& lines, Width lineWidth)
{
    CFont created;
    created.CreateFontIndirect(&font);
    HGDIOBJ previous = dc->SelectObject(&created);
    // -1 lets even a line of width 0 be found; without lines the result is an empty string.
    int widest = -1;
    CString found;
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        int width = lineWidth(dc, lines.GetAt(i));
        if (width > widest)
        {
            widest = width;
            found = lines.GetAt(i);
        }
    }
    // The local font must leave the dc before its destructor deletes it.
    dc->SelectObject(previous);
    return found;
}

// The smallest room per gap between characters over the lines; an empty line leaves none.
template <class Room> int CharacterSpacing(const CStringArray& lines, Room room)
{
    int spacing = kUnlimitedSpacing;
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        const CString line = lines.GetAt(i);
        const int bytes = line.GetLength();
        // Gaps are counted in bytes, so a double-byte character counts twice. A line of one byte
        // counts as one gap, which avoids a division by zero. With room 30, 7 bytes give 6 gaps
        // and a spacing of 5.
        const int gaps = bytes > 1 ? bytes - 1 : bytes;
        int limit = 0;
        if (gaps >= 1)
        {
            limit = room(line) / gaps;
            // A line wider than the frame by at least one unit per gap is passed over and does not
            // limit the others. A smaller excess divides to 0 and sets the spacing to 0.
            if (limit < 0)
                continue;
        }
        spacing = std::min(spacing, limit);
    }
    return spacing;
}

int SpreadLines(int room, int used, int lines)
{
    // A single line has no gap to spread and would divide by zero. Otherwise the rest is shared
    // out: room 100, used 70 and 3 lines give 30 / 2 = 15, capped at kSpacingLimit.
    if (room < used || lines == 1)
        return 0;
    return std::min((room - used) / (lines - 1), kSpacingLimit);
}
} // namespace

SIZE CTextFigure::FrameSize() const
{
    // Both end points belong to the frame, hence the 1: from 10 to 19 is 10 wide.
    return {m_record.m_EndPoint.x - m_record.m_StartPoint.x + 1,
            m_record.m_EndPoint.y - m_record.m_StartPoint.y + 1};
}

// Gives the size of vertical text with the font selected in the dc. The font's height serves as
// the column width, doubled for a double-byte code page: 3 columns at height 20 without overhang
// give 120, and 5 characters give a height of 100.
SIZE CTextFigure::MeasureVerticalCell(CDC* dc, const CString& text, int columns)
{
    const CSize extent = dc->GetTextExtent(text, text.GetLength());
    int height = 0;
    int overhang = 0;
    MeasureTrailingOverhang(dc->GetSafeHdc(), &height, &overhang, text, text.GetLength(), m_CodePage);
    const int perColumn = IsDbcsCodePage(m_CodePage) ? 2 * columns : columns;
    return {perColumn * (std::abs(overhang) + extent.cy), extent.cy * CountCharacters(text)};
}

SIZE CTextFigure::MeasureTrial(CDC* dc, LOGFONTA font, int height, const CString& widest, int lines,
                               bool vertical)
{
    // A negative height asks GDI for a character height, and width 0 lets it choose the width that
    // matches. The font is passed by value, so the caller's copy is unchanged.
    font.lfHeight = -height;
    font.lfWidth = 0;
    const int saved = dc->SaveDC();
    CFont trial;
    trial.CreateFontIndirect(&font);
    dc->SelectObject(&trial);
    SIZE size;
    if (vertical)
        size = MeasureVerticalCell(dc, widest, lines);
    else
    {
        CSize extent = dc->GetTextExtent(widest, widest.GetLength());
        size = {LineWidth(dc, widest), extent.cy * lines};
    }
    // Takes the trial font out of the dc before it is deleted on return.
    dc->RestoreDC(saved);
    return size;
}

// Grows the height one step at a time while the next trial still fits both ways, so the search ends
// at the first trial that does not fit, and never goes past the frame's height.
int CTextFigure::SearchFontHeight(CDC* dc, const LOGFONTA& font, const CString& widest, int lines,
                                  bool vertical, SIZE frame)
{
    auto fits = [&](int height)
    {
        SIZE trial = MeasureTrial(dc, font, height, widest, lines, vertical);
        // The comparison is strict, so a trial exactly as large as the frame does not fit.
        return trial.cx < frame.cx && trial.cy < frame.cy;
    };
    // Height 1 is returned untested when not even 2 fits. If 25 is the last height that fits,
    // fits(26) fails and 25 is returned. Every step creates a font, so the cost grows with the
    // result.
    int height = 1;
    while (height < frame.cy && fits(height + 1))
        ++height;
    return height;
}

void CTextFigure::FitOwnWindowsFont(CDC* dc)
{
    CStringArray lines;
    SplitTextLines(m_record.m_FigureText, lines);
    const int n = lines.GetSize();
    FontRecord& record = m_record.m_TextFont;
    // Has to be set before any measuring, because the widths depend on m_CodePage.
    m_CodePage = record.m_CodePage;
    const CString widest = WidestLine(dc, record.m_LogFont, lines,
                                      [this](CDC* on, const CString& line) { return LineWidth(on, line); });
    // Without measurable text the record's font and spacings stay as they were.
    if (n * widest.GetLength() == 0)
        return;
    const bool vertical = m_record.m_VerticalWriting == 1;
    const SIZE frame = FrameSize();
    const int height = SearchFontHeight(dc, record.m_LogFont, widest, n, vertical, frame);
    // The height is settled first and the font created again from it, since the spacings share out
    // the room which that height leaves.
    record.m_LogFont.lfHeight = -height;
    record.m_LogFont.lfWidth = 0;

    const int saved = dc->SaveDC();
    CFont fitted;
    fitted.CreateFontIndirect(&record.m_LogFont);
    dc->SelectObject(&fitted);
    int spacing = CharacterSpacing(lines,
                                   [&](const CString& line) {
                                       return vertical ? frame.cy - MeasureVerticalCell(dc, line, 1).cy
                                                       : frame.cx - LineWidth(dc, line);
                                   });
    record.m_CharacterSpacing = std::min(spacing, kSpacingLimit);
    if (vertical)
        record.m_LineSpacing = SpreadLines(frame.cx, MeasureVerticalCell(dc, widest, n).cx, n);
    else
        record.m_LineSpacing = SpreadLines(frame.cy, dc->GetTextExtent(widest, widest.GetLength()).cy * n, n);
    dc->RestoreDC(saved);
}

// Does for one entry of the message table what FitOwnWindowsFont does for the figure's record, but
// always horizontally, as a message's own font is not drawn vertically.
void CTextFigure::FitWindowsFontToFrame(CDC* dc, TextFontRecord& entry)
{
    if (entry.m_OwnFont == nullptr)
        return;
    MessageFont& font = *entry.m_OwnFont;
    CStringArray lines;
    SplitTextLines(entry.m_Text, lines);
    const int n = lines.GetSize();
    // The entry may use another code page than the figure, so the figure's is put back at the end.
    const int previousCodePage = m_CodePage;
    m_CodePage = font.m_CodePage;
    const CString widest = WidestLine(dc, font.m_LogFont, lines,
                                      [this](CDC* on, const CString& line) { return LineWidth(on, line); });
    if (n * widest.GetLength() != 0)
    {
        const SIZE frame = FrameSize();
        font.m_LogFont.lfHeight = -SearchFontHeight(dc, font.m_LogFont, widest, n, false, frame);
        font.m_LogFont.lfWidth = 0;
        const int saved = dc->SaveDC();
        CFont fitted;
        fitted.CreateFontIndirect(&font.m_LogFont);
        dc->SelectObject(&fitted);
        int spacing =
            CharacterSpacing(lines, [&](const CString& line) { return frame.cx - LineWidth(dc, line); });
        // for a message, no line to limit the spacing means none
        font.m_CharacterSpacing = spacing == kUnlimitedSpacing ? 0 : std::min(spacing, kSpacingLimit);
        font.m_LineSpacing = SpreadLines(frame.cy, dc->GetTextExtent(widest, widest.GetLength()).cy * n, n);
        dc->RestoreDC(saved);
    }
    m_CodePage = previousCodePage;
}

// Writes the new magnifications straight into the figure's record. The font is used only to find
// the widest line of the figure's own text; for a message the line count and longest text come
// from the message manager.
void CTextFigure::FitPanelMagnification(CDC* dc, const LOGFONTA& font)
{
    int lines = 0;
    int length = 0;
    CString widest;
    if (ShowsMessage())
    {
        MessageMetricsRecord metrics;
        SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE_METRICS,
                   static_cast<WPARAM>(m_record.m_MessageNumber), reinterpret_cast<LPARAM>(&metrics));
        lines = metrics.m_LineCount > 0 ? metrics.m_LineCount : 0;
        length = std::max<int>(metrics.m_LongestLine, 0);
        widest = metrics.m_LongestText;
    }
    else
    {
        CStringArray split;
        SplitTextLines(m_record.m_FigureText, split);
        lines = split.GetSize();
        CFont created;
        created.CreateFontIndirect(&font);
        HGDIOBJ previous = dc->SelectObject(&created);
        int best = -1;
        for (int i = 0; i < lines; ++i)
        {
            int width = dc->GetTextExtent(split.GetAt(i), split.GetAt(i).GetLength()).cx;
            if (width > best)
            {
                best = width;
                widest = split.GetAt(i);
            }
        }
        dc->SelectObject(previous);
        length = widest.GetLength();
    }
    // Nothing to fit, so the magnifications stay unchanged.
    if (lines * length == 0)
        return;
    const SIZE frame = FrameSize();
    int32_t& width = m_record.m_WidthMagnification;
    int32_t& height = m_record.m_HeightMagnification;
    if (m_record.m_VerticalWriting == 1)
    {
        bool doubleByte = false;
        const int count = CountCharacters(GetLongestLine(), &doubleByte);
        // One double-byte character in the longest line is enough to fit with cells of 16 instead
        // of 8.
        const int cell = doubleByte ? 16 : 8;
        FitTextMagnificationAlt(&width, &height, lines, frame.cx, frame.cy, count, cell, TRUE);
    }
    else
        FitTextMagnification(&width, &height, lines, frame.cx, frame.cy, widest, 8, FALSE);
}

// Fetches the message table, refits this message's entry in each language column and sends the
// whole table back. The import's answer is returned.
int CTextFigure::FitMessageFonts(CDC* dc, EditorViewOptions* options)
{
    ConditionListRecord list;
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_EXPORT_TABLE, 0, reinterpret_cast<LPARAM>(&list));
    int columns = 0;
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_LANGUAGE_COUNT, reinterpret_cast<WPARAM>(&columns), 0);
    for (int column = 0; column < columns; ++column)
        for (int i = 0; i < list.m_Elements.GetSize(); ++i)
        {
            auto* item = static_cast<LabelTable*>(list.m_Elements[i]);
            // Other messages, and columns without an entry, are skipped.
            TextFontRecord* entry = item->m_Number == m_record.m_MessageNumber ? item->Item(column) : nullptr;
            if (entry == nullptr)
                continue;
            if (entry->m_OwnFontFlag == 1 && entry->m_OwnFont != nullptr)
            {
                FitWindowsFontToFrame(dc, *entry);
                // Only entries whose own font was refitted are marked as changed; the panel-font
                // path below leaves the table entry alone.
                item->m_Kind = LABEL_CHANGED;
                entry->m_EditState = TEXT_ITEM_CHANGED;
                continue;
            }
            ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kMessageTexts,
                                                          entry->m_FontNumber, m_record.m_TextStyle);
            SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_PANEL_FONT, 0, reinterpret_cast<LPARAM>(&request));
            LOGFONTA font = {};
            BuildPanelFont(PanelFontRequest::ReadDescription(request), options, m_record.m_WidthMagnification,
                           m_record.m_HeightMagnification, &font);
            font.lfWeight = m_record.m_TextStyle == kBoldStyle ? FW_BOLD : FW_NORMAL;
            // The result goes into this figure's magnifications, so the next column's font is
            // built from what this one left.
            FitPanelMagnification(dc, font);
        }
    return static_cast<int>(
        SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_IMPORT_TABLE, 0, reinterpret_cast<LPARAM>(&list)));
}
