// How the text figure measures, places and draws its text: lines, the block in horizontal and
// vertical writing, the anchor of the alignments, backgrounds, shadow and the drawing pass.
#include <algorithm>
#include <cstdlib>

#include "CBrush.h"
#include "CFont.h"
#include "Figures/CTextFigure.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/Messages/TextFontRecord.h"
#include "ScreenObjectSeries.h"

namespace
{
// A figure whose text colour equals this value takes the colour of its registered message instead:
// RunDrawingPass swaps in m_TextColour of the message record, so the value itself does not reach
// the screen as a text colour.
constexpr COLORREF kMessageColour = 0xC8D0D4;
// The high byte is set, which RGB() leaves at 0, so no colour built that way can be mistaken for
// "no background".
constexpr COLORREF kNoBackground = 0xFF000000;
constexpr int32_t kShadowStyle = 3;
constexpr int32_t kBoldStyle = 2;

// Magnifications run from 0 (one half) to 8; a damaged record's other values draw at the nearest
// bound instead of asking GDI for a font thousands of pixels high.
int BoundedMagnification(int32_t magnification)
{
    return std::clamp<int32_t>(magnification, 0, 8);
}

// FillRect leaves out the right and bottom edges, so a rectangle from x to x + width paints
// exactly width pixels and neighbouring strips do not overlap.
void FillSolid(CDC* dc, const RECT& rect, COLORREF colour)
{
    CBrush brush;
    brush.CreateSolidBrush(colour);
    dc->FillRect(&rect, &brush);
}

// The points are taken as they are, without normalising: the start point must be the top left
// corner, or the widths and heights computed from the result turn negative.
CRect RecordRect(const FigureRecord& record)
{
    return CRect(record.m_StartPoint.x, record.m_StartPoint.y, record.m_EndPoint.x, record.m_EndPoint.y);
}

// The index of the first line of the largest width, as the measure gives it.
template <class Measure> int WidestLine(const CStringArray& lines, Measure width)
{
    int widest = 0;
    // -1 tells the callers that there are no lines at all. The test on best lets the first line
    // win even with width 0, and the strict comparison keeps the earlier of equal lines: widths
    // 30, 50, 50 give index 1.
    int best = -1;
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        int measured = width(lines.GetAt(i));
        if (best < 0 || measured > widest)
        {
            widest = measured;
            best = i;
        }
    }
    return best;
}
} // namespace

// What one drawing pass works with: the font and its spacings, the colours and the lines.
struct CTextFigure::DrawPass
{
    LOGFONTA font = {};
    bool ownFont = false; // the registered message's own font
    // Only ResolvePanelFont changes this. Fonts taken from a record are not asked for, so they
    // count as answered.
    bool fontAnswered = true;
    int characterExtra = 0;
    int lineSpacing = 0;
    COLORREF textColour = 0;
    COLORREF background = kNoBackground;
    COLORREF shadow = 0;
    TextFontRecord message;
    CStringArray lines;

    // This is also true for the figure's own Windows font; only a message's own font makes it
    // false. Vertical writing is tested together with it, so a message with its own font is drawn
    // horizontally even when the figure asks for vertical writing.
    bool Panel() const { return !ownFont; }
    bool HasBackground() const { return background != kNoBackground; }
};

// --- lines and measures

int CTextFigure::SplitTextLines(const CString& text, CStringArray& lines)
{
    // Empty text gives no lines and 0, other text at least one line and 1. Only the pair \r\n
    // breaks a line; a lone \r or \n stays in the text. "AB\r\nC" matches at i = 2, adds "AB",
    // moves start to 4 and ends with "C". A closing \r\n leaves an empty last line, which counts
    // in the heights.
    lines.RemoveAll();
    if (text.IsEmpty())
        return 0;
    int start = 0;
    for (int i = 0; i + 1 < text.GetLength(); ++i)
        if (text[i] == '\r' && text[i + 1] == '\n')
        {
            lines.Add(text.Mid(start, i - start));
            start = i + 2;
            // Steps over the \n of the pair; the loop's own increment then lands on the first byte
            // of the next line.
            ++i;
        }
    lines.Add(text.Mid(start));
    return 1;
}

namespace
{
struct LineMeasure
{
    CSize extent;
    int height = 0;
    int overhang = 0;
    // The overhang is added with its sign, so a negative one narrows the line, while the block
    // sizes in MeasureBlockSize and FitFrameToText add its absolute value.
    int Width() const { return extent.cx + overhang; }
};

// The result depends on the state of the dc: the font must already be selected, and a character
// spacing set with SetTextCharacterExtra is part of the extent.
LineMeasure MeasureLine(CDC* dc, const CString& line, int codePage)
{
    LineMeasure measure;
    measure.extent = dc->GetTextExtent(line, line.GetLength());
    CScreenEntity::MeasureTrailingOverhang(dc->GetSafeHdc(), &measure.height, &measure.overhang, line,
                                           line.GetLength(), codePage);
    return measure;
}

int TextAutoResize()
{
    // Starts at 0, so the option reads as off if the core writes nothing to it.
    int32_t value = 0;
    SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_TEXT_AUTO_RESIZE, reinterpret_cast<LPARAM>(&value));
    return value;
}
} // namespace

int CTextFigure::CharacterLength(const CString& text, int index) const
{
    // Code page 0 would make Windows test against the system's ANSI page, so without a positive
    // code page every byte counts as one character.
    const bool lead = m_CodePage > 0 && IsDBCSLeadByteEx(static_cast<UINT>(m_CodePage),
                                                         static_cast<BYTE>(text[index])) != FALSE;
    // A lead byte that ends the text has no second byte and counts as one, so callers that step by
    // this length never pass the end of the text.
    return lead && index + 1 < text.GetLength() ? 2 : 1;
}

// Counts characters, not bytes: one double-byte character followed by one single-byte character is
// 3 bytes and gives 2. The flag is only ever raised, so the caller must set it to false first.
int CTextFigure::CountCharacters(const CString& text, bool* hasDoubleByte) const
{
    int count = 0;
    for (int index = 0; index < text.GetLength(); ++count)
    {
        const int length = CharacterLength(text, index);
        if (length == 2 && hasDoubleByte != nullptr)
            *hasDoubleByte = true;
        index += length;
    }
    return count;
}

int CTextFigure::LineWidth(CDC* dc, const CString& line) const
{
    return MeasureLine(dc, line, m_CodePage).Width();
}

// Longest means the most characters, not the most pixels, because the height of a vertical column
// grows with its characters: "iiii" wins over "WWW". It reads the record's text and m_CodePage, so
// both must be up to date.
CString CTextFigure::GetLongestLine()
{
    CStringArray lines;
    SplitTextLines(m_record.m_FigureText, lines);
    int longest = WidestLine(lines, [this](const CString& line) { return CountCharacters(line); });
    return longest >= 0 ? lines.GetAt(longest) : CString();
}

// Turns the alignment codes into one reference point of the frame, kept in the figure and copied
// to the record. Codes 5 and 8 also use the block size, so MeasureBlockSize has to run before it.
// A code not listed leaves that coordinate as it was.
void CTextFigure::ComputeTextAnchor()
{
    const CRect frame = RecordRect(m_record);
    switch (m_record.m_HorizontalAlignment)
    {
    case 0:
        m_AnchorX = frame.left;
        break;
    case 1:
        m_AnchorX = (frame.left + frame.right) / 2;
        break;
    case 2:
        m_AnchorX = frame.right;
        break;
    case 5:
        // This is the left edge of a centred block: a frame from 100 to 300 with a block 80 wide
        // gives 160, where code 1 gives the middle, 200.
        m_AnchorX = (frame.left + frame.right - m_BlockWidth) / 2;
        break;
    default:
        break;
    }
    switch (m_record.m_VerticalAlignment)
    {
    case 1:
        m_AnchorY = (frame.top + frame.bottom) / 2;
        break;
    case 3:
        m_AnchorY = frame.top;
        break;
    case 4:
        m_AnchorY = frame.bottom;
        break;
    case 8:
        m_AnchorY = (frame.top + frame.bottom - m_BlockHeight) / 2;
        break;
    default:
        break;
    }
    m_record.m_AnchorX = m_AnchorX;
    m_record.m_AnchorY = m_AnchorY;
    m_AnchorDirty = 0;
}

// Moves the copy's frame to the anchor and keeps its size; the alignment and anchor come from the
// figure, not from the copy. With code 2, anchor 300 and width 80 the left edge becomes 220.
// Unlisted codes keep the copy's own position on that axis.
void CTextFigure::GetFrameFromAnchor(TextFigureRecord& copy)
{
    // The stored anchor is reused unless something may have moved it. In a drawing pass m_Resized
    // is still set at this point, because RunDrawingPass clears it last. The call also writes the
    // anchor to the figure's record.
    if ((TextAutoResize() != 0 && m_Resized != 0) || m_AnchorDirty == 1 || m_record.m_VerticalWriting == 1)
        ComputeTextAnchor();
    CRect frame = RecordRect(copy);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    switch (m_record.m_HorizontalAlignment)
    {
    case 0:
        frame.left = m_AnchorX;
        break;
    case 1:
    case 5:
        frame.left = m_AnchorX - width / 2;
        break;
    case 2:
        frame.left = m_AnchorX - width;
        break;
    default:
        break;
    }
    switch (m_record.m_VerticalAlignment)
    {
    case 1:
    case 8:
        frame.top = m_AnchorY - height / 2;
        break;
    case 3:
        frame.top = m_AnchorY;
        break;
    case 4:
        frame.top = m_AnchorY - height;
        break;
    default:
        break;
    }
    copy.m_StartPoint = CPoint(frame.left, frame.top);
    copy.m_EndPoint = CPoint(frame.left + width, frame.top + height);
}

// Stores the block size that ComputeTextAnchor needs for codes 5 and 8. Without lines the previous
// size stays.
void CTextFigure::MeasureBlockSize(CDC* dc, const DrawPass& pass)
{
    if (m_record.m_VerticalWriting == 1 && pass.Panel())
    {
        CRect block = MeasureVerticalBlock(dc, {0, 0}, pass.lines, pass.characterExtra, pass.lineSpacing,
                                           m_record.m_WindowsFontFlag == 1);
        m_BlockWidth = block.Width();
        m_BlockHeight = block.Height();
        return;
    }
    const int n = pass.lines.GetSize();
    int widest = WidestLine(pass.lines, [dc](const CString& line)
                            { return dc->GetTextExtent(line, line.GetLength()).cx; });
    if (widest < 0)
        return;
    LineMeasure measure = MeasureLine(dc, pass.lines.GetAt(widest), m_CodePage);
    m_BlockWidth = std::abs(measure.overhang) + measure.extent.cx - pass.characterExtra;
    // Line spacing lies only between lines: 3 lines of height 20 with spacing 5 give 60 + 10 = 70.
    m_BlockHeight = n * std::abs(measure.height) + (n - 1) * pass.lineSpacing;
}

// Places the block inside a fixed frame by the two alignment codes. The font and character spacing
// must be set on the dc. Without lines it returns an empty rectangle at the frame's top left
// corner.
CRect CTextFigure::MeasureTextBlock(CDC* dc, int characterExtra, int lineSpacing)
{
    CStringArray lines;
    SplitTextLines(m_record.m_FigureText, lines);
    const CRect frame = RecordRect(m_record);
    const int n = lines.GetSize();
    int widest =
        WidestLine(lines, [&](const CString& line) { return MeasureLine(dc, line, m_CodePage).Width(); });
    if (widest < 0)
        return CRect(frame.left, frame.top, frame.left, frame.top);
    LineMeasure measure = MeasureLine(dc, lines.GetAt(widest), m_CodePage);
    const int cy = measure.extent.cy;
    // GDI adds the character spacing after every character, the last one included, so one spacing
    // is taken off: an extent of 100 with spacing 3 draws 97 wide.
    const int width = measure.Width() - characterExtra;
    const int spread = lineSpacing * (n - 1);
    int x = frame.left;
    switch (m_record.m_HorizontalAlignment)
    {
    case 1:
        x = frame.left + (frame.right - frame.left) / 2 - width / 2;
        break;
    case 2:
        // The frame's end point belongs to the frame but a rectangle's right edge does not, hence
        // the 1. With frame.right 300 and width 80 the block runs from 221 to 301 and its last
        // pixel column is 300. The bottom alignment below does the same.
        x = frame.right - width + 1;
        break;
    case 5:
        x = (frame.right + frame.left - width) / 2;
        break;
    default:
        break;
    }
    int y = frame.top;
    switch (m_record.m_VerticalAlignment)
    {
    case 1:
    case 8:
    {
        // Equals n * cy plus the gaps: 3 lines of 20 with spacing 5 give 20 + 2 * 25 = 70, so in a
        // frame from 0 to 100 the block starts at 50 - 35 = 15.
        int height = n < 2 ? n * cy : cy + (n - 1) * (lineSpacing + cy);
        y = frame.top + (frame.bottom - frame.top) / 2 - height / 2;
        break;
    }
    case 4:
        y = frame.bottom - spread - n * cy + 1;
        break;
    default:
        break;
    }
    return CRect(x, y, x + width, y + spread + n * cy);
}

// Paints one strip per line, as wide as that line, instead of the whole block. The block should
// come from MeasureTextBlock with the same spacings and dc state, or the strips will not lie under
// the text.
void CTextFigure::FillLineBackgrounds(CDC* dc, const CRect& block, int characterExtra, int lineSpacing,
                                      COLORREF colour)
{
    CStringArray lines;
    SplitTextLines(m_record.m_FigureText, lines);
    int widest =
        WidestLine(lines, [&](const CString& line) { return MeasureLine(dc, line, m_CodePage).Width(); });
    if (widest < 0)
        return;
    const CString widestText = lines.GetAt(widest);
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        const CString line = lines.GetAt(i);
        LineMeasure measure = MeasureLine(dc, line, m_CodePage);
        const int width = measure.Width() - characterExtra;
        const int centred = block.left + (block.right - block.left) / 2 - width / 2;
        int x = block.left;
        if (m_record.m_HorizontalAlignment == 2)
            x = block.right - width;
        else if (LinePlacementCode() == 1)
            x = centred;
        else if (m_record.m_HorizontalAlignment == 5 && line.CompareNoCase(widestText) == 0)
            x = centred;
        const int y = block.top + i * (lineSpacing + measure.extent.cy);
        FillSolid(dc, CRect(x, y, x + width, y + measure.extent.cy), colour);
    }
}

// Where a series centres every line of code 5, its lines are placed as those of code 1.
int CTextFigure::LinePlacementCode() const
{
    const int code = static_cast<int>(m_record.m_HorizontalAlignment);
    return code == 5 && ScreenObjectSeries().centresEveryLineOfCode5 ? 1 : code;
}

// Used as a pair around the shadow: on before it, off before the text. Codes 0 and 2 return to the
// old rectangle. Codes 1 and 5 do not: 100 to 180 becomes 102 to 178, then 98 to 178, so the
// midpoint goes from 140 for the shadow to 138 for the text. The shadow thus lies 2 pixels to the
// right in all four cases.
void CTextFigure::ShiftShadowRect(CRect& block, bool on) const
{
    switch (m_record.m_HorizontalAlignment)
    {
    case 0:
        block.left += on ? 2 : -2;
        block.right += on ? -2 : 2;
        break;
    case 1:
    case 5:
        block.left += on ? 2 : -4;
        block.right += on ? -2 : 0;
        break;
    case 2:
        block.left += on ? -2 : 2;
        block.right += on ? 2 : -2;
        break;
    default:
        break;
    }
}

// Keeps the start point and moves the record's end point so that the frame encloses the text. It
// changes the figure's record, so whatever reads the frame must come after it. Without lines the
// horizontal branch leaves the frame alone.
void CTextFigure::FitFrameToText(CDC* dc, const CStringArray& lines, int characterExtra, int lineSpacing,
                                 bool verticalBlock)
{
    const CPoint origin = m_record.m_StartPoint;
    if (verticalBlock)
    {
        CRect block = MeasureVerticalBlock(dc, {0, 0}, lines, characterExtra, lineSpacing,
                                           m_record.m_WindowsFontFlag == 1);
        m_record.m_EndPoint = CPoint(origin.x + block.Width(), origin.y + block.Height());
        return;
    }
    const int n = lines.GetSize();
    int widest =
        WidestLine(lines, [dc](const CString& line) { return dc->GetTextExtent(line, line.GetLength()).cx; });
    if (widest < 0)
        return;
    LineMeasure measure = MeasureLine(dc, lines.GetAt(widest), m_CodePage);
    m_record.m_EndPoint = CPoint(origin.x + std::abs(measure.overhang) + measure.extent.cx - characterExtra,
                                 origin.y + n * std::abs(measure.height) + (n - 1) * lineSpacing);
}

// Each line becomes one column. The longest line is taken from the record's text, not from the
// lines passed in, so the lines must be split from that same text.
CRect CTextFigure::MeasureVerticalBlock(CDC* dc, POINT origin, const CStringArray& lines, int characterExtra,
                                        int lineSpacing, BOOL windowsFontKind)
{
    const CString longest = GetLongestLine();
    const int n = lines.GetSize();
    const int k = CountCharacters(longest);
    LineMeasure measure = MeasureLine(dc, longest, m_CodePage);
    int width = 0;
    int height = 0;
    if (windowsFontKind)
    {
        int cellWidth = 0;
        for (int i = 0; i < n; ++i)
        {
            const CString line = lines.GetAt(i);
            for (int index = 0; index < line.GetLength();)
            {
                int length = CharacterLength(line, index);
                // Every character of every line is measured, since one wide cell sets the width of
                // all columns. With 2 lines, a widest cell of 16, no overhang and spacing 4 the
                // block is 2 * 16 + 4 = 36 wide.
                cellWidth = std::max<int>(
                    cellWidth, dc->GetTextExtent(static_cast<const char*>(line) + index, length).cx);
                index += length;
            }
        }
        width = n * (std::abs(measure.overhang) + cellWidth) + (n - 1) * lineSpacing;
        height = k * (characterExtra + measure.extent.cy);
    }
    else
    {
        // With a double-byte code page a line takes two columns of 8 dots, otherwise one. Two
        // double-byte lines at magnification 2 give 4 columns and 2 * 8 * 4 = 64, before overhang
        // and spacing.
        const int columns = IsDbcsCodePage(m_CodePage) ? 2 * n : n;
        const int bounded = BoundedMagnification(m_record.m_WidthMagnification);
        // Magnification 0 stands for one half, so it cannot be used as a factor directly.
        const double magnification = bounded == 0 ? 0.5 : bounded;
        width = std::abs(measure.overhang) + static_cast<int>(magnification * 8 * columns) +
                (columns - 1) * lineSpacing;
        height = std::abs(measure.height) * k + characterExtra;
    }
    return CRect(origin.x, origin.y, origin.x + width, origin.y + height);
}

// Paints a background cell for each character, with the columns going from the right edge to the
// left and the rows downwards from top.
void CTextFigure::FillVerticalCellBackgrounds(CDC* dc, int top, int rightEdge, int characterExtra,
                                              int lineSpacing, COLORREF colour)
{
    CStringArray lines;
    SplitTextLines(m_record.m_FigureText, lines);
    TEXTMETRICA metrics = {};
    dc->GetTextMetrics(&metrics);
    const bool doubleByte = IsDbcsCodePage(m_CodePage) != 0;
    int x = rightEdge;
    int lastWidth = 0;
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        const CString line = lines.GetAt(i);
        if (line.IsEmpty())
        {
            // An empty line has no cell to measure, so it moves on by the width of the last line
            // that had text, and by nothing if none came before.
            x -= doubleByte ? 2 * lastWidth : lastWidth;
            continue;
        }
        int widest = 0;
        int tallest = 0;
        bool metDouble = false;
        int row = 0;
        for (int index = 0; index < line.GetLength(); ++row)
        {
            const int length = CharacterLength(line, index);
            CSize cell = dc->GetTextExtent(static_cast<const char*>(line) + index, length);
            metDouble = metDouble || length == 2;
            widest = std::max<int>(widest, cell.cx);
            tallest = std::max<int>(tallest, cell.cy);
            // In a double-byte code page, single-byte characters ahead of the line's first
            // double-byte one sit at the left of a full-width cell: with x = 100, a maximum width
            // of 16 and a character 8 wide, the cell is painted from 84 to 92.
            const int width = doubleByte && length == 1 && !metDouble ? metrics.tmMaxCharWidth : widest;
            const int y = top + row * (characterExtra + tallest);
            FillSolid(dc, CRect(x - width, y, x - width + cell.cx, y + tallest), colour);
            index += length;
        }
        x -= lineSpacing + widest;
        // A line with only single-byte characters still takes a double-width column: a widest cell
        // of 8 without spacing moves x from 100 to 84.
        if (doubleByte && !metDouble)
            x -= widest;
        lastWidth = widest;
    }
}

// --- the drawing pass

int CTextFigure::Draw(CDC* dc, EditorViewOptions* options)
{
    // The true lets the record's m_CellSize replace the cell of the font manager's description. It
    // matters only for the figure's own text in a panel font.
    return RunDrawingPass(dc, options, true);
}

int CTextFigure::DrawAtOffset(CDC* dc, EditorViewOptions* options)
{
    // Same pass as Draw, but a panel font keeps the cell size given by the font manager.
    return RunDrawingPass(dc, options, false);
}

// Sets the font and code page but leaves both spacings of the pass at 0. Without an answer the
// font stays zeroed except for its weight.
void CTextFigure::ResolvePanelFont(CDC* dc, EditorViewOptions* options, int32_t fontNumber, bool ownCellSize,
                                   bool refit, DrawPass& pass)
{
    const uint32_t kind = ShowsMessage() ? PanelFontRequest::kMessageTexts : PanelFontRequest::kOwnTexts;
    ScreenRecord request = PanelFontRequest::Make(kind, fontNumber, m_record.m_TextStyle);
    pass.fontAnswered =
        SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_PANEL_FONT, 0, reinterpret_cast<LPARAM>(&request)) != 0;
    PanelFontDescription description = PanelFontRequest::ReadDescription(request);
    // For the figure's own text the previous code page is kept when the font manager does not
    // answer.
    if (pass.fontAnswered || ShowsMessage())
        m_CodePage = description.codePage;
    if (pass.fontAnswered)
    {
        if (ownCellSize)
            description.cell = m_record.m_CellSize;
        // The font is built twice on purpose: first at the present magnifications so that the text
        // can be measured, then again after FitPanelMagnification has written new ones to the
        // record.
        if (refit)
        {
            LOGFONTA current = {};
            BuildPanelFont(description, options, BoundedMagnification(m_record.m_WidthMagnification),
                           BoundedMagnification(m_record.m_HeightMagnification), &current);
            FitPanelMagnification(dc, current);
        }
        BuildPanelFont(description, options, BoundedMagnification(m_record.m_WidthMagnification),
                       BoundedMagnification(m_record.m_HeightMagnification), &pass.font);
    }
    pass.font.lfWeight = m_record.m_TextStyle == kBoldStyle ? FW_BOLD : FW_NORMAL;
}

// Picks the font in a fixed order: the message's own font, the message's panel font, the figure's
// Windows font, the figure's panel font. It also sets m_CodePage, which all later measuring uses,
// and returns false only when a panel font was not answered.
bool CTextFigure::ResolveFont(CDC* dc, EditorViewOptions* options, bool ownCellSize, bool refit,
                              DrawPass& pass)
{
    if (ShowsMessage())
    {
        SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, static_cast<WPARAM>(m_record.m_MessageNumber),
                   reinterpret_cast<LPARAM>(&pass.message));
        // The message's text replaces the record's text, because measuring and drawing read it
        // from the record.
        m_record.m_FigureText = pass.message.m_Text;
        if (pass.message.m_OwnFontFlag == 1 && pass.message.m_OwnFont != nullptr)
        {
            const MessageFont& own = *pass.message.m_OwnFont;
            pass.ownFont = true;
            pass.font = own.m_LogFont;
            pass.characterExtra = own.m_CharacterSpacing;
            pass.lineSpacing = own.m_LineSpacing;
            m_CodePage = own.m_CodePage;
            return true;
        }
        ResolvePanelFont(dc, options, pass.message.m_FontNumber, false, refit, pass);
        return pass.fontAnswered;
    }
    if (m_record.m_WindowsFontFlag == 1)
    {
        // Must come before the font is read below, as it rewrites the height and the spacings in
        // the record.
        if (refit)
            FitOwnWindowsFont(dc);
        const FontRecord& font = m_record.m_TextFont;
        pass.font = font.m_LogFont;
        pass.characterExtra = font.m_CharacterSpacing;
        pass.lineSpacing = font.m_LineSpacing;
        m_CodePage = font.m_CodePage;
        return true;
    }
    ResolvePanelFont(dc, options, m_record.m_PanelFontNumber, ownCellSize, refit, pass);
    return pass.fontAnswered;
}

// Returns 0 for a null dc, or for empty text whose font was not answered; otherwise 1. The order
// matters: refit, font, lines, block size, then drawing.
int CTextFigure::RunDrawingPass(CDC* dc, EditorViewOptions* options, bool ownCellSize)
{
    if (dc == nullptr)
        return 0;
    DrawPass pass;
    const int saved = dc->SaveDC();
    const bool refit = TextAutoResize() != 0 && m_Resized != 0;
    // Runs before ResolveFont because the refitted fonts go to the message manager, and
    // ResolveFont then fetches the message from there.
    if (refit && m_record.m_FixedFrame == 1 && ShowsMessage())
        FitMessageFonts(dc, options);
    const bool answered = ResolveFont(dc, options, ownCellSize, refit, pass);
    // Can be tested only now, since a message's text has just been put into the record.
    if (m_record.m_FigureText.IsEmpty())
    {
        dc->RestoreDC(saved);
        m_Resized = 0;
        return answered ? 1 : 0;
    }
    CFont font;
    font.CreateFontIndirect(&pass.font);
    HGDIOBJ oldFont = dc->SelectObject(&font);
    SplitTextLines(m_record.m_FigureText, pass.lines);
    MeasureBlockSize(dc, pass);
    dc->SetBkMode(TRANSPARENT);
    const int oldExtra = dc->SetTextCharacterExtra(pass.characterExtra);
    pass.textColour =
        m_record.m_TextColour == kMessageColour ? pass.message.m_TextColour : m_record.m_TextColour;
    pass.background = m_record.m_BackgroundColour;
    pass.shadow = m_record.m_ShadowColour;
    const COLORREF oldColour = dc->SetTextColor(pass.textColour);
    if (m_record.m_FixedFrame == 1)
        DrawFixedFrame(dc, pass);
    else
        DrawFollowingFrame(dc, pass);
    dc->SetTextCharacterExtra(oldExtra);
    dc->SetTextColor(oldColour);
    // The local font is deleted on return and must no longer be selected in the dc by then.
    dc->SelectObject(oldFont);
    dc->RestoreDC(saved);
    m_Resized = 0;
    return 1;
}

// DrawVerticalText gets the top and the right edge, as the columns run from right to left.
// shadowAnyFont is true for a following frame; with a fixed frame a Windows font gets no shadow.
void CTextFigure::DrawVerticalBlock(CDC* dc, DrawPass& pass, const CRect& block, bool shadowAnyFont)
{
    const bool windowsFont = m_record.m_WindowsFontFlag == 1;
    if (pass.HasBackground())
    {
        if (windowsFont)
            FillSolid(dc, block, pass.background);
        else
            FillVerticalCellBackgrounds(dc, block.top, block.right, pass.characterExtra, pass.lineSpacing,
                                        pass.background);
    }
    const CString& text = m_record.m_FigureText;
    if (m_record.m_TextStyle == kShadowStyle && (shadowAnyFont || !windowsFont))
    {
        dc->SetTextColor(pass.shadow);
        DrawVerticalText(dc, block.top, block.right, text, pass.characterExtra, pass.lineSpacing, m_CodePage,
                         1);
    }
    if (shadowAnyFont && windowsFont && pass.HasBackground())
    {
        TextFigureRecord frame(m_record);
        GetFrameFromAnchor(frame);
        FillSolid(dc, RecordRect(frame), pass.background);
    }
    dc->SetTextColor(pass.textColour);
    DrawVerticalText(dc, block.top, block.right, text, pass.characterExtra, pass.lineSpacing, m_CodePage, 0);
}

// The frame keeps its size and the text block is placed within it.
void CTextFigure::DrawFixedFrame(CDC* dc, DrawPass& pass)
{
    if (m_AnchorDirty == 1)
        ComputeTextAnchor();
    const CRect frame = RecordRect(m_record);
    const bool plainPanelFont = !pass.ownFont && m_record.m_WindowsFontFlag != 1;
    if (m_record.m_VerticalWriting == 1 && pass.Panel())
    {
        CRect measured = MeasureVerticalBlock(dc, {0, 0}, pass.lines, pass.characterExtra, pass.lineSpacing,
                                              m_record.m_WindowsFontFlag == 1);
        const int width = measured.Width();
        int x = frame.left;
        switch (m_record.m_HorizontalAlignment)
        {
        case 1:
            // The horizontal code moves the block, but its top is always the frame's top; the
            // vertical alignment plays no part here. A frame from 100 to 300 with a block 36 wide
            // gives 100 + 100 - 18 = 182.
            x = frame.left + (frame.right - frame.left) / 2 - width / 2;
            break;
        case 2:
            x = frame.right - width;
            break;
        case 5:
            x = (frame.left + frame.right - width) / 2;
            break;
        default:
            break;
        }
        DrawVerticalBlock(dc, pass, CRect(x, frame.top, x + width, frame.top + measured.Height()), false);
        return;
    }
    CRect block = MeasureTextBlock(dc, pass.characterExtra, pass.lineSpacing);
    if (pass.HasBackground())
    {
        if (plainPanelFont)
            FillLineBackgrounds(dc, block, pass.characterExtra, pass.lineSpacing, pass.background);
        else
            FillSolid(dc, block, pass.background);
    }
    const CString& text = m_record.m_FigureText;
    // lfHeight is negative when it gives a character height, so only its size is passed on.
    const int fontHeight = std::abs(pass.font.lfHeight);
    if (m_record.m_TextStyle == kShadowStyle && plainPanelFont)
    {
        ShiftShadowRect(block, true);
        dc->SetTextColor(pass.shadow);
        DrawTextLines(dc, block.left, block.top, block.right, block.bottom, text, LinePlacementCode(),
                      fontHeight, TRUE, pass.characterExtra, pass.lineSpacing, m_CodePage);
        ShiftShadowRect(block, false);
    }
    dc->SetTextColor(pass.textColour);
    DrawTextLines(dc, block.left, block.top, block.right, block.bottom, text, LinePlacementCode(), fontHeight,
                  pass.ownFont ? FALSE : TRUE, pass.characterExtra, pass.lineSpacing, m_CodePage);
}

void CTextFigure::DrawFollowingFrame(CDC* dc, DrawPass& pass)
{
    const bool verticalBlock = m_record.m_VerticalWriting == 1 && pass.Panel();
    // Comes first because the anchor and the drawing below are both taken from the frame it has
    // just set.
    FitFrameToText(dc, pass.lines, pass.characterExtra, pass.lineSpacing, verticalBlock);
    if (m_AnchorDirty == 1)
        ComputeTextAnchor();
    if (verticalBlock)
        DrawVerticalBlock(dc, pass, RecordRect(m_record), true);
    else
        DrawFollowingHorizontal(dc, pass);
}

// Draws line by line with TextOut, each line placed from the anchor rather than from a block
// rectangle. It needs at least one line, which RunDrawingPass ensures by returning early on empty
// text.
void CTextFigure::DrawFollowingHorizontal(CDC* dc, DrawPass& pass)
{
    const int n = pass.lines.GetSize();
    const int half = n / 2;
    const bool odd = n % 2 != 0;
    const int vertical = m_record.m_VerticalAlignment;
    const int horizontal = m_record.m_HorizontalAlignment;
    // Record fonts get one fill behind the whole frame; panel fonts get a strip behind each line
    // instead.
    const bool wholeFrameFill = (pass.ownFont || m_record.m_WindowsFontFlag == 1) && pass.HasBackground();
    TextFigureRecord frame(m_record);
    GetFrameFromAnchor(frame);
    if (wholeFrameFill)
        FillSolid(dc, RecordRect(frame), pass.background);
    auto lineX = [&](int width)
    {
        if (horizontal == 1 || horizontal == 5)
            return m_AnchorX - width / 2;
        if (horizontal == 2)
            return m_AnchorX - width;
        return m_AnchorX;
    };
    if (m_record.m_TextStyle == kShadowStyle && !pass.ownFont && m_record.m_WindowsFontFlag != 1)
    {
        const int cy = dc->GetTextExtent(pass.lines.GetAt(0), pass.lines.GetAt(0).GetLength()).cy;
        int start = 0;
        if (vertical == 1 || vertical == 8)
            start = m_AnchorY - cy * half - (odd ? cy / 2 : 0);
        else if (vertical == 3)
            start = m_AnchorY;
        else if (vertical == 4)
            start = m_AnchorY - cy * n;
        dc->SetTextColor(pass.shadow);
        for (int i = 0; i < n; ++i)
        {
            const CString line = pass.lines.GetAt(i);
            const CSize size = dc->GetTextExtent(line, line.GetLength());
            const int x = horizontal == 0 || horizontal == 1 || horizontal == 2 || horizontal == 5
                              ? lineX(size.cx)
                              : m_record.m_StartPoint.x;
            const int y = start + i * size.cy;
            if (pass.HasBackground())
                FillSolid(dc, CRect(x, y - 2, x + size.cx, y - 2 + size.cy), pass.background);
            dc->TextOut(x + 2, y, line, line.GetLength());
        }
    }
    const LineMeasure first = MeasureLine(dc, pass.lines.GetAt(0), m_CodePage);
    const int cy = first.extent.cy;
    const int spacing = pass.lineSpacing;
    int start = 0;
    if (vertical == 1 || vertical == 8)
        start = m_AnchorY - (half - 1) * spacing - half * cy - spacing / 2 - (odd ? spacing / 2 + cy / 2 : 0);
    else if (vertical == 3)
        start = m_AnchorY;
    else if (vertical == 4)
        start = m_AnchorY - (n - 1) * spacing - n * cy;
    dc->SetTextColor(pass.textColour);
    for (int i = 0; i < n; ++i)
    {
        const CString line = pass.lines.GetAt(i);
        const int width = MeasureLine(dc, line, m_CodePage).Width() - pass.characterExtra;
        // A message's own font starts every line at the frame's left edge, whatever its width;
        // other fonts align each line separately.
        const int x = pass.ownFont ? static_cast<int>(frame.m_StartPoint.x) : lineX(width);
        const int y = start + i * (cy + spacing);
        if (pass.HasBackground() && !wholeFrameFill)
            FillSolid(dc, CRect(x, y, x + width, y + cy), pass.background);
        dc->TextOut(x, y, line, line.GetLength());
    }
}
