// The document device against a document writer that lists its calls (same ordinals as the real one).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CDocumentOutputDevice.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "PrintContext.h"
#include "RecordingWindow.h"
#include "Records/Print/PrintSettings.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace DocumentOutputDeviceTests
{
// The trace and the device load the writer by this one name, which gives both the same loaded
// module and so the same list of calls.
const char kRecordingWriter[] = "RecordingDocumentWriter.dll";
// The call that opens a row in the expected lists built by Cells.
const char kEmptyRow[] = "32(0,0,1024,0,0)";

// The recording writer's own calls, reached the way the device reaches the library.
class WriterTrace
{
public:
    // Holds its own reference to the library, so the recorded calls outlive a device that is
    // destroyed and can still be read after it.
    WriterTrace() : m_library(LoadLibraryA(kRecordingWriter))
    {
        m_calls = reinterpret_cast<const char* (*)()>(GetProcAddress(m_library, "RecordedWriterCalls"));
        m_clear = reinterpret_cast<void (*)()>(GetProcAddress(m_library, "ClearRecordedWriterCalls"));
        m_answer = reinterpret_cast<void (*)(int, int)>(GetProcAddress(m_library, "SetRecordedWriterAnswer"));
    }
    ~WriterTrace() { FreeLibrary(m_library); }
    // A library or export that could not be found leaves a null pointer here. The other methods
    // call through these pointers without a check, so SetUp asks this first.
    bool IsLoaded() const { return m_calls && m_clear && m_answer; }
    // Splits the recorded text into one entry per line. Line breaks inside an argument are
    // recorded as the characters \r\n, so they do not split a call in two.
    std::vector<std::string> Calls() const
    {
        std::vector<std::string> calls;
        std::istringstream lines(m_calls());
        for (std::string line; std::getline(lines, line);)
            calls.push_back(line);
        return calls;
    }
    void Clear() { m_clear(); }
    // Sets what the writer function with this ordinal returns: Answer(10, 0) makes the save fail
    // and Answer(49, 0) refuses a page break.
    void Answer(int ordinal, int answer) { m_answer(ordinal, answer); }

private:
    HMODULE m_library;
    const char* (*m_calls)() = nullptr;
    void (*m_clear)() = nullptr;
    void (*m_answer)(int, int) = nullptr;
};

// Builds the sixteen calls of one two-cell row. The border value goes in four times per cell, for
// example 0 outside a table and 20 inside; the label and value parts differ just in their font
// call and text.
std::vector<std::string> Cells(const std::string& border, const std::string& labelFont,
                               const std::string& label, const std::string& valueFont,
                               const std::string& value)
{
    return {kEmptyRow,
            "53(2880,0,0,16777215," + border + "," + border + "," + border + "," + border + ",0)",
            "53(5760,0,0,16777215," + border + "," + border + "," + border + "," + border + ",0)",
            "33()",
            "18()",
            labelFont,
            "22(17408)",
            "15(\"" + label + "\")",
            "34()",
            "33()",
            "18()",
            valueFont,
            "22(17408)",
            "15(\"" + value + "\")",
            "34()",
            "35()"};
}

// Runs a real CDocumentOutputDevice against the recording writer, with three windows in place of
// the string, database and project services. The windows read the members below whenever a message
// arrives, so a test can change the panel size, orientation or settings answer between two calls
// of Begin.
class DocumentOutputDeviceTest : public ::testing::Test
{
protected:
    // The windows are built before m_panelWidth and the members after it have their values. That
    // works because the handlers merely keep the pointer to the fixture and read the members
    // later, when a message comes in.
    DocumentOutputDeviceTest()
        : m_strings(
              [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  // Text 15001 is the format of the header line; the other ids all give Label, so
                  // the tests see that a text was fetched but not which one.
                  if (message != WM_STR_GET_PRINT_TEXT)
                      return 0;
                  *reinterpret_cast<CString*>(lParam) =
                      wParam == 15001 ? CString("Project %s") : CString("Label");
                  return 1;
              }),
          m_database(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_PDB_GET_SCREEN_SIZE)
                      return 0;
                  reinterpret_cast<int32_t*>(lParam)[0] = m_panelWidth;
                  reinterpret_cast<int32_t*>(lParam)[1] = m_panelHeight;
                  return 1;
              }),
          m_manager(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message == WM_PM_GET_PROJECT_SETTINGS)
                  {
                      // The orientation is filled in even when the answer is 0, so a failed
                      // request differs from a good one in its return value alone.
                      reinterpret_cast<ProjectSettings*>(lParam)->m_Orientation = m_orientation;
                      return m_settingsAnswer;
                  }
                  if (message == WM_PM_GET_PROJECT_NAME)
                      *reinterpret_cast<CString*>(lParam) = "Demo";
                  return 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_strings.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_manager.Handle());
        // Height 10 and face Arial are the values seen in the font calls of the expected lists.
        // Tests that need another font change them before Begin.
        m_settings.m_ReportFont.lfHeight = 10;
        lstrcpyA(m_settings.m_ReportFont.lfFaceName, "Arial");
        m_settings.m_DocumentPath = "C:\\reports\\demo.rtf";
        m_settings.m_OutputKind = PRINT_OUTPUT_DOCUMENT;
    }
    void SetUp() override
    {
        // Comes before Clear, which would otherwise call through a null pointer. It stands in
        // SetUp because a fatal assertion cannot be used in a constructor.
        ASSERT_TRUE(m_trace.IsLoaded());
        m_trace.Clear();
    }

    int Begin()
    {
        // The new device is made first and the old one destroyed by the assignment. If the old
        // document was still open, its 12() is recorded before the calls of the new one.
        m_device = std::make_unique<CDocumentOutputDevice>(kRecordingWriter);
        return m_device->BeginDocument(&m_settings);
    }
    // Opens the document and forgets its calls.
    void Opened()
    {
        // On failure this leaves Opened but not the test that called it, which then runs on.
        ASSERT_EQ(Begin(), 1);
        m_trace.Clear();
    }

    // Declared before m_device and so destroyed after it: the writer library is still held when
    // the last device frees its document.
    WriterTrace m_trace;
    SlotTableProcess m_process;
    RecordingWindow m_strings;
    RecordingWindow m_database;
    RecordingWindow m_manager;
    int32_t m_panelWidth = 320;
    int32_t m_panelHeight = 240;
    uint32_t m_orientation = 0;
    LRESULT m_settingsAnswer = 1;
    PrintSettings m_settings;
    std::unique_ptr<CDocumentOutputDevice> m_device;
};

// The document opens with a header, 36(1), and a footer, 36(5), both in the report font with style
// 2. Begin returns what the settings request answered; on 0 the same calls are made, with an empty
// header text.
TEST_F(DocumentOutputDeviceTest, BeginWritesTheBoldHeaderAndTheNumberedFooter)
{
    char date[301] = "";
    // Uses the user's short date format so that the expected text follows the settings of the
    // machine running the test.
    GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, 300);
    const std::string header = "Project Demo\\r\\n" + std::string(date) + "\\r\\n";
    for (LRESULT answer : {1, 0})
    {
        // Destroys the device of the previous round before the trace is cleared; otherwise its
        // 12() would head the new list.
        m_device.reset();
        m_trace.Clear();
        m_settingsAnswer = answer;
        EXPECT_EQ(Begin(), answer);
        const std::vector<std::string> expected = {"2()",
                                                   "28()",
                                                   "36(1)",
                                                   "19()",
                                                   "13(\"Arial\",10,2,1)",
                                                   "22(290)",
                                                   "15(\"" + (answer == 1 ? header : std::string()) + "\")",
                                                   "19()",
                                                   "37()",
                                                   "36(5)",
                                                   "19()",
                                                   "13(\"Arial\",10,2,1)",
                                                   "22(2)",
                                                   "15(\"Page No :  \")",
                                                   "54(1)",
                                                   "15(\"\\r\\n\")",
                                                   "19()",
                                                   "37()",
                                                   "16()"};
        EXPECT_EQ(m_trace.Calls(), expected) << "settings answer " << answer;
    }
}

TEST_F(DocumentOutputDeviceTest, ReportFontGivesSizeFaceAndStyle)
{
    // Height 0 and an empty face fall back to 14 and Times New Roman, and a negative height is
    // kept as it is. Weight 700 exactly gives style 2 and italic adds 4, so bold italic is 6,
    // while weight 800 counts as plain.
    struct Case
    {
        LONG height;
        const char* face;
        LONG weight;
        BYTE italic;
        int size;
        const char* deviceFace;
        int style;
    } cases[] = {
        {0, "", 400, 0, 14, "Times New Roman", 0},
        {12, "Arial", 700, 1, 12, "Arial", 6},
        {12, "Arial", 800, 0, 12, "Arial", 0},
        {-16, "Courier New", 700, 0, -16, "Courier New", 2},
    };
    for (const Case& c : cases)
    {
        m_settings.m_ReportFont.lfHeight = c.height;
        m_settings.m_ReportFont.lfWeight = c.weight;
        m_settings.m_ReportFont.lfItalic = c.italic;
        lstrcpyA(m_settings.m_ReportFont.lfFaceName, c.face);
        Begin();
        EXPECT_EQ(m_device->FontSize(), c.size) << c.face;
        EXPECT_EQ(m_device->GetFontHeight(), c.size) << c.face;
        EXPECT_STREQ(m_device->FaceName(), c.deviceFace);
        EXPECT_EQ(m_device->StyleFlags(), c.style) << c.face << " " << c.weight;
    }
}

TEST_F(DocumentOutputDeviceTest, RowsAreTwoCellRowsBorderedOnlyInTableMode)
{
    Opened();
    // Column 2 puts two tabs before the label. This method passes an empty face for the value,
    // where the methods that take a text id pass the report's face.
    m_device->PrintLabelValue("Name", "v", 2);
    EXPECT_EQ(m_trace.Calls(), Cells("0", "13(\"Arial\",10,0,1)", "\t\tName", "13(\"\",10,0,1)", "v"));

    m_trace.Clear();
    // Table mode lasts until EndTable, so the next two rows both get border 20. Column -1 adds no
    // tab, the same as 0.
    m_device->BeginTable();
    m_device->PrintTextIdValue(7, "w", -1);
    EXPECT_EQ(m_trace.Calls(), Cells("20", "13(\"Arial\",10,0,1)", "Label", "13(\"Arial\",10,0,1)", "w"));

    m_trace.Clear();
    // Size 0 means the report's own size, 10. A row with a given face uses call 64, which also
    // takes the character set, 128 for SHIFTJIS_CHARSET.
    m_device->PrintTextIdValueInFace(7, "x", "MS Gothic", 0, SHIFTJIS_CHARSET);
    EXPECT_EQ(m_trace.Calls(),
              Cells("20", "13(\"Arial\",10,0,1)", "Label", "64(\"MS Gothic\",10,0,1,128)", "x"));

    m_trace.Clear();
    LOGFONTA font = {};
    // A height that must not show up: the device takes the face from this font but prints it in
    // the report's size, 10.
    font.lfHeight = 99;
    lstrcpyA(font.lfFaceName, "Courier New");
    m_device->EndTable();
    m_device->PrintTextIdValueInFont(7, "y", font, 1);
    EXPECT_EQ(m_trace.Calls(),
              Cells("0", "13(\"Arial\",10,0,1)", "\tLabel", "13(\"Courier New\",10,0,1)", "y"));
}

// Outside a table a line is a line break, a font call and the text with its tabs. Inside one it
// has to be a full row, so the same line becomes a label cell beside an empty value cell.
TEST_F(DocumentOutputDeviceTest, TextLineIsALineOutsideTablesAndARowInside)
{
    Opened();
    m_device->PrintTextLine("Text", 1);
    const std::vector<std::string> line = {"15(\"\\r\\n\")", "13(\"Arial\",10,0,1)", "15(\"\tText\")"};
    EXPECT_EQ(m_trace.Calls(), line);

    m_trace.Clear();
    m_device->BeginTable();
    m_device->PrintTextIdLine(7, 1);
    EXPECT_EQ(m_trace.Calls(), Cells("20", "13(\"Arial\",10,0,1)", "\tLabel", "13(\"Arial\",10,0,1)", ""));
}

// The device remembers whether something was written since the last page break. At the top of a
// page NewPage answers 1 without calling the writer, so two breaks in a row give one.
TEST_F(DocumentOutputDeviceTest, PageBreaksNeverLeaveAnEmptyPage)
{
    Opened();
    EXPECT_EQ(m_device->NewPage(), 1);
    EXPECT_TRUE(m_trace.Calls().empty()) << "no break at the top of the first page";

    // Even zero lines write an empty text and count as content, so the next NewPage does break.
    m_device->NewLines(0);
    EXPECT_EQ(m_trace.Calls(), std::vector<std::string>{"15(\"\")"});
    EXPECT_EQ(m_device->NewPage(), 1);
    EXPECT_EQ(m_device->NewPage(), 1);
    EXPECT_EQ(m_trace.Calls(), (std::vector<std::string>{"15(\"\")", "49(2)"}));

    m_trace.Clear();
    m_device->NewLines(2);
    // When the writer refuses the break, NewPage passes the 0 on and the device does not count
    // itself at the top of a new page.
    m_trace.Answer(49, 0);
    EXPECT_EQ(m_device->NewPage(), 0);
    EXPECT_FALSE(m_device->AtTopOfPage()) << "a refused break is tried again";
    EXPECT_EQ(m_trace.Calls(), (std::vector<std::string>{"15(\"\\r\\n\\r\\n\")", "49(2)"}));
}

TEST_F(DocumentOutputDeviceTest, PicturesGoToTheWriterAtTheirTwipSizeAndTheClipboardIsLeftAlone)
{
    // Set before the document is opened, because the scale is worked out at the beginning and not
    // for each picture.
    m_orientation = 1;
    Opened();
    HDC screen = GetDC(nullptr);
    const int dotsX = GetDeviceCaps(screen, LOGPIXELSX);
    const int dotsY = GetDeviceCaps(screen, LOGPIXELSY);
    // The screen width less two inches. Orientation 1 sets it against the panel height times four,
    // 240 * 4 = 960, which is the divisor of the scale below.
    EXPECT_EQ(m_device->PrintableWidth(), GetDeviceCaps(screen, HORZRES) - static_cast<int>(dotsX * 2.0));
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 40, 20);
    ReleaseDC(nullptr, screen);
    EXPECT_FLOAT_EQ(m_device->Scale(), static_cast<float>(m_device->PrintableWidth() / 960.0));

    // The system changes this number whenever the clipboard's content changes, so an equal number
    // at the end shows that no picture went through it.
    const DWORD clipboard = GetClipboardSequenceNumber();
    const SIZE size = {40, 20};
    const SIZE drawSize = {100, 50};
    // The draw size counts, not the bitmap's 40 by 20. At scale 1.5 and 96 dots per inch, 100
    // becomes 150 dots and 150 * 1440 / 96 = 2250 twips.
    const std::string twips = std::to_string(MulDiv(static_cast<int>(100 * m_device->Scale()), 1440, dotsX)) +
                              "," +
                              std::to_string(MulDiv(static_cast<int>(50 * m_device->Scale()), 1440, dotsY));
    // Alignments 1 and 3 add a format call, 22(1) and 22(2); 0 and 2 add none, so the picture call
    // moves up one place in the list.
    const struct
    {
        int alignment;
        const char* format;
    } cases[] = {{0, nullptr}, {1, "22(1)"}, {2, nullptr}, {3, "22(2)"}};
    for (const auto& c : cases)
    {
        m_trace.Clear();
        m_device->DrawBitmap(bitmap, nullptr, &size, &drawSize, c.alignment);
        std::vector<std::string> expected = {"19()"};
        if (c.format != nullptr)
            expected.push_back(c.format);
        expected.push_back("55(8,bitmap," + twips + ")");
        expected.push_back("15(\"\\r\\n\")");
        EXPECT_EQ(m_trace.Calls(), expected) << "alignment " << c.alignment;
    }
    EXPECT_EQ(GetClipboardSequenceNumber(), clipboard);
    BITMAP info = {};
    EXPECT_NE(GetObjectA(bitmap, sizeof(info), &info), 0) << "the caller's bitmap stays the caller's";

    m_trace.Clear();
    // Without a bitmap nothing is written, not even the 19() that starts a picture.
    m_device->DrawPicture(nullptr, 1.0f, 0);
    EXPECT_TRUE(m_trace.Calls().empty());
    // Here the size comes from the bitmap itself: 40 by 20 at factor 0.5 is 20 by 10 before the
    // scale. With alignment 0 the picture is the second call, hence index 1.
    m_device->DrawPicture(bitmap, 0.5f, 0);
    EXPECT_EQ(m_trace.Calls()[1],
              "55(8,bitmap," + std::to_string(MulDiv(static_cast<int>(20 * m_device->Scale()), 1440, dotsX)) +
                  "," + std::to_string(MulDiv(static_cast<int>(10 * m_device->Scale()), 1440, dotsY)) + ")");
    DeleteObject(bitmap);
}

TEST_F(DocumentOutputDeviceTest, APanelWithoutASizeOrAnOddOrientationKeepsAUsableScale)
{
    // Orientation 2 measures against the width and 3 against the height, as 1 does: 320 by 240
    // with orientation 3 divides by 960. A zero on the side that is needed gives scale 1 in place
    // of a division by zero.
    struct Case
    {
        int32_t width, height;
        uint32_t orientation;
        double across; // 0: scale 1
    } cases[] = {{320, 240, 2, 320}, {320, 0, 1, 0}, {0, 240, 0, 0}, {320, 240, 3, 240}};
    for (const Case& c : cases)
    {
        m_panelWidth = c.width;
        m_panelHeight = c.height;
        m_orientation = c.orientation;
        Begin();
        const float expected =
            c.across == 0 ? 1.0f : static_cast<float>(m_device->PrintableWidth() / (c.across * 4.0));
        EXPECT_FLOAT_EQ(m_device->Scale(), expected)
            << c.width << "x" << c.height << " orientation " << c.orientation;
    }
    // The last case left a usable size of 320 by 240 behind, so scale 1 comes from the absent
    // database and not from the size.
    m_process.Table().RegisterSlot(SLOT_PROJECT_DB, nullptr);
    Begin();
    EXPECT_FLOAT_EQ(m_device->Scale(), 1.0f) << "no project database: nothing read from an unset panel size";
}

TEST_F(DocumentOutputDeviceTest, EndSavesAndAnswersWhetherTheSaveWorked)
{
    Opened();
    EXPECT_EQ(m_device->EndDocument(), 1);
    EXPECT_EQ(m_trace.Calls(), (std::vector<std::string>{"10(\"C:\\reports\\demo.rtf\")", "12()"}));

    Opened();
    // A failed save changes the answer to 0 but not the order of calls: the document is still
    // freed with 12(). Destroying the device afterwards must then add no call.
    m_trace.Answer(10, 0);
    EXPECT_EQ(m_device->EndDocument(), 0);
    EXPECT_EQ(m_trace.Calls(), (std::vector<std::string>{"10(\"C:\\reports\\demo.rtf\")", "12()"}));
    m_trace.Clear();
    m_device.reset();
    EXPECT_TRUE(m_trace.Calls().empty()) << "an ended document is not freed twice";
}

// The destructor frees an open document but does not save it, so the file is written by
// EndDocument or not at all.
TEST_F(DocumentOutputDeviceTest, ADocumentNeverEndedIsFreedWithoutASave)
{
    Opened();
    m_device.reset();
    EXPECT_EQ(m_trace.Calls(), std::vector<std::string>{"12()"});
}

TEST_F(DocumentOutputDeviceTest, AMissingWriterOrDocumentRefusesTheBegin)
{
    // With no library loaded the device stays usable as an object, and the calls below answer 0
    // instead of reaching for the writer.
    CDocumentOutputDevice missing("NoSuchWriter.dll");
    EXPECT_EQ(missing.BeginDocument(&m_settings), 0);
    EXPECT_EQ(missing.PrintLabelValue("a", "b", 0), 0);
    EXPECT_EQ(missing.NewLines(1), 0);
    EXPECT_EQ(missing.EndDocument(), 0);

    // Call 2 makes the document. When it is refused there is nothing to free, so no 12() follows.
    m_trace.Answer(2, 0);
    EXPECT_EQ(Begin(), 0);
    EXPECT_EQ(m_trace.Calls(), std::vector<std::string>{"2()"});
}

// The context frees a document whose begin failed without saving it over the file, and finishes a
// device still current before it makes the next.
std::unique_ptr<COutputDevice> RecordingDocumentDevice(int)
{
    // Gives the context a device on the recording writer and ignores the kind it is asked for.
    return std::make_unique<CDocumentOutputDevice>(kRecordingWriter);
}

TEST_F(DocumentOutputDeviceTest, ContextDiscardsAFailedDeviceAndFinishesACurrentOne)
{
    PrintContext context(RecordingDocumentDevice);
    // Makes the begin fail after a document has been made. The context must then destroy the
    // device, which frees the document, and not finish it, which would save.
    m_settingsAnswer = 0;
    EXPECT_EQ(context.CreateDevice(&m_settings), 0);
    EXPECT_EQ(context.Device(), nullptr);
    std::vector<std::string> calls = m_trace.Calls();
    EXPECT_EQ(calls.back(), "12()");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "10(\"C:\\reports\\demo.rtf\")"), 0);

    m_settingsAnswer = 1;
    ASSERT_EQ(context.CreateDevice(&m_settings), 1);
    m_trace.Clear();
    // The first device is still current. Its save and free have to come before the new document is
    // made with 2(), since both go to the same path.
    ASSERT_EQ(context.CreateDevice(&m_settings), 1);
    calls = m_trace.Calls();
    // Ends the test when the list is too short for the three indexes below.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], "10(\"C:\\reports\\demo.rtf\")");
    EXPECT_EQ(calls[1], "12()");
    EXPECT_EQ(calls[2], "2()");

    // A failed save is reported by the 0, yet the context lets go of the device all the same, so
    // the finish cannot be repeated on it.
    m_trace.Answer(10, 0);
    EXPECT_EQ(context.FinishDevice(), 0);
    EXPECT_EQ(context.Device(), nullptr);
}
} // namespace DocumentOutputDeviceTests
