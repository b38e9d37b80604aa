/*
 * Lays out a report as text rows, rules and pictures on a printer surface. BeginDocument derives
 * margins, scale, font and line counts, each from the one before, then opens the first page;
 * EndDocument closes the last. In between, m_CurrentLine is the shared cursor: rows advance it
 * through NextLine, which changes the page when the body is full, and pictures add the lines they
 * cover. Widths are counted in average characters and turned into device units only when something
 * is drawn.
 */
#include "CPrinterOutputDevice.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "CheckedFormat.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "EndsWithLeadByte.h"
#include "MessageParam.h"
#include "PictureScale.h"
#include "Records/Print/PrintSettings.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

namespace
{
const char kDocumentName[] = "Printing Project Information";
const char kFooterFormat[] = "Page No. %d";
// Nine characters of "Page No. " and room for four digits, so page 1234 ends exactly at the line's
// last column.
constexpr int kFooterWidth = 13;
constexpr int kHeaderLines = 4; // the header line and two empty lines come first
constexpr int kHeaderFormatText = 15001;
constexpr int kDefaultLabelWidth = 30;
constexpr int kSmallestLabelWidth = 15;
constexpr int kRuleExtent = 225;
constexpr int kDateLength = 300;

// The lines of a text: cut at each carriage return, a line feed right after it dropped.
std::vector<CString> SplitAtReturns(const CString& text)
{
    // "a\r\nb\r" gives "a", "b" and an empty line, while a lone line feed does not cut. An empty
    // text still gives one empty line, so the result is never empty; PrintRow relies on that to
    // write at least one row.
    std::vector<CString> lines;
    int start = 0;
    for (int at = text.Find('\r'); at >= 0; at = text.Find('\r', start))
    {
        lines.push_back(text.Mid(start, at - start));
        start = at + 1;
        if (start < text.GetLength() && text[start] == '\n')
            ++start;
    }
    lines.push_back(text.Mid(start));
    return lines;
}
} // namespace

CPrinterOutputDevice::CPrinterOutputDevice(std::unique_ptr<PrinterSurface> surface)
    : m_surface(std::move(surface))
{
}

CPrinterOutputDevice::~CPrinterOutputDevice()
{
    // A document left open (its begin failed, or the job never ended it) is taken back from the spooler.
    if (m_documentStarted)
        m_surface->AbortDocument();
    // The order matters: the old font goes back in while the context still exists, and the report
    // font is deleted last, when no context has it selected.
    if (m_previousFont != nullptr && m_surface->HasContext())
        m_surface->SelectObject(m_previousFont);
    m_surface->DeleteContext();
    if (m_reportFont != nullptr)
        DeleteObject(m_reportFont);
}

// --- the document --------------------------------------------------------------------------------------

int CPrinterOutputDevice::BeginDocument(PrintSettings* settings)
{
    if (settings == nullptr || !m_surface->CreateContext(*settings))
        return 0;
    m_LayoutRect = {0, 0, m_surface->GetDeviceCaps(HORZRES), m_surface->GetDeviceCaps(VERTRES)};
    // These steps depend on each other: the scale needs the printable width, the font height needs
    // the scale, and the line counts need the metrics of the font already selected. The header and
    // first page in turn need the character count.
    ComputeMargins();
    const int settingsAnswer = ComputeScale();
    CreateReportFont(*settings);
    ComputeLines();
    m_PageNumber = 0;
    m_CurrentLine = 0;
    if (m_surface->StartDocument(kDocumentName) <= 0)
        return 0;
    m_documentStarted = true;
    // A settings answer other than 1 takes the started document back and is itself returned, so
    // the caller can see that answer. Clearing the flag keeps the destructor from aborting a
    // second time.
    if (settingsAnswer != 1)
    {
        m_surface->AbortDocument();
        m_documentStarted = false;
        return settingsAnswer;
    }
    BuildHeader();
    ReadLabelColumnWidth();
    m_DocumentOpen = 1;
    StartNewPage();
    return settingsAnswer;
}

int CPrinterOutputDevice::EndDocument()
{
    if (m_DocumentOpen == 1)
    {
        EndCurrentPage();
        m_surface->EndDocument();
        m_documentStarted = false;
    }
    if (m_previousFont != nullptr && m_surface->HasContext())
        m_surface->SelectObject(m_previousFont);
    // Cleared so that the destructor does not select the font again; the report font itself stays
    // until then.
    m_previousFont = nullptr;
    m_surface->DeleteContext();
    m_DocumentOpen = 0;
    return 1;
}

void CPrinterOutputDevice::ComputeMargins()
{
    const int dotsX = m_surface->GetDeviceCaps(LOGPIXELSX);
    const int dotsY = m_surface->GetDeviceCaps(LOGPIXELSY);
    // At 600 dots per inch the top offset is 240 and the left margin 720. A printable area 4800
    // dots wide leaves 4800 - 1200 = 3600, and one 6800 high with a physical offset of 100 leaves
    // 6800 - 2 * 340 = 6120.
    m_TopOffset = static_cast<int>(dotsY * 0.4);
    m_LeftMargin = static_cast<int>(dotsX * 1.2);
    m_PrintableHeight =
        m_surface->GetDeviceCaps(VERTRES) - 2 * (m_TopOffset + m_surface->GetDeviceCaps(PHYSICALOFFSETY));
    m_PrintableWidth = m_surface->GetDeviceCaps(HORZRES) - static_cast<int>(dotsX * 0.8 + dotsX * 1.2);
}

int CPrinterOutputDevice::ComputeScale()
{
    int32_t panel[2] = {0, 0};
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(panel));
    ProjectSettings project;
    const int answer =
        static_cast<int>(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(project)));
    // The scale is worked out even when the settings were refused; BeginDocument acts on the
    // answer only after the document is started. The panel size stays zero if the database fills
    // nothing in.
    m_Scale = PictureScale(m_PrintableWidth, project.m_Orientation, panel);
    return answer;
}

void CPrinterOutputDevice::CreateReportFont(PrintSettings& settings)
{
    LOGFONTA& font = settings.m_ReportFont;
    // The scaled height is written back into the caller's settings: -12 at a scale of 2 becomes
    // -72 for whoever reads m_ReportFont later. Passing the same record through here again would
    // scale it again.
    font.lfHeight =
        static_cast<LONG>(static_cast<double>(font.lfHeight) * static_cast<double>(m_Scale) * 3.0);
    m_FontHeight = font.lfHeight;
    m_reportFont = CreateFontIndirectA(&font);
    m_previousFont = m_surface->SelectObject(m_reportFont);
    m_surface->SetTransparentBackground();
}

void CPrinterOutputDevice::ComputeLines()
{
    TEXTMETRICA metrics = {};
    m_surface->ReadTextMetrics(metrics);
    // The lower bound of 1 guards the divisions below, here and in DrawBitmap, against metrics
    // that could not be read.
    m_LineHeight = std::max(1, static_cast<int>(metrics.tmHeight));
    m_AverageCharWidth = std::max(1, static_cast<int>(metrics.tmAveCharWidth));
    m_MaximumCharWidth = metrics.tmMaxCharWidth;
    m_CharactersPerLine = m_PrintableWidth / m_AverageCharWidth;
    m_LinesPerPage = m_PrintableHeight / m_LineHeight + (m_PrintableHeight % m_LineHeight != 0 ? 1 : 0) - 1;
}

void CPrinterOutputDevice::BuildHeader()
{
    CString projectName;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, Ptr(projectName));
    m_HeaderText = CheckedFormat::Format(PrintText(kHeaderFormatText), {projectName});
    char date[kDateLength + 1] = "";
    GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, kDateLength);
    // The spaces push the date to the right end: 90 characters less a 30 character title and a 10
    // character date leave 50. If nothing is left, the date follows the title directly.
    const int spaces = m_CharactersPerLine - m_HeaderText.GetLength() - static_cast<int>(strlen(date));
    if (spaces > 0)
        m_HeaderText += CString(' ', spaces);
    m_HeaderText += date;
}

void CPrinterOutputDevice::ReadLabelColumnWidth()
{
    int32_t width = kDefaultLabelWidth;
    // A refused request puts the default back whatever it left in the variable. A width that was
    // given but is below 1 becomes 15, not 30.
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LABEL_COLUMN_WIDTH, 0, Ptr(width)) == 0)
        width = kDefaultLabelWidth;
    m_LabelColumnWidth = width < 1 ? kSmallestLabelWidth : width;
}

// --- pages and lines -----------------------------------------------------------------------------------

void CPrinterOutputDevice::StartNewPage()
{
    m_surface->StartPage();
    ++m_PageNumber;
    m_CurrentLine = 1;
    // The printable height was worked out with the earlier offset and is not affected by this.
    m_TopOffset = 0;
    m_surface->WriteText(m_LeftMargin, m_LineHeight * 1, m_HeaderText);
    m_CurrentLine = kHeaderLines;
}

void CPrinterOutputDevice::EndCurrentPage()
{
    CString footer(' ', std::max(0, m_CharactersPerLine - kFooterWidth));
    footer += CheckedFormat::Format(kFooterFormat, {m_PageNumber});
    // Two lines below the last body line, so the footer stays clear of the rows.
    m_surface->WriteText(m_LeftMargin, m_LineHeight * (m_LinesPerPage + 2), footer);
    m_surface->EndPage();
    m_CurrentLine = 1;
}

// A row past the last body line goes to a new page; an open table is closed at the bottom of the old
// page and opened again at the top of the new one.
void CPrinterOutputDevice::NextLine()
{
    ++m_CurrentLine;
    if (m_CurrentLine <= m_LinesPerPage)
        return;
    const bool tableOpen = m_TableOpen == 1;
    if (tableOpen)
    {
        // Set back from one past the end, so that EndTable draws the column line down to the last
        // body line and not beyond it.
        m_CurrentLine = m_LinesPerPage;
        EndTable();
        m_TableOpen = 1;
    }
    EndCurrentPage();
    StartNewPage();
    if (tableOpen)
    {
        --m_CurrentLine;
        BeginTable();
        ++m_CurrentLine;
    }
}

void CPrinterOutputDevice::SetRowLayout(int y)
{
    m_LayoutRect.left = -m_LeftMargin;
    m_LayoutRect.top = -y - 2 * m_LineHeight;
}

int CPrinterOutputDevice::NewLines(int count)
{
    m_CurrentLine += count;
    if (m_CurrentLine <= m_LinesPerPage)
        return m_CurrentLine;
    EndCurrentPage();
    StartNewPage();
    return 1;
}

int CPrinterOutputDevice::NewPage()
{
    // A cursor still at its starting position counts as an empty page, so two calls in a row
    // change the page once.
    if (m_CurrentLine != kHeaderLines)
    {
        EndCurrentPage();
        StartNewPage();
    }
    return 1;
}

// --- rows ----------------------------------------------------------------------------------------------

int CPrinterOutputDevice::PrintTextIdValueInFont(int textId, const CString& value, LOGFONTA font, int column)
{
    HFONT special = CreateFontIndirectA(&font);
    // With the last argument true, only the first row of the value is in this font. PrintRow has
    // put the earlier font back by the time it returns, which has to happen before the object is
    // deleted.
    PrintRow(PrintText(textId), value, column, special, true);
    DeleteObject(special);
    return 1;
}

int CPrinterOutputDevice::PrintTextIdValueInFace(int textId, const CString& value, const CString& faceName,
                                                 int column, int charset)
{
    return PrintLabelValueInFace(PrintText(textId), value, faceName, column, charset);
}

int CPrinterOutputDevice::PrintLabelValueInFace(const CString& label, const CString& value,
                                                const CString& faceName, int column, int charset)
{
    if (faceName.IsEmpty() || m_reportFont == nullptr)
    {
        PrintRow(label, value, column, nullptr);
        return 1;
    }
    LOGFONTA font = {};
    // The special font starts as a copy of the report font, so height and weight match the
    // surrounding text and only face and character set differ. The copy takes at most LF_FACESIZE
    // - 1 characters and ends the name itself.
    GetObjectA(m_reportFont, sizeof(font), &font);
    lstrcpynA(font.lfFaceName, faceName, LF_FACESIZE);
    font.lfCharSet = static_cast<BYTE>(charset == CHARSET_UNSET ? DEFAULT_CHARSET : charset);
    HFONT special = CreateFontIndirectA(&font);
    PrintRow(label, value, column, special);
    DeleteObject(special);
    return 1;
}

int CPrinterOutputDevice::PrintTextIdValue(int textId, const CString& value, int column)
{
    return PrintLabelValueInFace(PrintText(textId), value, CString(), column, CHARSET_UNSET);
}

int CPrinterOutputDevice::PrintLabelValue(const CString& label, const CString& value, int column)
{
    return PrintLabelValueInFace(label, value, CString(), column, CHARSET_UNSET);
}

int CPrinterOutputDevice::PrintTextIdLine(int textId, int indent)
{
    return PrintTextLine(PrintText(textId), indent);
}

// Each line of the text is a text line; what does not fit the line's width continues in the value
// column of the lines below.
int CPrinterOutputDevice::PrintTextLine(const CString& text, int indent)
{
    const std::vector<CString> lines = SplitAtReturns(text);
    for (size_t i = 0; i < lines.size(); ++i)
    {
        // The indent belongs to the first line alone; lines after a carriage return start at the
        // margin with the full width.
        const int lineIndent = i == 0 ? indent : 0;
        NextLine();
        const int y = RowY();
        SetRowLayout(y);
        const int x = m_LeftMargin + m_AverageCharWidth * lineIndent;
        const int width = std::max(m_CharactersPerLine - lineIndent, 2);
        const CString& line = lines[i];
        if (line.GetLength() <= width)
        {
            m_surface->WriteText(x, y, line);
            continue;
        }
        const int cut = CutLength(line, width);
        m_surface->WriteText(x, y, line.Left(cut));
        // The empty label makes the rest start on a fresh row of the value column, since PrintRow
        // calls NextLine itself.
        PrintRow(CString(), line.Mid(cut), 0, nullptr);
    }
    return 1;
}

void CPrinterOutputDevice::PrintRow(const CString& label, const CString& value, int column, HFONT valueFont,
                                    bool valueFontOnFirstRowOnly)
{
    NextLine();
    const int y = RowY();
    SetRowLayout(y);
    if (!label.IsEmpty())
    {
        // With a label column of 30, the label ends at column 29, the table's line stands at 30
        // and the value starts at 31. DT_NOPREFIX prints an ampersand as it is.
        RECT rect = {m_LeftMargin + m_AverageCharWidth * column, y,
                     m_LeftMargin + m_AverageCharWidth * (m_LabelColumnWidth - 1), y + m_LineHeight};
        m_surface->WriteLabel(label, rect, DT_NOPREFIX);
    }
    HGDIOBJ previous = valueFont != nullptr ? m_surface->SelectObject(valueFont) : nullptr;
    // Moves the font to restore into m_fontAfterFirstRow, which PrintValueSegment selects back
    // after its first write. What remains in previous is null, so the restore at the end of this
    // method is skipped.
    if (valueFontOnFirstRowOnly)
        std::swap(previous, m_fontAfterFirstRow);
    PrintValueLines(value, true);
    if (previous != nullptr)
        m_surface->SelectObject(previous);
}

void CPrinterOutputDevice::PrintValueLines(CString value, bool firstBesideLabel)
{
    // The flag is passed on by reference and cleared by the first segment, so only the first row
    // of the whole value shares the label's line.
    for (const CString& line : SplitAtReturns(value))
        PrintValueSegment(line, firstBesideLabel);
}

// One line of a value, in as many rows of the value column as it needs.
void CPrinterOutputDevice::PrintValueSegment(CString segment, bool& firstBesideLabel)
{
    const int x = m_LeftMargin + m_AverageCharWidth * (m_LabelColumnWidth + 1);
    // The body runs once even for an empty segment, so an empty line within a value still takes up
    // a row. At a width of 59, a value of 130 characters takes rows of 59, 59 and 12.
    do
    {
        if (!firstBesideLabel)
        {
            NextLine();
            SetRowLayout(RowY());
        }
        firstBesideLabel = false;
        const int cut =
            segment.GetLength() > ValueWidth() ? CutLength(segment, ValueWidth()) : segment.GetLength();
        m_surface->WriteText(x, RowY(), segment.Left(cut));
        if (m_fontAfterFirstRow != nullptr)
            m_surface->SelectObject(std::exchange(m_fontAfterFirstRow, nullptr));
        segment = segment.Mid(cut);
    } while (!segment.IsEmpty());
}

int CPrinterOutputDevice::CutLength(const CString& text, int width) const
{
    // Cuts one character earlier where the cut would part a lead byte from its trail byte, so the
    // width passed in must be at least 2 for the text to get shorter.
    return EndsWithLeadByte(text, width) ? width - 1 : width;
}

int CPrinterOutputDevice::ValueWidth() const
{
    // A line of 90 characters and a label column of 30 leave 59. The minimum of 2 leaves CutLength
    // at least one character to take, without which the loop in PrintValueSegment would not end.
    return std::max(m_CharactersPerLine - m_LabelColumnWidth - 1, 2);
}

// --- rules and tables ----------------------------------------------------------------------------------

int CPrinterOutputDevice::DrawRule(int kind)
{
    const int y = m_LineHeight * (m_CurrentLine + 1);
    // The right end is a position, not a length, and the same one DrawBitmap uses for right
    // alignment. The cursor is not moved, so the caller provides the space.
    const int right = static_cast<int>(static_cast<float>(m_PrintableWidth) + kRuleExtent * m_Scale);
    m_surface->Line(m_LeftMargin, y, right, y);
    if (kind == RULE_SINGLE)
        return 1;
    // Rounded up so that the two rules stay apart even with small lines: a line height of 96 gives
    // 19.2, drawn as 20. Smaller y values lie higher on the page.
    const int distance = static_cast<int>(std::ceil(0.2 * m_LineHeight));
    const int second = kind == RULE_DOUBLE_ABOVE ? y - distance : y + distance;
    m_surface->Line(m_LeftMargin, second, right, second);
    return 1;
}

// Only notes where the column line starts; nothing is drawn until EndTable, or NextLine at a page
// change, knows where it ends.
int CPrinterOutputDevice::BeginTable()
{
    m_TableOpen = 1;
    m_TableTop = m_LineHeight * (m_CurrentLine + 1);
    return 1;
}

int CPrinterOutputDevice::EndTable()
{
    m_TableOpen = 0;
    const int x = m_LeftMargin + m_AverageCharWidth * m_LabelColumnWidth;
    m_surface->Line(x, m_TableTop, x, m_LineHeight * (m_CurrentLine + 1));
    return 1;
}

// --- pictures ------------------------------------------------------------------------------------------

int CPrinterOutputDevice::DrawBitmap(HBITMAP bitmap, CDC* source, const SIZE*, const SIZE* drawSize,
                                     int alignment)
{
    if (bitmap == nullptr || drawSize == nullptr)
        return 0;
    int width = static_cast<int>(static_cast<float>(drawSize->cx) * m_Scale);
    int height = static_cast<int>(static_cast<float>(drawSize->cy) * m_Scale);
    const int top = RowY();
    const int rectHeight = m_LayoutRect.bottom - m_LayoutRect.top;
    // A picture higher than the layout rectangle is shrunk in both directions by the same ratio:
    // 600 by 800 in a height of 400 becomes 300 by 400.
    if (rectHeight > 0 && rectHeight < height)
    {
        const float ratio = static_cast<float>(height) / static_cast<float>(rectHeight);
        width = static_cast<int>(static_cast<float>(width) / ratio);
        height = static_cast<int>(static_cast<float>(height) / ratio);
    }
    int x = m_LeftMargin;
    // A centred picture too wide for the rectangle fails this test and stays at the left margin.
    if (alignment == ALIGN_CENTRE && m_LayoutRect.right - m_LayoutRect.left - width > 0)
        x = (m_LayoutRect.right - m_LayoutRect.left - width) / 2;
    else if (alignment == ALIGN_RIGHT)
        x = static_cast<int>(static_cast<float>(m_PrintableWidth) + m_Scale * kRuleExtent) - width;
    m_LayoutRect.top = -top - 2 * m_LineHeight;
    // The page changes before anything is drawn, and DrawPixels then takes its position from the
    // cursor of the new page.
    if (height + top + 2 * m_LineHeight > m_PrintableHeight)
    {
        EndCurrentPage();
        StartNewPage();
    }
    DrawPixels(bitmap, source, x, width, height);
    // A height of 250 with lines of 100 counts as 3 lines. If that takes the cursor past the last
    // body line, the next NextLine changes the page.
    const int lines = height / m_LineHeight + 1;
    m_CurrentLine += lines;
    return lines;
}

// The bitmap as a bottom-up DIB of 16 bits per pixel, stretched to the drawn size.
void CPrinterOutputDevice::DrawPixels(HBITMAP bitmap, CDC* source, int x, int width, int height)
{
    BITMAP info = {};
    // Leaves before the buffer is sized, as an empty bitmap or target has no pixels to move;
    // DrawBitmap still advances the cursor.
    if (GetObjectA(bitmap, sizeof(info), &info) == 0 || info.bmWidth <= 0 || info.bmHeight <= 0 ||
        width <= 0 || height <= 0)
        return;
    BITMAPINFO header = {};
    header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    header.bmiHeader.biWidth = info.bmWidth;
    header.bmiHeader.biHeight = info.bmHeight;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 16;
    header.bmiHeader.biCompression = BI_RGB;
    header.bmiHeader.biSizeImage = static_cast<DWORD>(info.bmWidth * info.bmHeight);
    // DIB rows are padded to whole 32 bit units: 101 pixels need 202 bytes and take 204. GetDIBits
    // writes rows of this length, so a buffer without the padding would be too small.
    const size_t rowBytes = ((static_cast<size_t>(info.bmWidth) * 16 + 31) / 32) * 4;
    std::vector<BYTE> pixels(rowBytes * static_cast<size_t>(info.bmHeight));
    HDC sourceDc = source != nullptr ? source->GetSafeHdc() : nullptr;
    // The screen's context is borrowed only when the caller gave none, and only that one is
    // released; the caller's context stays its own.
    HDC screen = sourceDc == nullptr ? GetDC(nullptr) : nullptr;
    GetDIBits(sourceDc != nullptr ? sourceDc : screen, bitmap, 0, static_cast<UINT>(info.bmHeight),
              pixels.data(), &header, DIB_RGB_COLORS);
    if (screen != nullptr)
        ReleaseDC(nullptr, screen);
    m_surface->StretchDIBits(x, m_LineHeight * (m_CurrentLine + 1), width, height, info.bmWidth,
                             info.bmHeight, pixels.data(), header);
}
