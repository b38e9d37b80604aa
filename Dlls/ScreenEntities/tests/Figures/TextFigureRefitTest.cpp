// The refit of a text figure to a resized frame while the core's TextAutoResize is on: the largest
// Windows font height that still fits (checked against extents measured in that font), a search that
// ends even where no exact crossing comes, the spacings that spread the text, the panel-font
// magnifications, and the fonts of a registered message written back to the message manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "CFont.h"
#include "Figures/CTextFigure.h"
#include "Canvas.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "InstallationFolder.h"
#include "LineSplittingHub.h"
#include "MessageManagerDouble.h"
#include "Module.h"
#include "Records/Editor/EditorViewOptions.h"
#include "SlotDouble.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace TextFigureRefitTests
{
LOGFONTA Courier(int height)
{
    LOGFONTA font = {};
    font.lfHeight = height;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = ANSI_CHARSET;
    std::strcpy(font.lfFaceName, "Courier New");
    return font;
}

// The width (extent plus overhang) and extent height of a line in Courier New of a height.
SIZE Measure(int height, const char* line)
{
    Canvas canvas(10);
    CFont font;
    LOGFONTA logFont = Courier(-height);
    font.CreateFontIndirect(&logFont);
    HGDIOBJ previous = canvas.dc.SelectObject(&font);
    int length = static_cast<int>(std::strlen(line));
    CSize extent = canvas.dc.GetTextExtent(line, length);
    int tm = 0;
    int overhang = 0;
    CScreenEntity::MeasureTrailingOverhang(canvas.dc.GetSafeHdc(), &tm, &overhang, line, length, -1);
    canvas.dc.SelectObject(previous);
    return {extent.cx + overhang, extent.cy};
}

bool Fits(int height, const char* widest, int lines, SIZE frame)
{
    SIZE size = Measure(height, widest);
    return size.cx < frame.cx && size.cy * lines < frame.cy;
}

class TextFigureRefitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        std::string path = InstalledFile("Seva\\SevaFontManager.dll");
        m_fontManager = AfxLoadLibrary(path.c_str());
        ASSERT_NE(nullptr, m_fontManager) << path;
    }
    void TearDown() override
    {
        if (m_fontManager != nullptr)
            AfxFreeLibrary(m_fontManager);
    }
    LRESULT AnswerCore(UINT message, WPARAM id, LPARAM value)
    {
        if (message != WM_CORE_GET_VALUE || id != WSV_TEXT_AUTO_RESIZE || value == 0)
            return 0;
        *reinterpret_cast<int32_t*>(value) = m_autoResize;
        return 1;
    }
    // A frame of width x height (counted inclusively) that the figure was resized to, then drawn.
    static void ResizeAndDraw(CTextFigure& figure, int width, int height)
    {
        FigureRecord moved;
        moved.m_StartPoint = CPoint(0, 0);
        moved.m_EndPoint = CPoint(width - 1, height - 1);
        figure.UpdateFromRecord(8, &moved);
        Canvas canvas(10);
        EditorViewOptions options;
        figure.Draw(&canvas.dc, &options);
    }
    static TextFigureRecord WindowsText(const char* text)
    {
        TextFigureRecord record;
        record.m_EndPoint = CPoint(50, 20);
        record.m_FigureText = text;
        record.m_WindowsFontFlag = 1;
        record.m_TextFont.m_LogFont = Courier(-16);
        record.m_TextFont.m_CodePage = -1;
        return record;
    }

    int32_t m_autoResize = 1;
    SlotTableProcess m_process;
    LineSplittingHub m_hub{m_process.Table()};
    MessageManagerDouble m_messages{m_process.Table()};
    SlotDouble m_core{m_process.Table(), SLOT_CORE, [this](UINT message, WPARAM wParam, LPARAM lParam) {
                          return AnswerCore(message, wParam, lParam);
                      }};
    HINSTANCE m_fontManager = nullptr;
};

TEST_F(TextFigureRefitTest, AWindowsFontTakesTheLargestHeightAtWhichTheTextStillFits)
{
    const struct
    {
        const char* text;
        const char* widest;
        int lines;
        SIZE frame;
    } cases[] = {
        {"Hello", "Hello", 1, {200, 60}},
        {"Hi\r\nthere", "there", 2, {150, 70}},
        {"A", "A", 1, {400, 14}},               // the height limits it
        {"WWWWWWWW", "WWWWWWWW", 1, {10, 100}}, // even height 1 is too wide
    };
    for (const auto& c : cases)
    {
        CTextFigure figure(CREATION_LOADED, WindowsText(c.text));
        ResizeAndDraw(figure, c.frame.cx, c.frame.cy);
        const LOGFONTA& fitted = figure.RecordRef().m_TextFont.m_LogFont;
        const int height = -fitted.lfHeight;
        ASSERT_GE(height, 1) << c.text;
        EXPECT_EQ(0, fitted.lfWidth);
        if (height > 1)
        {
            EXPECT_TRUE(Fits(height, c.widest, c.lines, c.frame)) << c.text << " at " << height;
        }
        EXPECT_FALSE(Fits(height + 1, c.widest, c.lines, c.frame)) << c.text << " at " << height + 1;
        EXPECT_EQ(0, figure.IsResized());
    }
}

TEST_F(TextFigureRefitTest, TheSearchEndsWhereTheOldOneRanOnAndNeverPassesTheFrameHeight)
{
    // Three lines in a frame too low for any of them: no crossing of the height ever comes.
    CTextFigure low(CREATION_LOADED, WindowsText("a\r\nb\r\nc"));
    ResizeAndDraw(low, 30000, 3);
    EXPECT_EQ(-1, low.RecordRef().m_TextFont.m_LogFont.lfHeight);

    CTextFigure wide(CREATION_LOADED, WindowsText("x"));
    ResizeAndDraw(wide, 30000, 20);
    EXPECT_GE(20, -wide.RecordRef().m_TextFont.m_LogFont.lfHeight);
    EXPECT_LE(1, -wide.RecordRef().m_TextFont.m_LogFont.lfHeight);
}

TEST_F(TextFigureRefitTest, SpacingsSpreadTheTextAndStayWithinTheirLimits)
{
    const struct
    {
        const char* text;
        SIZE frame;
        int characterSpacing;
        int lineSpacing; // -1: (H - n x cy) / (n - 1) in the fitted font
    } cases[] = {
        {"A", {150, 30}, 100, 0},         // one character counts one gap; above 100 is stored as 100
        {"A", {400, 30}, 100, 0},         // no line limits the own text below 200: 100
        {"A\r\n", {400, 60}, 0, -1},      // an empty line leaves no room between characters
        {"AB\r\nCD", {60, 400}, -2, 100}, // lines far apart: at most 100
    };
    for (const auto& c : cases)
    {
        CTextFigure figure(CREATION_LOADED, WindowsText(c.text));
        ResizeAndDraw(figure, c.frame.cx, c.frame.cy);
        const FontRecord& font = figure.RecordRef().m_TextFont;
        if (c.characterSpacing >= 0)
            EXPECT_EQ(c.characterSpacing, font.m_CharacterSpacing) << c.text;
        else
            EXPECT_EQ(c.frame.cx - std::max(Measure(-font.m_LogFont.lfHeight, "AB").cx,
                                            Measure(-font.m_LogFont.lfHeight, "CD").cx),
                      font.m_CharacterSpacing)
                << c.text << ": the line with the least room";
        if (c.lineSpacing >= 0)
            EXPECT_EQ(c.lineSpacing, font.m_LineSpacing) << c.text;
        else
        {
            const int cy = Measure(-font.m_LogFont.lfHeight, "A").cy;
            EXPECT_EQ(std::min<int>(100, c.frame.cy - 2 * cy), font.m_LineSpacing) << c.text;
        }
    }
}

TEST_F(TextFigureRefitTest, WithTextAutoResizeOffOnlyTheFrameChanges)
{
    m_autoResize = 0;
    CTextFigure figure(CREATION_LOADED, WindowsText("Hello"));
    ResizeAndDraw(figure, 300, 90);
    EXPECT_EQ(-16, figure.RecordRef().m_TextFont.m_LogFont.lfHeight);
    EXPECT_EQ(0, figure.RecordRef().m_TextFont.m_CharacterSpacing);
    EXPECT_EQ(CPoint(299, 89), figure.RecordRef().m_EndPoint);
    EXPECT_EQ(0, figure.IsResized());
}

TEST_F(TextFigureRefitTest, APanelFontTakesTheMagnificationsThatFitTheFrame)
{
    TextFigureRecord record;
    record.m_FigureText = "AB";
    record.m_PanelFontNumber = 1;
    CTextFigure figure(CREATION_LOADED, record);
    ResizeAndDraw(figure, 100, 70);
    int expectedX = -1;
    int expectedY = -1;
    CScreenEntity::FitTextMagnification(&expectedX, &expectedY, 1, 100, 70, "AB", 8, FALSE);
    EXPECT_EQ(expectedX, figure.RecordRef().m_WidthMagnification);
    EXPECT_EQ(expectedY, figure.RecordRef().m_HeightMagnification);
    EXPECT_GT(figure.RecordRef().m_WidthMagnification, 1);
    EXPECT_LE(figure.RecordRef().m_WidthMagnification, 8);
}

TEST_F(TextFigureRefitTest, AMessageWithItsOwnFontIsRefittedInTheMessageManager)
{
    const struct
    {
        const char* text;
        SIZE frame;
        int characterSpacing;
    } cases[] = {
        {"A", {400, 30}, 0},   // no line limits a message's spacing below 200: none
        {"A", {150, 30}, 100}, // limited, and above 100 stored as 100
    };
    int32_t number = 30;
    for (const auto& c : cases)
    {
        MessageFont own;
        own.m_LogFont = Courier(-16);
        own.m_CodePage = -1;
        m_messages.AddMessageWithFont(number, c.text, 0, own);
        TextFigureRecord record;
        record.m_MessageFlag = 1;
        record.m_MessageNumber = number;
        CTextFigure figure(CREATION_LOADED, record);
        const int importsBefore = m_messages.Imports();
        ResizeAndDraw(figure, c.frame.cx, c.frame.cy);
        EXPECT_EQ(importsBefore + 1, m_messages.Imports()) << c.text;
        const TextFontRecord* stored = m_messages.Message(number);
        ASSERT_NE(nullptr, stored);
        ASSERT_NE(nullptr, stored->m_OwnFont);
        EXPECT_LT(stored->m_OwnFont->m_LogFont.lfHeight, 0);
        EXPECT_NE(-16, stored->m_OwnFont->m_LogFont.lfHeight) << c.text;
        EXPECT_EQ(c.characterSpacing, stored->m_OwnFont->m_CharacterSpacing) << c.frame.cx;
        EXPECT_EQ(TEXT_ITEM_CHANGED, stored->m_EditState) << c.text;
        ++number;
    }
}
} // namespace TextFigureRefitTests
