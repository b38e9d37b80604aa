// The text figure's layout and drawing pass, compared as geometry: where each line is written (the
// reference points of the text records of an enhanced metafile), the frames and anchors the figure
// computes, and the rectangles its backgrounds fill (solid colour on a memory DIB), against extents
// measured in the same font. Glyph pixels are never compared: Wine's fonts differ from Windows'.
#include <gtest/gtest.h>

#include "Window/CScreenEntitiesWnd.h"
#include "ScreenEntitiesSeries.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "CFont.h"
#include "CStringArray.h"
#include "Figures/CTextFigure.h"
#include "Canvas.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "InstallationFolder.h"
#include "LineSplittingHub.h"
#include "MessageManagerDouble.h"
#include "Module.h"
#include "Records/Editor/EditorViewOptions.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace TextFigureLayoutTests
{
// Draws text figures in two ways and compares the outcome with measurements. Recording into a
// metafile yields the position, text and colour of each written line and a balance of created and
// deleted GDI objects; drawing on a bitmap canvas shows what was filled. Expected positions come
// from a ruler that selects the same font, so no pixel width is written down. Fitted frames and
// block sizes are read from the figure after a draw, because drawing works them out. The fixture
// supplies what the figure reaches through the slot table: a hub, messages and the real font
// manager library.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// One text output record. The colour is not part of that record but the last one set before it.
struct WrittenLine
{
    int x;
    int y;
    std::string text;
    COLORREF colour;
};

// The two counters must end up equal if the figure deletes what it creates; the answer is what
// Draw returned.
struct Recording
{
    std::vector<WrittenLine> lines;
    int created = 0;
    int deleted = 0;
    int answer = 0;
};

int CALLBACK Collect(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data)
{
    auto& recording = *reinterpret_cast<Recording*>(data);
    // Text colour is a state that earlier records set, so it has to outlive a single callback. The
    // header record comes first in a metafile and resets it to black, the default of a DC;
    // otherwise the colour of the previous recording would leak into the next.
    static COLORREF colour = 0;
    switch (record->iType)
    {
    case EMR_HEADER:
        colour = 0;
        break;
    case EMR_SETTEXTCOLOR:
        colour = reinterpret_cast<const EMRSETTEXTCOLOR*>(record)->crColor;
        break;
    case EMR_EXTTEXTOUTA:
    case EMR_EXTTEXTOUTW:
    {
        const auto* text = reinterpret_cast<const EMREXTTEXTOUTA*>(record);
        // The string's offset is in bytes from the start of the record, while nChars counts
        // characters. Both record types share one layout and differ only in the width of a
        // character, so the wide form is read through WCHAR and cut to a byte, which is lossless
        // for the ASCII texts compared here.
        const BYTE* base = reinterpret_cast<const BYTE*>(record) + text->emrtext.offString;
        std::string written;
        for (DWORD i = 0; i < text->emrtext.nChars; ++i)
            written += record->iType == EMR_EXTTEXTOUTA
                           ? static_cast<char>(base[i])
                           : static_cast<char>(reinterpret_cast<const WCHAR*>(base)[i]);
        recording.lines.push_back(
            {text->emrtext.ptlReference.x, text->emrtext.ptlReference.y, written, colour});
        break;
    }
    // A delete record does not tell what kind of object went, so the kinds the figure creates have
    // to be counted here for the balance to hold.
    case EMR_EXTCREATEFONTINDIRECTW:
    case EMR_CREATEBRUSHINDIRECT:
    case EMR_CREATEPEN:
        ++recording.created;
        break;
    case EMR_DELETEOBJECT:
        ++recording.deleted;
        break;
    default:
        break;
    }
    // A non-zero answer keeps the enumeration going; 0 would stop it at this record.
    return 1;
}

// Draws the figure for real, so the figure's record may come back changed, for instance with a
// fitted frame. Some tests call it only for that effect.
Recording Record(CTextFigure& figure, EditorViewOptions& options)
{
    Recording recording;
    HDC metafile = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    {
        CDC dc;
        dc.Attach(metafile);
        recording.answer = figure.Draw(&dc, &options);
        // The wrapper must let go of the handle before its destructor runs, since that would
        // delete the DC, and CloseEnhMetaFile still needs it.
        dc.Detach();
    }
    HENHMETAFILE closed = CloseEnhMetaFile(metafile);
    // No target DC is needed because the records are only looked at, not played.
    EnumEnhMetaFile(nullptr, closed, Collect, &recording, nullptr);
    DeleteEnhMetaFile(closed);
    return recording;
}

LOGFONTA Courier(int height)
{
    LOGFONTA font = {};
    // Passed with a negative value, the height means the characters themselves, without the
    // internal leading of the cell.
    font.lfHeight = height;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = ANSI_CHARSET;
    std::strcpy(font.lfFaceName, "Courier New");
    return font;
}

// Measures lines in a font as the figure does: the extent and the overhang beyond it.
struct Ruler
{
    explicit Ruler(const LOGFONTA& logFont)
    {
        font.CreateFontIndirect(&logFont);
        previous = canvas.dc.SelectObject(&font);
    }
    // The font has to leave the DC before it is destroyed. The body runs ahead of the members'
    // destructors, so both the font and the canvas still exist here.
    ~Ruler() { canvas.dc.SelectObject(previous); }
    CSize Extent(const char* line)
    {
        return canvas.dc.GetTextExtent(line, static_cast<int>(std::strlen(line)));
    }
    // Includes the trailing overhang, so it can exceed the plain extent. Layout expectations use
    // this width for horizontal placement and the extent's cy for line steps.
    int Width(const char* line)
    {
        int height = 0;
        int overhang = 0;
        CScreenEntity::MeasureTrailingOverhang(canvas.dc.GetSafeHdc(), &height, &overhang, line,
                                               static_cast<int>(std::strlen(line)), -1);
        return Extent(line).cx + overhang;
    }
    int FontHeight()
    {
        TEXTMETRICA metrics = {};
        canvas.dc.GetTextMetrics(&metrics);
        return metrics.tmHeight;
    }
    Canvas canvas{10};
    CFont font;
    HGDIOBJ previous;
};

// The flag of 1 makes the figure use the Windows font stored in the record instead of a numbered
// panel font. The code page of -1 is the one the ruler measures with, so both sides agree on the
// widths.
TextFigureRecord WindowsText(const char* text, int left, int top, int right, int bottom, int lineSpacing = 0)
{
    TextFigureRecord record;
    record.m_StartPoint = CPoint(left, top);
    record.m_EndPoint = CPoint(right, bottom);
    record.m_FigureText = text;
    record.m_WindowsFontFlag = 1;
    record.m_TextFont.m_LogFont = Courier(-16);
    record.m_TextFont.m_LineSpacing = lineSpacing;
    record.m_TextFont.m_CodePage = -1;
    record.m_TextColour = 0;
    return record;
}

// The leftmost x of a colour in the rows [top, bottom); -1 when none.
int LeftmostIn(const Canvas& canvas, COLORREF colour, int top, int bottom)
{
    // Columns form the outer loop, so the first hit is the leftmost one; with the loops swapped it
    // would be the topmost.
    for (int x = 0; x < canvas.extent.right; ++x)
        for (int y = top; y < bottom; ++y)
            if (canvas.At(x, y) == colour)
                return x;
    return -1;
}

class TextFigureLayoutTest : public ::testing::Test
{
protected:
    // The slot table must be up before the library is loaded. The doubles are in place by then
    // too, as they are members built from the process's table.
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        std::string path = InstalledFile("Seva\\SevaFontManager.dll");
        m_fontManager = AfxLoadLibrary(path.c_str());
        ASSERT_NE(nullptr, m_fontManager) << path;
    }
    // Runs even when SetUp stopped at a failed assertion, hence the null check. The library is
    // unloaded while the slot table process still exists, because members are destroyed only
    // afterwards.
    void TearDown() override
    {
        if (m_fontManager != nullptr)
            AfxFreeLibrary(m_fontManager);
    }

    // Has to stay the first member: the doubles below take its table in their initialisers.
    SlotTableProcess m_process;
    LineSplittingHub m_hub{m_process.Table()};
    MessageManagerDouble m_messages{m_process.Table()};
    HINSTANCE m_fontManager = nullptr;
    EditorViewOptions m_options;
};

// Splitting is a static function that needs no slot table, so this test does without the fixture.
// What follows the last CR LF is a line even when empty, so n separators give n + 1 lines; only
// the empty text gives none and answers 0.
TEST(TextFigureLinesTest, CutsAtEveryCrLfAndKeepsALoneCr)
{
    const struct
    {
        const char* text;
        int answer;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 0, {}},
        {"A", 1, {"A"}},
        {"A\r\n", 1, {"A", ""}},
        {"A\r\nB", 1, {"A", "B"}},
        {"AB\rC", 1, {"AB\rC"}},
        {"\r", 1, {"\r"}},
        {"\r\n", 1, {"", ""}},
        {"\r\n\r\n", 1, {"", "", ""}},
    };
    for (const auto& c : cases)
    {
        CStringArray lines;
        // An entry left over from earlier use shows that the array is emptied first, also for the
        // empty text.
        lines.Add("stale");
        EXPECT_EQ(c.answer, CTextFigure::SplitTextLines(c.text, lines)) << c.text;
        ASSERT_EQ(static_cast<int>(c.lines.size()), lines.GetSize()) << c.text;
        for (int i = 0; i < lines.GetSize(); ++i)
            EXPECT_EQ(c.lines[i], std::string(static_cast<const char*>(lines.GetAt(i)))) << c.text;
    }
}

TEST_F(TextFigureLayoutTest, AFixedFramePlacesTheBlockByBothAlignments)
{
    Ruler ruler(Courier(-16));
    const int wide = ruler.Width("WWW");
    const int narrow = ruler.Width("W");
    const int cy = ruler.Extent("WWW").cy;
    const int spacing = 3;
    // Two lines have one gap between them. The frame is 200 x 80 with its centre at (120, 50),
    // from which the expected values are worked out.
    const int blockHeight = 2 * cy + spacing;
    // The halves are rounded one by one and must stay so. Code 1 gives 120 - wide / 2, code 5
    // gives (240 - wide) / 2: for a width of 31 that is 105 against 104. Right and bottom
    // alignment in a fixed frame lie one pixel further out, which is the + 1 in the third case.
    const struct
    {
        int horizontal;
        int vertical;
        int firstX;
        int secondX;
        int firstY;
    } cases[] = {
        {0, 3, 20, 20, 10},
        {1, 1, 20 + 100 - wide / 2, 20 + 100 - wide / 2 + wide / 2 - narrow / 2, 10 + 40 - blockHeight / 2},
        {2, 4, 220 - wide + 1, 220 + 1 - narrow, 90 - spacing - 2 * cy + 1},
        {5, 8, (240 - wide) / 2, (240 - wide) / 2, 10 + 40 - blockHeight / 2},
    };
    for (const auto& c : cases)
    {
        TextFigureRecord record = WindowsText("WWW\r\nW", 20, 10, 220, 90, spacing);
        record.m_HorizontalAlignment = c.horizontal;
        record.m_VerticalAlignment = c.vertical;
        CTextFigure figure(CREATION_LOADED, record);
        Recording drawn = Record(figure, m_options);
        ASSERT_EQ(2u, drawn.lines.size()) << c.horizontal;
        EXPECT_EQ(c.firstX, drawn.lines[0].x) << c.horizontal << "/" << c.vertical;
        EXPECT_EQ(c.secondX, drawn.lines[1].x) << c.horizontal << "/" << c.vertical;
        EXPECT_EQ(c.firstY, drawn.lines[0].y) << c.horizontal << "/" << c.vertical;
        EXPECT_EQ(c.firstY + cy + spacing, drawn.lines[1].y) << c.horizontal << "/" << c.vertical;
        // The block is as wide as its widest line, here the first.
        EXPECT_EQ(wide, figure.BlockWidth()) << "the measured block, for the block alignments";
        EXPECT_EQ(drawn.created, drawn.deleted) << "every GDI object is deleted";
    }
}

TEST_F(TextFigureLayoutTest, TheAnchorFollowsTheAlignmentCodesAndOthersLeaveItAlone)
{
    // The order of the cases matters, as one figure serves them all: the last pair, 7 and 2, sets
    // no anchor and so must still show (220, 90) from the case before.
    const struct
    {
        int horizontal;
        int vertical;
        int x;
        int y;
    } cases[] = {{0, 3, 20, 10}, {1, 1, 120, 50}, {2, 4, 220, 90}, {7, 2, 220, 90}};
    TextFigureRecord record = WindowsText("W", 20, 10, 220, 90);
    CTextFigure figure(CREATION_LOADED, record);
    for (const auto& c : cases)
    {
        figure.RecordRef().m_HorizontalAlignment = c.horizontal;
        figure.RecordRef().m_VerticalAlignment = c.vertical;
        figure.ComputeTextAnchor();
        EXPECT_EQ(c.x, figure.AnchorX()) << c.horizontal;
        EXPECT_EQ(c.y, figure.AnchorY()) << c.vertical;
        // The anchor is kept twice, in the figure and in its record, and the two must agree.
        EXPECT_EQ(c.x, figure.RecordRef().m_AnchorX);
        EXPECT_EQ(c.y, figure.RecordRef().m_AnchorY);
    }
}

TEST_F(TextFigureLayoutTest, AFrameThatFollowsTheTextFitsItAndATrailingCrLfAddsALine)
{
    Ruler ruler(Courier(-16));
    const int height = ruler.FontHeight();
    const struct
    {
        const char* text;
        int lines;
    } cases[] = {{"AB", 1}, {"AB\r\n", 2}, {"AB\r\nA\r\n", 3}};
    for (const auto& c : cases)
    {
        // The frame starts at 5 x 5, too small for the text, so a size that matches afterwards can
        // only come from fitting.
        TextFigureRecord record = WindowsText(c.text, 30, 40, 35, 45, 2);
        record.m_FixedFrame = 0;
        CTextFigure figure(CREATION_LOADED, record);
        Record(figure, m_options);
        const TextFigureRecord& fitted = figure.RecordRef();
        EXPECT_EQ(CPoint(30, 40), fitted.m_StartPoint) << c.text;
        EXPECT_EQ(ruler.Width("AB"), fitted.m_EndPoint.x - 30) << c.text;
        // The spacing applies between lines only: three lines are 3 * height + 2 * 2. The start
        // point stays put and the end point moves.
        EXPECT_EQ(c.lines * height + (c.lines - 1) * 2, fitted.m_EndPoint.y - 40) << c.text;
    }
}

TEST_F(TextFigureLayoutTest, BottomAlignedLinesOfAFollowingFrameEndAtTheAnchor)
{
    Ruler ruler(Courier(-16));
    const int cy = ruler.Extent("A").cy;
    TextFigureRecord record = WindowsText("A\r\nB\r\nC", 30, 40, 35, 45, 2);
    record.m_FixedFrame = 0;
    record.m_HorizontalAlignment = 2;
    record.m_VerticalAlignment = 4;
    CTextFigure figure(CREATION_LOADED, record);
    Recording drawn = Record(figure, m_options);
    ASSERT_EQ(3u, drawn.lines.size());
    EXPECT_EQ(figure.RecordRef().m_EndPoint.y, figure.AnchorY());
    // Three lines and two gaps of 2 lie above the anchor. Unlike in a fixed frame, neither the
    // bottom nor the right alignment adds a pixel.
    EXPECT_EQ(figure.AnchorY() - 2 * 2 - 3 * cy, drawn.lines[0].y);
    EXPECT_EQ(drawn.lines[0].y + 2 * (cy + 2), drawn.lines[2].y);
    EXPECT_EQ(figure.AnchorX() - ruler.Width("B"), drawn.lines[1].x);
}

TEST_F(TextFigureLayoutTest, AMessageWithItsOwnFontIsWrittenAcrossAndUnaligned)
{
    MessageFont own;
    own.m_LogFont = Courier(-16);
    own.m_CodePage = -1;
    // The figure's own text stays empty, so whatever is written must come from message 3. The
    // message's font also has to win over the figure's vertical writing, which would otherwise
    // give one record per character.
    m_messages.AddMessageWithFont(3, "WWWW\r\nW", kRed, own);
    TextFigureRecord record = WindowsText("", 20, 10, 220, 90);
    record.m_WindowsFontFlag = 0;
    record.m_MessageFlag = 1;
    record.m_MessageNumber = 3;
    record.m_VerticalWriting = 1;
    record.m_TextColour = 0xC8D0D4;
    CTextFigure figure(CREATION_LOADED, record);
    Recording drawn = Record(figure, m_options);
    ASSERT_EQ(2u, drawn.lines.size());
    EXPECT_EQ("WWWW", drawn.lines[0].text) << "one line, not a column of characters";
    EXPECT_EQ(drawn.lines[0].x, drawn.lines[1].x) << "lines start at the block's left edge";
    EXPECT_EQ(kRed, drawn.lines[0].colour) << "the message's colour";

    TextFigureRecord ownText = WindowsText("W", 20, 10, 220, 90);
    // The same colour value as above gives two results: the message's red there and black here, as
    // there is no message to take a colour from.
    ownText.m_TextColour = 0xC8D0D4;
    CTextFigure plain(CREATION_LOADED, ownText);
    Recording black = Record(plain, m_options);
    ASSERT_EQ(1u, black.lines.size());
    EXPECT_EQ(RGB(0, 0, 0), black.lines[0].colour) << "the own text has no message colour";
}

TEST_F(TextFigureLayoutTest, TheShadowIsDrawnOnlyInAPanelFont)
{
    TextFigureRecord windows = WindowsText("AB\r\nC", 20, 10, 220, 90);
    windows.m_TextStyle = 3;
    windows.m_ShadowColour = kGreen;
    CTextFigure windowsFigure(CREATION_LOADED, windows);
    EXPECT_EQ(2u, Record(windowsFigure, m_options).lines.size())
        << "a Windows font in a fixed frame has no shadow";

    // The copy differs only in its font, so the shadow depends on that alone.
    TextFigureRecord panel = windows;
    panel.m_WindowsFontFlag = 0;
    panel.m_PanelFontNumber = 1;
    CTextFigure panelFigure(CREATION_LOADED, panel);
    Recording drawn = Record(panelFigure, m_options);
    // Both lines of the shadow come first and the text after them, so the text lies on top.
    // Records 0 and 2 are therefore the same line, once in green and once in black.
    ASSERT_EQ(4u, drawn.lines.size());
    EXPECT_EQ(kGreen, drawn.lines[0].colour);
    EXPECT_EQ(RGB(0, 0, 0), drawn.lines[2].colour);
    EXPECT_EQ(drawn.lines[0].y, drawn.lines[2].y);
    EXPECT_EQ(drawn.lines[2].x + 2, drawn.lines[0].x) << "the centred shadow sits right of the text";
}

TEST_F(TextFigureLayoutTest, BackgroundsFillPerLineUnlessTheyAreOff)
{
    // 0xFF000000 switches the background off. Code 5 starts both lines at the block's left edge,
    // while code 1 centres the short second line, so its fill begins further right.
    const struct
    {
        uint32_t background;
        int horizontal;
        bool filled;
        bool sameLeft;
    } cases[] = {
        {0xFF000000, 1, false, false},
        {RGB(0, 0, 255), 5, true, true},
        {RGB(0, 0, 255), 1, true, false},
    };
    for (const auto& c : cases)
    {
        TextFigureRecord record;
        record.m_StartPoint = CPoint(10, 10);
        record.m_EndPoint = CPoint(190, 70);
        record.m_FigureText = "WWWWWW\r\nW";
        record.m_PanelFontNumber = 1;
        record.m_TextColour = kRed;
        record.m_BackgroundColour = c.background;
        record.m_HorizontalAlignment = c.horizontal;
        record.m_VerticalAlignment = 3;
        CTextFigure figure(CREATION_LOADED, record);
        Canvas canvas(200, 80);
        EXPECT_EQ(1, figure.Draw(&canvas.dc, &m_options));
        EXPECT_TRUE(canvas.Restored());
        EXPECT_EQ(c.filled, canvas.Contains(kBlue)) << c.horizontal;
        if (!c.filled)
            continue;
        // The text is aligned to the top at 10 and its lines are 16 high, so the first fills rows
        // 10 to 25 and the second rows 26 to 41.
        const int firstLine = LeftmostIn(canvas, kBlue, 10, 26);
        const int secondLine = LeftmostIn(canvas, kBlue, 26, 42);
        EXPECT_EQ(c.sameLeft, firstLine == secondLine)
            << c.horizontal << ": " << firstLine << " " << secondLine;
    }

    // The text is red, so black pixels cannot come from the glyphs. Only the high byte tells this
    // black from the value that means no background.
    TextFigureRecord black = WindowsText("W", 10, 10, 100, 40);
    black.m_BackgroundColour = 0;
    black.m_TextColour = kRed;
    CTextFigure blackFigure(CREATION_LOADED, black);
    Canvas canvas(120, 60);
    blackFigure.Draw(&canvas.dc, &m_options);
    EXPECT_TRUE(canvas.Contains(RGB(0, 0, 0))) << "a background of 0 is black, not none";
}

// Code 5 starts the lines of the Seva build at the block's left edge and centres every line in the Cimo
// build, whose table the figure reaches through the window in slot 1.
TEST_F(TextFigureLayoutTest, CodeFiveCentresEveryLineWhereTheSeriesSaysSo)
{
    Ruler ruler(Courier(-16));
    const int wide = ruler.Width("WWW");
    const int narrow = ruler.Width("W");
    // Left and right edge of the frame add up to 240; what the block leaves free is halved once.
    const int blockLeft = (240 - wide) / 2;
    const struct
    {
        const ScreenEntitiesSeries& series;
        int secondX;
    } cases[] = {{SevaScreenEntitiesSeries(), blockLeft},
                 {CimoScreenEntitiesSeries(), blockLeft + wide / 2 - narrow / 2},
                 {RaskScreenEntitiesSeries(), blockLeft}};
    for (const auto& c : cases)
    {
        CScreenEntitiesWnd window(c.series);
        window.Initialize();
        // The figure looks the series up through this slot when it lays out its text, so the
        // window has to be registered before the draw.
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, window.GetSafeHwnd());
        TextFigureRecord record = WindowsText("WWW\r\nW", 20, 10, 220, 90, 3);
        record.m_HorizontalAlignment = 5;
        CTextFigure figure(CREATION_LOADED, record);
        Recording drawn = Record(figure, m_options);
        ASSERT_EQ(2u, drawn.lines.size()) << c.series.name;
        EXPECT_EQ(blockLeft, drawn.lines[0].x) << c.series.name;
        EXPECT_EQ(c.secondX, drawn.lines[1].x) << c.series.name;
        // Emptied before the window goes out of scope at the end of the pass, so that the slot
        // does not keep a dead handle.
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
    }
}

TEST_F(TextFigureLayoutTest, AnEmptyTextDrawsNothingAndClearsTheResizeMark)
{
    const struct
    {
        int32_t font;
        int answer;
    } cases[] = {{1, 1}, {99, 0}};
    // Panel font 1 exists and the draw answers 1; font 99 does not and it answers 0. The mark has
    // to be cleared on both paths, not just after a successful draw.
    for (const auto& c : cases)
    {
        TextFigureRecord record;
        record.m_StartPoint = CPoint(10, 10);
        record.m_EndPoint = CPoint(100, 40);
        record.m_PanelFontNumber = c.font;
        CTextFigure figure(CREATION_LOADED, record);
        FigureRecord moved;
        moved.m_StartPoint = CPoint(10, 10);
        moved.m_EndPoint = CPoint(120, 50);
        // The new end point (120, 50) differs from the old (100, 40), which sets the mark. The
        // assertion below makes sure that there is something to clear.
        figure.UpdateFromRecord(8, &moved);
        ASSERT_EQ(1, figure.IsResized());
        Canvas canvas(120, 60);
        EXPECT_EQ(c.answer, figure.Draw(&canvas.dc, &m_options)) << c.font;
        EXPECT_EQ(CRect(0, 0, 0, 0), canvas.Ink());
        EXPECT_TRUE(canvas.Restored());
        EXPECT_EQ(0, figure.IsResized());
    }
}

TEST_F(TextFigureLayoutTest, VerticalWritingInAPanelFontStacksCharactersInColumnsFromTheRight)
{
    TextFigureRecord record;
    record.m_StartPoint = CPoint(10, 10);
    record.m_EndPoint = CPoint(190, 150);
    record.m_FigureText = "AB\r\nC";
    record.m_PanelFontNumber = 1;
    record.m_VerticalWriting = 1;
    record.m_HorizontalAlignment = 2;
    record.m_VerticalAlignment = 3;
    CTextFigure figure(CREATION_LOADED, record);
    Recording drawn = Record(figure, m_options);
    // Each character is written by itself, so AB and C make three records, and the CR LF makes
    // none.
    ASSERT_EQ(3u, drawn.lines.size());
    EXPECT_EQ("A", drawn.lines[0].text);
    EXPECT_EQ(drawn.lines[0].x, drawn.lines[1].x) << "one column";
    EXPECT_LT(drawn.lines[0].y, drawn.lines[1].y);
    EXPECT_LT(drawn.lines[2].x, drawn.lines[0].x) << "the second line stands left of the first";
    EXPECT_EQ(10, drawn.lines[0].y);

    // Asks the font manager for the description of panel font 1, so that the ruler measures in the
    // font the figure itself draws with. The answer must be 1 before the description can be read.
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, 1, 1);
    ASSERT_EQ(1,
              SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_PANEL_FONT, 0, reinterpret_cast<LPARAM>(&request)));
    LOGFONTA panelFont = {};
    CScreenEntity::BuildPanelFont(PanelFontRequest::ReadDescription(request), &m_options, 1, 1, &panelFont);
    Ruler ruler(panelFont);
    const int overhang = ruler.Width("AB") - ruler.Extent("AB").cx;
    // Each line of text is one column, so two lines give 16 plus a single overhang for the whole
    // block.
    EXPECT_EQ(std::abs(overhang) + 2 * 8, figure.BlockWidth()) << "two columns 8 wide at magnification 1";
    EXPECT_EQ(190, drawn.lines[0].x + ruler.Extent("A").cx)
        << "the first column ends at the frame's right edge";
}

TEST_F(TextFigureLayoutTest, DamagedRecordsDrawWithoutCrashingOrLeavingGdiObjects)
{
    const struct
    {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*damage)(TextFigureRecord&);
    } cases[] = {
        {"alignments outside the tables",
         [](TextFigureRecord& r)
         {
             r.m_HorizontalAlignment = 99;
             r.m_VerticalAlignment = -7;
         }},
        {"magnifications outside 0 to 8",
         [](TextFigureRecord& r)
         {
             r.m_WidthMagnification = 100000;
             r.m_HeightMagnification = -3;
         }},
        {"a face of 32 characters without terminator",
         [](TextFigureRecord& r)
         {
             // The face name is used only when the Windows font is switched on. The memset fills
             // all of its LF_FACESIZE bytes and leaves no terminator.
             r.m_WindowsFontFlag = 1;
             std::memset(r.m_TextFont.m_LogFont.lfFaceName, 'F', LF_FACESIZE);
         }},
        {"a lone CR", [](TextFigureRecord& r) { r.m_FigureText = "\r"; }},
        {"only CR LF", [](TextFigureRecord& r) { r.m_FigureText = "\r\n\r\n"; }},
        {"empty lines written top to bottom",
         [](TextFigureRecord& r)
         {
             r.m_FigureText = "\r\nA\r\n";
             r.m_VerticalWriting = 1;
         }},
        {"a backwards frame",
         [](TextFigureRecord& r)
         {
             r.m_StartPoint = CPoint(150, 70);
             r.m_EndPoint = CPoint(10, 5);
         }},
        {"an unknown panel font", [](TextFigureRecord& r) { r.m_PanelFontNumber = -5; }},
    };
    for (const auto& c : cases)
        for (int32_t fixed : {1, 0})
        {
            TextFigureRecord record;
            record.m_StartPoint = CPoint(10, 5);
            record.m_EndPoint = CPoint(150, 70);
            record.m_FigureText = "AB\r\nC";
            record.m_PanelFontNumber = 1;
            record.m_TextStyle = 3;
            record.m_BackgroundColour = kBlue;
            record.m_FixedFrame = fixed;
            // Applied last, so the damage overrides the good values set above.
            c.damage(record);
            CTextFigure figure(CREATION_LOADED, record);
            Canvas canvas(160, 80);
            // The answer is not checked, since a draw may rightly answer 0, as it does for an
            // unknown panel font.
            figure.Draw(&canvas.dc, &m_options);
            EXPECT_TRUE(canvas.Restored()) << c.name << " fixed " << fixed;
            // A draw can change the figure's record, so the recording starts from a new figure
            // with the damage intact.
            CTextFigure again(CREATION_LOADED, record);
            Recording drawn = Record(again, m_options);
            EXPECT_EQ(drawn.created, drawn.deleted) << c.name << " fixed " << fixed;
        }
}

TEST_F(TextFigureLayoutTest, DoubleByteCharactersAreOneCellAndDoubleTheColumnsOfAPanelFont)
{
    TextFigureRecord record;
    record.m_StartPoint = CPoint(10, 10);
    record.m_EndPoint = CPoint(150, 120);
    record.m_FigureText = "\x82\xA0\x82\xA2"; // two characters of code page 932
    record.m_PanelFontNumber = 6;
    record.m_VerticalWriting = 1;
    record.m_HorizontalAlignment = 0;
    record.m_VerticalAlignment = 3;
    record.m_BackgroundColour = kBlue;
    record.m_TextColour = kRed;
    CTextFigure figure(CREATION_LOADED, record);
    Recording drawn = Record(figure, m_options);
    EXPECT_EQ(2u, drawn.lines.size()) << "one cell per character";

    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, 6, 1);
    ASSERT_EQ(1,
              SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_PANEL_FONT, 0, reinterpret_cast<LPARAM>(&request)));
    LOGFONTA panelFont = {};
    CScreenEntity::BuildPanelFont(PanelFontRequest::ReadDescription(request), &m_options, 1, 1, &panelFont);
    Ruler ruler(panelFont);
    int height = 0;
    int overhang = 0;
    // The length is 4 bytes for two characters, and code page 932 is what lets the function pair
    // them up. It returns the height as well, which the block height below builds on.
    CScreenEntity::MeasureTrailingOverhang(ruler.canvas.dc.GetSafeHdc(), &height, &overhang,
                                           record.m_FigureText, 4, 932);
    EXPECT_EQ(std::abs(overhang) + 8 * 2, figure.BlockWidth())
        << "one line makes two columns in a double-byte font";
    // Counting bytes instead would give four cells and twice this height.
    EXPECT_EQ(2 * std::abs(height), figure.BlockHeight()) << "two characters, not four bytes";

    Canvas canvas(160, 130);
    figure.Draw(&canvas.dc, &m_options);
    EXPECT_TRUE(canvas.Contains(kBlue)) << "the cells' backgrounds";
    const int cell = ruler.Extent("\x82\xA0").cx;
    // The block starts at the frame's left edge 10 and is the overhang plus 16 wide, so its right
    // edge is 10 + overhang + 16; going back by one cell gives the left edge of the fill.
    EXPECT_EQ(10 + std::abs(overhang) + 16 - cell, LeftmostIn(canvas, kBlue, 0, 130))
        << "the cell ends at the right edge of the block";
    EXPECT_TRUE(canvas.Restored());
}
} // namespace TextFigureLayoutTests
