// The root's text services: panel fonts from descriptions, message texts drawn in the fonts of the
// font manager's stand-in (loaded from the installation folder) or in a message's own font, vertical
// text and the trailing overhang, on memory DIBs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "CFont.h"
#include "Entities/CScreenEntity.h"
#include "Canvas.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "InstallationFolder.h"
#include "LineSplittingHub.h"
#include "MessageManagerDouble.h"
#include "Module.h"
#include "Records/Editor/EditorViewOptions.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
// As a colour argument this value is a marker: the text is then drawn in the colour stored with
// the message, not in this one.
constexpr COLORREF kMessageColour = 0xC8D0D4;
constexpr COLORREF kNoOverride = static_cast<COLORREF>(-1);
constexpr int32_t kPanelFont = 1;
constexpr int32_t kMissingFont = 99;

// The character set and face are the same for all descriptions, so the tests differ only in what
// decides the size and weight. The width and height are the character size before zoom and
// magnification.
PanelFontDescription Description(uint8_t code, uint8_t cell, int32_t width, int32_t height, int32_t bold)
{
    PanelFontDescription description;
    description.code = code;
    description.cell = cell;
    description.width = width;
    description.height = height;
    description.boldWord = bold;
    description.characterSet = SHIFTJIS_CHARSET;
    description.face = "Courier New";
    return description;
}

EditorViewOptions Zoom(float zoom)
{
    EditorViewOptions options;
    options.m_Zoom = zoom;
    return options;
}

// A font for a message that does not use the font manager. A positive height asks GDI for a cell
// 16 units high, and the code page goes with the font because the text's bytes are read by it.
MessageFont OwnFont()
{
    MessageFont font;
    font.m_LogFont.lfHeight = 16;
    font.m_LogFont.lfWeight = FW_NORMAL;
    std::strcpy(font.m_LogFont.lfFaceName, "Courier New");
    font.m_CodePage = 1252;
    return font;
}

// The count covers the whole process, so a comparison of two counts holds only if nothing else
// makes or deletes GDI objects in between.
int GdiObjects()
{
    return static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
}
} // namespace

TEST(PanelFontTest, SizesByCodeZoomAndMagnification)
{
    // Codes 0x32, 0x22 and 0x42 give a height of twice the cell and a width of one cell: cell 12
    // becomes 24 by 12. Code 0x12 ignores the cell and scales the 8 by 16 character. At zoom 0.3
    // the height 4.8 becomes 4 and the width 2.4 becomes 2.
    const struct
    {
        uint8_t code;
        uint8_t cell;
        float zoom;
        int magX;
        int magY;
        LONG height;
        LONG width;
    } cases[] = {
        {0x32, 12, 3.0f, 2, 4, 24, 12}, // a fixed cell ignores zoom and magnification
        {0x22, 8, 0.5f, 1, 1, 16, 8},
        {0x42, 16, 1.0f, 0, 0, 32, 16},
        {0x12, 12, 1.5f, 2, 3, 72, 24}, // 16 x 1.5 x 3 high, 8 x 1.5 x 2 wide
        {0x12, 12, 1.0f, 0, 0, 8, 4},   // magnification 0 halves
        {0x12, 12, 0.3f, 1, 1, 4, 2},   // truncated toward zero
    };
    for (const auto& c : cases)
    {
        EditorViewOptions options = Zoom(c.zoom);
        LOGFONTA font;
        // Fills the structure with nonzero bytes first, so that a field the method leaves unset
        // shows up as something other than 0 in the last two checks.
        std::memset(&font, 0x5A, sizeof font);
        CScreenEntity::BuildPanelFont(Description(c.code, c.cell, 8, 16, 0), &options, c.magX, c.magY, &font);
        EXPECT_EQ(c.height, font.lfHeight) << "code " << int(c.code) << " zoom " << c.zoom;
        EXPECT_EQ(c.width, font.lfWidth) << "code " << int(c.code) << " zoom " << c.zoom;
        EXPECT_EQ(0, font.lfEscapement);
        EXPECT_EQ(0, font.lfItalic);
    }
}

// The series without fixed-size codes size every code by the magnifications and the zoom; the window of
// the library in slot 1 names the series.
TEST(PanelFontTest, SeriesWithoutFixedSizeCodesSizeEveryCodeByItsMagnifications)
{
    // The call below uses code 0x22, cell 20, zoom 1.5 and magnifications 1 and 2. A fixed size
    // gives 40 by 20 and a scaled one 48 by 12, so the two rules cannot be confused.
    const struct
    {
        const char* library;
        LONG height;
        LONG width;
    } cases[] = {{"Seva\\SevaScreenEntities.dll", 40, 20}, // twice the character size, and the size
                 {"Cimo\\CimoScreenEntities.dll", 48, 12}, // 16 x 1.5 x 2 high, 8 x 1.5 x 1 wide
                 {"Rask\\RaskScreenEntities.dll", 48, 12},
                 {"Mivo\\MivoScreenEntities.dll", 40, 20}};
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    for (const auto& c : cases)
    {
        HINSTANCE library = AfxLoadLibrary(InstalledFile(c.library).c_str());
        ASSERT_NE(nullptr, library) << c.library;
        EditorViewOptions options = Zoom(1.5f);
        LOGFONTA font;
        CScreenEntity::BuildPanelFont(Description(0x22, 20, 8, 16, 0), &options, 1, 2, &font);
        EXPECT_EQ(c.height, font.lfHeight) << c.library;
        EXPECT_EQ(c.width, font.lfWidth) << c.library;
        // Each library is unloaded before the next one is loaded, because the loaded library's
        // window decides the series and only one can stand for it at a time.
        AfxFreeLibrary(library);
    }
}

TEST(PanelFontTest, FixedSettingsWeightFaceAndCell)
{
    LOGFONTA font;
    PanelFontDescription bold = Description(0x12, 8, 8, 16, 2);
    // The face name field holds 32 characters with the closing zero, so a longer name has to be
    // cut to 31 and still be terminated.
    bold.face = "A face name far longer than thirty-one characters";
    SIZE cell = {-1, -1};
    EditorViewOptions options = Zoom(2.0f);
    // With zoom 2 the width is 8 × 2 × 1 = 16. The height magnification of 0 counts as one half,
    // which gives 16 × 2 × 0.5 = 16.
    CScreenEntity::BuildPanelFontCell(bold, &options, 1, 0, 0, &font, &cell);
    EXPECT_EQ(FW_BOLD, font.lfWeight);
    EXPECT_EQ(SHIFTJIS_CHARSET, font.lfCharSet);
    EXPECT_EQ(OUT_CHARACTER_PRECIS, font.lfOutPrecision);
    EXPECT_EQ(DRAFT_QUALITY, font.lfQuality);
    EXPECT_EQ(FIXED_PITCH, font.lfPitchAndFamily);
    EXPECT_EQ(31u, std::strlen(font.lfFaceName));
    EXPECT_EQ(16, cell.cx);
    EXPECT_EQ(16, cell.cy) << "16 x 2 x one half";

    SIZE untouched = {-1, -1};
    CScreenEntity::BuildPanelFontCell(Description(0x32, 12, 8, 16, 0), &options, 1, 1, 8, &font, &untouched);
    EXPECT_EQ(-1, untouched.cx) << "mode 8 asks for the font alone";
    EXPECT_EQ(FW_NORMAL, font.lfWeight);

    float zoom = 2.0f;
    // The same description has a fixed size of 24 by 12 in the other builders. Here the code and
    // cell are ignored: 16 × 2 × 2 = 64 high and 8 × 2 × 1 = 16 wide.
    CScreenEntity::BuildFontFromEntry(Description(0x32, 12, 8, 16, 0), &zoom, 1, 2, &font);
    EXPECT_EQ(64, font.lfHeight) << "an entry has no fixed cell";
    EXPECT_EQ(16, font.lfWidth);
}

// Sets up what message drawing looks up through the slot table: a font manager, a line splitter
// and four messages. The order of the members matters, since the hub and the messages take their
// table from m_process, which must be built before them and destroyed after them.
class MessageTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        std::string path = InstalledFile("Seva\\SevaFontManager.dll");
        m_fontManager = AfxLoadLibrary(path.c_str());
        ASSERT_NE(nullptr, m_fontManager) << path;
        ASSERT_NE(nullptr, GetSlotWindow(SLOT_FONT_MANAGER));
        // The messages cover one line, two lines, a font of the message's own, and a panel font
        // number the font manager does not have.
        m_messages.AddMessage(1, "WWW", kPanelFont, kRed);
        m_messages.AddMessage(2, "WWW\r\nWWW", kPanelFont, kRed);
        m_messages.AddMessageWithFont(3, "WWW", kRed, OwnFont());
        m_messages.AddMessage(4, "WWW", kMissingFont, kRed);
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp stopped at a failed assertion, so the library may not have
        // been loaded.
        if (m_fontManager != nullptr)
            AfxFreeLibrary(m_fontManager);
    }

    // Draws one message into a box with margins of 10 at the sides and returns the area that was
    // painted. The canvas ends with the call, so what the tests ask about colour and restored
    // state is kept in members, and these describe the latest call only.
    CRect DrawAligned(int32_t message, int alignment, COLORREF colour = RGB(0, 0, 0), BOOL firstLine = FALSE,
                      int* answer = nullptr)
    {
        Canvas canvas(200, 80);
        EditorViewOptions options;
        RECT box = {10, 5, 190, 75};
        int result = CScreenEntity::DrawMessageTextAligned(&canvas.dc, message, &box, &options, 1, 1,
                                                           PanelFontRequest::kMessageTexts, colour, alignment,
                                                           firstLine);
        if (answer != nullptr)
            *answer = result;
        m_sawRed = canvas.Contains(kRed);
        m_restored = canvas.Restored();
        return canvas.Ink();
    }

    SlotTableProcess m_process;
    LineSplittingHub m_hub{m_process.Table()};
    MessageManagerDouble m_messages{m_process.Table()};
    HINSTANCE m_fontManager = nullptr;
    bool m_sawRed = false;
    bool m_restored = false;
};

TEST_F(MessageTextTest, PanelFontLinesFollowTheAlignmentAndAnOwnFontStartsLeft)
{
    int answer = 0;
    CRect left = DrawAligned(1, 0, RGB(0, 0, 0), FALSE, &answer);
    EXPECT_EQ(1, answer);
    EXPECT_TRUE(m_restored);
    ASSERT_FALSE(left.IsRectEmpty());
    // The three pixels of tolerance here and below are for the glyphs, whose ink need not begin or
    // end exactly at the edge of their cells.
    EXPECT_LE(std::abs(left.left - 10), 3);

    CRect right = DrawAligned(1, 2);
    EXPECT_LE(std::abs(right.right - 190), 3) << "against the right edge";
    CRect centred = DrawAligned(1, 1);
    EXPECT_LE(std::abs((centred.left + centred.right) / 2 - 100), 3) << "centred";

    CRect own = DrawAligned(3, 2);
    ASSERT_FALSE(own.IsRectEmpty());
    EXPECT_LE(std::abs(own.left - 10), 3) << "a message with its own font ignores the alignment";
}

TEST_F(MessageTextTest, LinesColoursAndAMissingPanelFont)
{
    CRect one = DrawAligned(1, 0);
    CRect two = DrawAligned(2, 0);
    EXPECT_GE(two.Height(), one.Height() + 10) << "the second line below the first";
    CRect cut = DrawAligned(2, 0, RGB(0, 0, 0), TRUE);
    EXPECT_EQ(one.Height(), cut.Height()) << "the first line only";

    DrawAligned(1, 0, kMessageColour);
    EXPECT_TRUE(m_sawRed) << "0xC8D0D4 draws in the message's own colour";
    DrawAligned(1, 0, kBlue);
    EXPECT_FALSE(m_sawRed);

    // Starts at 1 so that the 0 expected below has to come from the call.
    int answer = 1;
    DrawAligned(4, 0, RGB(0, 0, 0), FALSE, &answer);
    EXPECT_EQ(0, answer) << "the font manager does not know the font";
}

TEST_F(MessageTextTest, TextAtAPointTakesTheOverrideColourUnlessItIsMinusOne)
{
    // The message's own red appears only if the colour argument is the marker and no override is
    // given. In the last case the override wins over the marker.
    const struct
    {
        COLORREF colour;
        COLORREF override;
        bool red;
    } cases[] = {{kMessageColour, kNoOverride, true}, {kBlue, kNoOverride, false}, {kMessageColour, kBlue, false}};
    for (const auto& c : cases)
    {
        Canvas canvas(200, 60);
        POINT at = {20, 10};
        EXPECT_EQ(1, CScreenEntity::DrawMessageText(&canvas.dc, 1, &at, c.colour, FALSE, c.override));
        EXPECT_EQ(c.red, canvas.Contains(kRed)) << std::hex << c.colour << " " << c.override;
        // A blank canvas would also contain no red, so the cases that expect none need proof that
        // text was drawn.
        EXPECT_FALSE(canvas.Ink().IsRectEmpty());
        EXPECT_TRUE(canvas.Restored());
    }
}

TEST_F(MessageTextTest, DrawingLeavesNoGdiObjectBehind)
{
    // One drawing is made before counting, so objects that are created on first use and then kept
    // are already in the first count.
    DrawAligned(1, 1);
    int before = GdiObjects();
    // Goes through the different ways of a call: one and two lines in a panel font, the message's
    // own font, a font that is not found, and 77, a message that was never added.
    for (int32_t message : {1, 2, 3, 4, 77})
        DrawAligned(message, 1);
    Canvas canvas(60, 60);
    POINT at = {0, 0};
    CScreenEntity::DrawMessageText(&canvas.dc, 3, &at, kRed, TRUE, kNoOverride);
    CScreenEntity::DrawMessageText(&canvas.dc, 77, &at, kRed, TRUE, kNoOverride);
    EXPECT_EQ(before, GdiObjects()) << "fonts are created and deleted inside each call";
}

class VerticalTextTest : public MessageTextTest
{
protected:
    // The columns are to end at x = 150, with a gap of 6 between them. The width of one character
    // is measured in the same font and kept, so the tests can tell one column from two.
    CRect DrawVertical(const char* text, int offsetFlag)
    {
        Canvas canvas(200, 120);
        LOGFONTA logFont = OwnFont().m_LogFont;
        CFont font;
        font.CreateFontIndirect(&logFont);
        canvas.dc.SelectObject(&font);
        m_width = canvas.dc.GetTextExtent("A", 1).cx;
        CScreenEntity::DrawVerticalText(&canvas.dc, 5, 150, text, 2, 6, 1252, offsetFlag);
        // The font is destroyed before the canvas, and GDI objects should not be deleted while
        // selected, so the original font goes back first.
        canvas.dc.SelectObject(canvas.originalFont);
        return canvas.Ink();
    }
    int m_width = 0;
};

TEST_F(VerticalTextTest, EachLineIsAColumnEndingAtTheRightEdgeTheNextToItsLeft)
{
    CRect column = DrawVertical("AB", 0);
    ASSERT_FALSE(column.IsRectEmpty());
    EXPECT_LE(column.right, 150);
    EXPECT_LE(column.Width(), m_width) << "one column";
    CRect single = DrawVertical("A", 0);
    EXPECT_GT(column.Height(), single.Height() + 8) << "B below A";

    CRect columns = DrawVertical("A\r\nB", 0);
    EXPECT_GT(columns.Width(), m_width + 6) << "the second column left of the first by the width and spacing";
    EXPECT_LE(columns.right, 150);

    CRect shifted = DrawVertical("AB", 1);
    EXPECT_EQ(column.right + 2, shifted.right) << "the offset flag moves the columns 2 to the right";
}

TEST(TrailingOverhangTest, AnItalicTrueTypeCharacterReachesPastItsAdvance)
{
    Canvas canvas(20, 20);
    LOGFONTA logFont = {};
    logFont.lfHeight = 48;
    logFont.lfItalic = TRUE;
    logFont.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    std::strcpy(logFont.lfFaceName, "Times New Roman");
    CFont font;
    font.CreateFontIndirect(&logFont);
    canvas.dc.SelectObject(&font);
    TEXTMETRICA metrics = {};
    canvas.dc.GetTextMetrics(&metrics);
    ABC widths = {};
    // A negative C width means that the glyph's ink reaches past its advance. Not every machine
    // has such a font, so the test is skipped where the case cannot arise.
    if ((metrics.tmPitchAndFamily & TMPF_TRUETYPE) == 0 || !GetCharABCWidthsA(canvas.dc, 'f', 'f', &widths) ||
        widths.abcC >= 0)
    {
        canvas.dc.SelectObject(canvas.originalFont);
        GTEST_SKIP() << "no italic TrueType font with a negative C width here";
    }
    int height = 0;
    int overhang = -1;
    // The last character of the text decides the result, here the f. A C width of -5 would give an
    // overhang of 6. Starting from 0 and -1 shows that both results are written.
    EXPECT_EQ(1, CScreenEntity::MeasureTrailingOverhang(canvas.dc, &height, &overhang, "af", 2, -1));
    EXPECT_EQ(metrics.tmHeight, height);
    EXPECT_EQ(-widths.abcC + 1, overhang) << "the C width and one for the slant";
    CScreenEntity::MeasureTrailingOverhang(canvas.dc, &height, &overhang, "af", 0, -1);
    EXPECT_EQ(metrics.tmOverhang, overhang) << "an empty text takes the font's overhang";
    canvas.dc.SelectObject(canvas.originalFont);
}
