/*
 * Checks the page layout of the printer output device on a page in memory that records each text,
 * label, line and picture with its position. A test adjusts m_project and m_settings, calls
 * Begin() to build a device and open its document, prints, and reads the recorded items back.
 * Three recording windows supply the texts, panel size, label width and project settings that the
 * device asks for. Most expected positions are worked out from the device's own line height and
 * character width, so they don't depend on the metrics of the font in use.
 */
#include <gtest/gtest.h>

#include <mbctype.h>

#include <algorithm>
#include <memory>

#include "CPrinterOutputDevice.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "EndsWithLeadByte.h"
#include "MemoryPageSurface.h"
#include "RecordingWindow.h"
#include "Records/Print/PrintSettings.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
using Item = MemoryPageSurface::Item;

// The project a report is printed for: an 800 x 600 panel, its orientation, the project manager's
// answer to the settings request and the project database's answer for the label column width.
struct Project
{
    int32_t panelWidth = 800;
    int32_t panelHeight = 600;
    uint32_t orientation = 0;
    // Set to 0, it makes BeginDocument fail after the document has been started.
    LRESULT settingsAnswer = 1;
    LRESULT labelWidthAnswer = 1;
    int32_t labelWidth = 20;
};

class PrinterOutputDeviceTest : public ::testing::Test
{
protected:
    PrinterOutputDeviceTest()
        : m_strings(
              [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  // Text 15001 is the pattern of the page header and takes the project name,
                  // giving "Project Demo". Other numbers get a plain label.
                  if (message != WM_STR_GET_PRINT_TEXT)
                      return 0;
                  *reinterpret_cast<CString*>(lParam) =
                      wParam == 15001 ? CString("Project %s") : CString("Label");
                  return 1;
              }),
          m_database(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message == WM_PDB_GET_SCREEN_SIZE)
                  {
                      reinterpret_cast<int32_t*>(lParam)[0] = m_project.panelWidth;
                      reinterpret_cast<int32_t*>(lParam)[1] = m_project.panelHeight;
                      return 1;
                  }
                  if (message == WM_PDB_GET_LABEL_COLUMN_WIDTH)
                  {
                      *reinterpret_cast<int32_t*>(lParam) = m_project.labelWidth;
                      // The width is written even when the answer is 0, so a test can show that
                      // the device goes by the answer and not by the number left behind.
                      return m_project.labelWidthAnswer;
                  }
                  return 0;
              }),
          m_manager(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message == WM_PM_GET_PROJECT_SETTINGS)
                  {
                      reinterpret_cast<ProjectSettings*>(lParam)->m_Orientation = m_project.orientation;
                      return m_project.settingsAnswer;
                  }
                  if (message == WM_PM_GET_PROJECT_NAME)
                      *reinterpret_cast<CString*>(lParam) = "Demo";
                  return 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_strings.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_manager.Handle());
        // This height is unscaled. BeginDocument replaces it in m_settings with the scaled one, so
        // a test that begins more than once must set it again or the scale is applied twice.
        m_settings.m_ReportFont.lfHeight = 10;
        lstrcpyA(m_settings.m_ReportFont.lfFaceName, "Arial");
    }

    // A device on a memory page; BeginDocument's answer.
    int Begin()
    {
        // The device takes ownership of the surface, and m_surface is only a way to look into it.
        // It is valid as long as m_device lives, and each Begin() replaces both.
        auto surface = std::make_unique<MemoryPageSurface>(MemoryPageSurface::Page());
        m_surface = surface.get();
        m_device = std::make_unique<CPrinterOutputDevice>(std::move(surface));
        return m_device->BeginDocument(&m_settings);
    }
    // Keeps the order of drawing, so an index into the result is the position among items of that
    // kind.
    std::vector<Item> ItemsOf(const std::string& kind) const
    {
        std::vector<Item> items;
        for (const Item& item : m_surface->Items())
            if (item.kind == kind)
                items.push_back(item);
        return items;
    }
    // The texts drawn in the value column, in order.
    std::vector<std::string> ValueTexts() const
    {
        std::vector<std::string> texts;
        // Values start one character to the right of the label column. The x position is what
        // tells them from the header and from text lines at other columns.
        const int x =
            m_device->LeftMargin() + m_device->AverageCharWidth() * (m_device->LabelColumnWidth() + 1);
        for (const Item& item : ItemsOf("text"))
            if (item.x == x)
                texts.push_back(item.text);
        return texts;
    }
    int LineY(int line) const { return m_device->LineHeight() * line; }
    // The characters left for a value after the label column and the one-character gap. One more
    // than this forces a continuation row.
    int ValueWidth() const { return m_device->CharactersPerLine() - m_device->LabelColumnWidth() - 1; }

    SlotTableProcess m_process;
    RecordingWindow m_strings;
    RecordingWindow m_database;
    RecordingWindow m_manager;
    Project m_project;
    PrintSettings m_settings;
    MemoryPageSurface* m_surface = nullptr;
    std::unique_ptr<CPrinterOutputDevice> m_device;
};

TEST_F(PrinterOutputDeviceTest, FirstPageStartsWithTheHeaderAndTheLastEndsWithItsFooter)
{
    ASSERT_EQ(Begin(), 1);
    // The panel is 800 wide, so the scale is 1880 / (4 x 800) = 0.5875. The font height follows as
    // 10 x 0.5875 x 3 = 17.6, cut to 17.
    EXPECT_FLOAT_EQ(m_device->Scale(), 1880.0f / 3200.0f); // a quarter of the printable width per panel width
    EXPECT_EQ(m_settings.m_ReportFont.lfHeight, 17);       // 10 x scale x 3, written back
    EXPECT_EQ(m_device->GetFontHeight(), 17);
    EXPECT_EQ(m_device->CurrentLine(), 4);
    const std::vector<Item> texts = ItemsOf("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].y, LineY(1));
    // A search limited to position 0 tests for a prefix. The rest of the header varies, but its
    // length must fill the line exactly.
    EXPECT_EQ(texts[0].text.rfind("Project Demo ", 0), 0u);
    EXPECT_EQ(static_cast<int>(texts[0].text.size()), m_device->CharactersPerLine());

    m_device->NewPage(); // nothing printed since the header: no empty page
    m_device->EndDocument();
    EXPECT_EQ(m_surface->Pages(), 1);
    const Item footer = ItemsOf("text").back();
    EXPECT_EQ(footer.y, LineY(m_device->LinesPerPage() + 2));
    // The footer text starts 13 characters before the end of the line. "Page No. " takes 9 of
    // them, which leaves four places for the number.
    EXPECT_EQ(footer.text, std::string(m_device->CharactersPerLine() - 13, ' ') + "Page No. 1");
}

TEST_F(PrinterOutputDeviceTest, FooterCarriesThePageNumberOfEachPage)
{
    ASSERT_EQ(Begin(), 1);
    // Each round prints a row before it asks for a new page, since a page with nothing but its
    // header would not be ended. Two rounds and the last row make three pages.
    for (int page = 0; page < 2; ++page)
    {
        m_device->PrintTextLine("row", 0);
        m_device->NewPage();
    }
    m_device->PrintTextLine("row", 0);
    m_device->EndDocument();
    EXPECT_EQ(m_surface->Pages(), 3);
    EXPECT_EQ(ItemsOf("text").back().text.substr(m_device->CharactersPerLine() - 13), "Page No. 3");
}

// The caller's font is for the value's first row only: what continues below, cut off at the width or
// after a line break, is in the report font, like any continuation row.
TEST_F(PrinterOutputDeviceTest, FontRowContinuesInTheReportFont)
{
    ASSERT_EQ(Begin(), 1);
    const int width = ValueWidth();
    LOGFONTA font = {};
    font.lfHeight = 40;
    lstrcpyA(font.lfFaceName, "Arial");
    m_device->PrintTextIdValue(1, "plain", 0);
    m_device->PrintTextIdValueInFont(1, "first\r\nsecond", font, 0);
    // One character more than the value column holds, so the "z" has to go to a second row.
    m_device->PrintTextIdValueInFont(1, CString('w', width) + "z", font, 0);
    const std::vector<Item> texts = ItemsOf("text");
    ASSERT_EQ(texts.size(), 6u); // the header and five value rows
    const int reportHeight = texts[1].fontHeight;
    EXPECT_EQ(reportHeight, m_device->LineHeight());
    const struct
    {
        std::string text;
        bool special;
    } expected[] = {{"first", true}, {"second", false}, {std::string(width, 'w'), true}, {"z", false}};
    for (int i = 0; i < 4; ++i)
    {
        // Skips the header and the "plain" row, whose height serves as the measure for the report
        // font.
        const Item& item = texts[2 + i];
        EXPECT_EQ(item.text, expected[i].text);
        if (expected[i].special)
            EXPECT_NEAR(item.fontHeight, 40, 2) << item.text; // the cell height of a 40-unit font
        else
            EXPECT_EQ(item.fontHeight, reportHeight) << item.text;
    }
}

// A value that fills the column exactly takes one row and leaves no empty one behind. The four
// values take 1 + 2 + 2 + 2 = 7 rows, and a carriage return without a line feed breaks the line as
// well.
TEST_F(PrinterOutputDeviceTest, LongValuesContinueInTheValueColumnAndLineBreaksStartNewLines)
{
    ASSERT_EQ(Begin(), 1);
    const int width = ValueWidth();
    m_device->PrintLabelValue("A", CString('x', width), 0);
    m_device->PrintLabelValue("B", CString('y', width + 1), 0);
    m_device->PrintLabelValue("C", "first\r\nsecond", 0);
    m_device->PrintLabelValue("D", "lone\rcr", 0);
    EXPECT_EQ(ValueTexts(), (std::vector<std::string>{std::string(width, 'x'), std::string(width, 'y'), "y",
                                                      "first", "second", "lone", "cr"}));
    EXPECT_EQ(m_device->CurrentLine(), 4 + 7);
    const std::vector<Item> labels = ItemsOf("label");
    ASSERT_EQ(labels.size(), 4u); // continuation lines carry no label
    EXPECT_EQ(labels[1].y, LineY(6));
    EXPECT_EQ(labels[2].y, LineY(8));
}

// Carriage returns anywhere in a value: each ends a line, only a line feed right after one is dropped,
// and no character of the value is lost.
TEST_F(PrinterOutputDeviceTest, CarriageReturnsAnywhereInAValueLoseNoCharacter)
{
    // In "a\r\r\nb" the first return ends "a", and the second ends an empty line and takes the
    // line feed with it, which gives three lines. A line feed without a return before it is no
    // break and stays in the text, as the last case shows.
    const struct
    {
        const char* value;
        std::vector<std::string> lines;
    } cases[] = {
        {"end\r", {"end", ""}},
        {"\rstart", {"", "start"}},
        {"\r", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"x\ry", {"x", "y"}},
        {"a\nb", {"a\nb"}},
    };
    for (const auto& c : cases)
    {
        m_settings.m_ReportFont.lfHeight = 10; // each begin writes the scaled font back
        ASSERT_EQ(Begin(), 1);
        const int before = m_device->CurrentLine();
        m_device->PrintLabelValue("A", c.value, 0);
        std::vector<std::string> printed = ValueTexts();
        // The line count includes the empty lines. They are checked here because the comparison of
        // texts below leaves them out.
        EXPECT_EQ(m_device->CurrentLine() - before, static_cast<int>(c.lines.size())) << c.value;
        std::vector<std::string> expected;
        for (const std::string& line : c.lines)
            if (!line.empty())
                expected.push_back(line);
        // Empty texts are removed on both sides, so it makes no difference whether the device
        // draws an empty row or just moves on.
        printed.erase(std::remove(printed.begin(), printed.end(), std::string()), printed.end());
        EXPECT_EQ(printed, expected) << c.value;
    }
}

TEST_F(PrinterOutputDeviceTest, AVeryLongValueRunsOverPagesWithoutLosingAByte)
{
    ASSERT_EQ(Begin(), 1);
    const int length = 200000;
    m_device->PrintLabelValue("A", CString('v', length), 0);
    size_t printed = 0;
    for (const std::string& text : ValueTexts())
        printed += text.size();
    EXPECT_EQ(printed, static_cast<size_t>(length));
    // Both divisions round up, so that a part-filled row or page counts as one. With a width of
    // 60, for example, 200000 characters would need 3334 rows.
    const int lines = (length + ValueWidth() - 1) / ValueWidth();
    const int rowsPerPage = m_device->LinesPerPage() - 4; // below the header and its two empty lines
    EXPECT_EQ(m_device->PageNumber(), (lines + rowsPerPage - 1) / rowsPerPage);
}

TEST_F(PrinterOutputDeviceTest, TextLinesLongerThanTheLineContinueInTheValueColumn)
{
    ASSERT_EQ(Begin(), 1);
    // The indent of 2 is taken off the line, so three of the z characters don't fit and go to the
    // next row.
    const int width = m_device->CharactersPerLine() - 2;
    m_device->PrintTextLine(CString('z', width + 3) + "\r\nnext", 2);
    const std::vector<Item> texts = ItemsOf("text");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1].text, std::string(width, 'z'));
    EXPECT_EQ(texts[1].x, m_device->LeftMargin() + m_device->AverageCharWidth() * 2);
    EXPECT_EQ(texts[2].text, "zzz");
    EXPECT_EQ(texts[3].text, "next");
    EXPECT_EQ(texts[3].x, m_device->LeftMargin());
    EXPECT_EQ(texts[3].y, LineY(7));
}

TEST_F(PrinterOutputDeviceTest, CutsNeverSplitADoubleByteCharacter)
{
    // In code page 932 the byte 82 can be the first or the second half of a character, so looking
    // at the last byte alone is not enough. The run of such bytes has to be counted: two form a
    // whole character, and three leave one half open at the end.
    _setmbcp(932);
    const struct
    {
        const char* text;
        int length;
        int expected;
    } cases[] = {
        {"ab\x82", 3, 1},        // a lead byte without its trail
        {"a\x82\xa0", 3, 0},     // a whole character
        {"a\x82\x82", 3, 0},     // two lead-class bytes after an ordinary one
        {"a\x82\x82\x82", 4, 1}, // three
        {"", 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EndsWithLeadByte(c.text, c.length), c.expected) << c.length;

    ASSERT_EQ(Begin(), 1);
    const int width = ValueWidth();
    // The double-byte character starts in the last place of the column, so a cut at the full width
    // would go through its middle. The first row must end one place early and the character move
    // down whole.
    CString value('a', width - 1);
    value += "\x82\xa0tail";
    m_device->PrintLabelValue("A", value, 0);
    // The code page holds for the whole process, so it is put back once the value has been
    // printed.
    _setmbcp(_MB_CP_ANSI);
    const std::vector<std::string> texts = ValueTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], std::string(width - 1, 'a'));
    EXPECT_EQ(texts[1], "\x82\xa0tail");
}

TEST_F(PrinterOutputDeviceTest, LabelColumnWidthFollowsTheProjectDatabase)
{
    const struct
    {
        LRESULT answer;
        int32_t width;
        // A refused request gives 30, whatever number came with it. An accepted width of zero or
        // less gives 15, and a positive one such as 24 is used as it is.
        int expected;
    } cases[] = {{0, 40, 30}, {1, 0, 15}, {1, -5, 15}, {1, 24, 24}};
    for (const auto& c : cases)
    {
        m_project.labelWidthAnswer = c.answer;
        m_project.labelWidth = c.width;
        ASSERT_EQ(Begin(), 1);
        EXPECT_EQ(m_device->LabelColumnWidth(), c.expected) << c.answer << " " << c.width;
    }
}

TEST_F(PrinterOutputDeviceTest, AnOpenTableIsClosedAtThePageBottomAndOpenedOnTheNextPage)
{
    ASSERT_EQ(Begin(), 1);
    m_device->BeginTable();
    // The first page holds LinesPerPage() - 4 rows below the header, so the extra row opens the
    // table again on page 2.
    const int rows = m_device->LinesPerPage() - 4 + 1; // one row more than the first page holds
    for (int i = 0; i < rows; ++i)
        m_device->PrintLabelValue("L", "v", 0);
    m_device->EndTable();
    const int separatorX =
        m_device->LeftMargin() + m_device->AverageCharWidth() * m_device->LabelColumnWidth();
    std::vector<Item> separators;
    // The line between labels and values is the one with both ends at this x position. The filter
    // leaves out the horizontal rules and the outer edges.
    for (const Item& line : ItemsOf("line"))
        if (line.x == separatorX && line.x2 == separatorX)
            separators.push_back(line);
    ASSERT_EQ(separators.size(), 2u);
    EXPECT_EQ(separators[0].page, 1);
    EXPECT_EQ(separators[0].y, LineY(5));
    EXPECT_EQ(separators[0].y2, LineY(m_device->LinesPerPage() + 1));
    EXPECT_EQ(separators[1].page, 2);
    EXPECT_EQ(separators[1].y, LineY(4));
    // The second page carries a single row, so its part of the separator runs over one line, from
    // 4 to 5.
    EXPECT_EQ(separators[1].y2, LineY(5));
}

TEST_F(PrinterOutputDeviceTest, DoubleRulesDrawTheirSecondLineBelowOrAbove)
{
    ASSERT_EQ(Begin(), 1);
    m_device->DrawRule(1);
    m_device->DrawRule(2);
    m_device->DrawRule(3);
    const std::vector<Item> lines = ItemsOf("line");
    // Kind 1 draws one line, and kinds 2 and 3 draw two each. The second line of a pair is the
    // later item, hence the indices 2 and 4. Drawing a rule does not move the current line, so all
    // three rules share the same y.
    ASSERT_EQ(lines.size(), 5u);
    const int y = LineY(5);
    // Rounded up in whole numbers: a line height of 17 gives (34 + 9) / 10 = 4, where 0.2 x 17 is
    // 3.4.
    const int distance = (m_device->LineHeight() * 2 + 9) / 10; // ceil(0.2 x line height)
    EXPECT_EQ(lines[0].y, y);
    EXPECT_EQ(lines[2].y, y + distance);
    EXPECT_EQ(lines[4].y, y - distance);
    // With the scale 0.5875 the right end is 1880 + 225 x 0.5875 = 2012.19, cut to 2012.
    EXPECT_EQ(lines[0].x2, static_cast<int>(1880.0f + 225 * m_device->Scale()));
}

TEST_F(PrinterOutputDeviceTest, UnknownOrientationAndPanelWithoutSizeKeepAUsableScale)
{
    // Orientation 2 is scaled by the panel width, as 0 is, and 3 by its height: 1880 / (4 x 600).
    // Where the side in question is zero, as the height is in the last case, the scale falls back
    // to 1 and no division by zero takes place.
    const struct
    {
        uint32_t orientation;
        int32_t width;
        int32_t height;
        float scale;
    } cases[] = {{2, 800, 600, 1880.0f / 3200.0f},
                 {3, 800, 600, 1880.0f / 2400.0f},
                 {0, 0, 0, 1.0f},
                 {1, 800, 0, 1.0f}};
    for (const auto& c : cases)
    {
        m_project.orientation = c.orientation;
        m_project.panelWidth = c.width;
        m_project.panelHeight = c.height;
        m_settings.m_ReportFont.lfHeight = 10;
        ASSERT_EQ(Begin(), 1);
        EXPECT_FLOAT_EQ(m_device->Scale(), c.scale) << c.orientation << " " << c.width;
        EXPECT_GT(m_device->GetFontHeight(), 0);
    }
}

// Covers three points of failure. Refused settings come after the document has started, so it must
// be aborted once. A surface that can't be created and a document that can't be started both fail
// earlier, and the latter must not be aborted.
TEST_F(PrinterOutputDeviceTest, AFailedBeginTakesTheStartedDocumentBackFromTheSpooler)
{
    m_project.settingsAnswer = 0;
    EXPECT_EQ(Begin(), 0);
    EXPECT_EQ(m_surface->Aborted(), 1);
    EXPECT_FALSE(m_surface->PageOpen());
    // The surface goes with the device, so m_surface must not be read from here on.
    m_device.reset(); // destroyed without EndDocument: nothing more to abort

    auto surface = std::make_unique<MemoryPageSurface>(MemoryPageSurface::Page());
    surface->SetCreateFails(true);
    CPrinterOutputDevice missing(std::move(surface));
    EXPECT_EQ(missing.BeginDocument(&m_settings), 0);

    // The settings are answered again, so the refused start is the one reason left for the
    // failure.
    m_project.settingsAnswer = 1;
    surface = std::make_unique<MemoryPageSurface>(MemoryPageSurface::Page());
    surface->SetStartAnswer(0);
    MemoryPageSurface* refused = surface.get();
    {
        CPrinterOutputDevice spooler(std::move(surface));
        EXPECT_EQ(spooler.BeginDocument(&m_settings), 0);
        // Read inside the block because the surface is destroyed together with the device at its
        // end.
        EXPECT_EQ(refused->Aborted(), 0);
    }
}

TEST_F(PrinterOutputDeviceTest, PicturesAreScaledAndMoveTheLineOrStartANewPage)
{
    ASSERT_EQ(Begin(), 1);
    EXPECT_EQ(m_device->DrawPicture(nullptr, 1.0f, 0), 0);
    HBITMAP bitmap = CreateBitmap(400, 200, 1, 32, nullptr);
    const int lines = m_device->DrawPicture(bitmap, 0.5f, 0);
    const std::vector<Item> pictures = ItemsOf("picture");
    ASSERT_EQ(pictures.size(), 1u);
    // Zoom and scale multiply: 400 x 200 at 0.5 is 200 x 100, and the scale of 0.5875 makes that
    // 117 x 58 after cutting off the fractions.
    const int width = static_cast<int>(200 * m_device->Scale());
    const int height = static_cast<int>(100 * m_device->Scale());
    EXPECT_EQ(pictures[0].x2, width);
    EXPECT_EQ(pictures[0].y2, height);
    EXPECT_EQ(pictures[0].y, LineY(5));
    // One line more than the whole lines that fit into the height, so that text after the picture
    // stays clear of it. With a line height of 17, 58 / 17 + 1 gives 4.
    EXPECT_EQ(lines, height / m_device->LineHeight() + 1);
    EXPECT_EQ(m_device->CurrentLine(), 4 + lines);

    // At this scale the picture is 4700 units high. It moves to a new page because the first
    // already holds a picture, and it is drawn there although it doesn't fit that page either.
    HBITMAP tall = CreateBitmap(10, 8000, 1, 32, nullptr); // taller than the page
    m_device->DrawPicture(tall, 1.0f, 0);
    EXPECT_EQ(ItemsOf("picture").back().page, 2);
    // The bitmaps remain the caller's after DrawPicture, so the test deletes them itself.
    DeleteObject(bitmap);
    DeleteObject(tall);
}
} // namespace
