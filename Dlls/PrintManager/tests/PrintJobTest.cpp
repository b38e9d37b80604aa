/*
 * Runs whole print jobs by message against a print manager window whose neighbours in the slot
 * table are recording windows. A test sets m_prepare to play the user filling in the sheet, calls
 * Print(), and then reads the journal of the recording output device and the message counts of the
 * neighbours. The neighbours' handlers look up the fixture's members when a message arrives, so a
 * test can change m_prepare, m_sheetAnswer or m_deleted between two jobs of the same window. What
 * one job stores in the hub is what the next job's sheet starts from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "CPrintManagerWnd.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Records/Values/CPictureLibrary.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/PrintManager/PrintManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "MessageBoxAnswerer.h"
#include "PrintManagerSeries.h"
#include "ReportFixture.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"

namespace
{
// A project of base screens keyed 1 to 9 (screen number = key); keys the test deletes give no record.
class PrintJobTest : public ReportFixture
{
protected:
    // The handlers capture this and use members declared further down, such as m_entries and
    // m_prepare. The windows go into their slots in the constructor body, when those members
    // already exist.
    PrintJobTest()
        : m_hub(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  // The job asks for printer and document path in one request, with a CString to
                  // fill in each of the two parameters.
                  if (message == WM_HUB_GET_PATH_PAIR)
                  {
                      *reinterpret_cast<CString*>(wParam) = m_printerName;
                      *reinterpret_cast<CString*>(lParam) = m_documentPath;
                  }
                  // Keeping what the job sends back makes this hub remember from one job to the
                  // next, which the cancelled-sheet test depends on.
                  if (message == WM_HUB_SET_PATH_PAIR)
                  {
                      m_printerName = *reinterpret_cast<CString*>(wParam);
                      m_documentPath = *reinterpret_cast<CString*>(lParam);
                  }
                  return 1;
              }),
          m_sheet(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  // A request other than dialog 58 gets 2, the same answer the tests use for a
                  // cancelled sheet, so the settings stay untouched.
                  if (message != WM_DLGLOADER_RUN_DIALOG || wParam != 58)
                      return 2;
                  auto* settings = reinterpret_cast<PrintSettings*>(lParam);
                  // Taken before m_prepare runs, so it holds the printer the job offered and not
                  // the one the test is about to write.
                  m_sheetSawPrinter = settings->m_PrinterName;
                  m_prepare(*settings);
                  return m_sheetAnswer;
              }),
          m_manager(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message == WM_PM_GET_SCREEN_RECORD)
                  {
                      // A deleted key answers 0 and leaves the caller's record unfilled.
                      if (std::count(m_deleted.begin(), m_deleted.end(), static_cast<int>(wParam)) != 0)
                          return 0;
                      auto* record = reinterpret_cast<ScreenFileRequest*>(lParam);
                      record->ScreenKind() = 0;
                      record->ScreenNumber() = static_cast<int32_t>(wParam);
                      return 1;
                  }
                  if (message == WM_PM_LIST_ALL_SCREENS)
                  {
                      auto* list = reinterpret_cast<ScreenListRecord*>(lParam);
                      // The list carries addresses as 32-bit numbers, so a pointer survives the
                      // round trip only where pointers are 32 bits wide. The entries belong to the
                      // fixture and outlive the jobs that refer to them.
                      for (ScreenViewInfo& entry : m_entries)
                          list->Entries().Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(&entry)));
                      return 1;
                  }
                  return 0;
              }),
          m_core(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  auto* record = reinterpret_cast<ScreenFileRequest*>(lParam);
                  if (message == WM_CORE_LOAD_SCREEN_OBJECTS)
                      return record->ScreenNumber() == m_unloadable ? 0 : 1;
                  return 1;
              })
    {
        // Keys start at 1 and the array at 0, so m_entries[2] is screen 3. Keep that shift in mind
        // when reading the choices in the tests.
        for (int key = 1; key <= 9; ++key)
        {
            m_entries[key - 1].m_ScreenKey = static_cast<uint32_t>(key);
            m_entries[key - 1].m_ScreenNumber = key;
        }
        // A job starts without a device: the writers' device of the fixture is not the job's.
        PrintContext::Instance().DiscardDevice();
        EXPECT_TRUE(m_window.Initialize());
        PutDouble(SLOT_HUB, m_hub);
        PutDouble(SLOT_DIALOG_LOADER, m_sheet);
        PutDouble(SLOT_PROJECT_MANAGER, m_manager);
        PutDouble(SLOT_CORE, m_core);
    }
    ~PrintJobTest() override
    {
        // The hub slot is emptied before the window unregisters, so the teardown finds no
        // recording hub there. The window must be unregistered while it still exists, hence
        // DestroyWindow comes last.
        ClearSlot(SLOT_HUB);
        m_window.Unregister();
        m_window.DestroyWindow();
    }

    // Chooses screens (by key) for the screens section of the sheet's settings.
    static void Choose(ScreenListRecord& list, std::initializer_list<ScreenViewInfo*> entries)
    {
        // A null entry is added as 0, which lets a test put a choice without a screen behind it
        // into the middle of the list.
        for (ScreenViewInfo* entry : entries)
            list.Selection().Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(entry)));
    }
    // The request goes through the slot table, as it would from another library. The answer is 1
    // for a finished job and 0 for one that was cancelled or failed.
    LRESULT Print() { return SendToSlot(SLOT_PRINT_MANAGER, WM_PRN_PRINT_PROJECT, 0, 0); }
    // The journal's calls that are page breaks, section headings, screen titles or document ends.
    std::vector<std::string> Outline() const
    {
        // Rules, blank lines and the remaining text calls are left out, so a test can compare the
        // order of pages and titles without listing the whole journal. The search for "Document"
        // catches both BeginDocument() and EndDocument().
        std::vector<std::string> outline;
        for (const std::string& call : RecordingOutputDevice::Journal())
            if (call == "NewPage()" || call.find("Document") != std::string::npos ||
                call.find("PrintTextIdLine(") == 0 || call.find("PrintTextLine(\"T66") == 0)
                outline.push_back(call);
        return outline;
    }

    CPrintManagerWnd m_window{SevaPrintManagerSeries()};
    RecordingWindow m_hub;
    RecordingWindow m_sheet;
    RecordingWindow m_manager;
    RecordingWindow m_core;
    ScreenViewInfo m_entries[9];
    std::vector<int> m_deleted;
    // The default of -1 matches none of the keys 1 to 9, so every screen loads unless a test names
    // one.
    int32_t m_unloadable = -1;
    // 1 confirms the sheet and 2 cancels it.
    LRESULT m_sheetAnswer = 1;
    // By default the sheet is confirmed unchanged. The member must hold something callable,
    // because the sheet's handler calls it without a check.
    std::function<void(PrintSettings&)> m_prepare = [](PrintSettings&) {};
    CString m_printerName;
    CString m_documentPath;
    CString m_sheetSawPrinter;
};

// Three jobs on one window. The first stores "Office" in the hub, the second writes "Cancelled"
// into the settings but answers 2, and the third shows by the name its sheet receives that the
// cancelled change was dropped.
TEST_F(PrintJobTest, CancelledSheetPrintsNothingAndKeepsTheLastPrinter)
{
    m_prepare = [](PrintSettings& settings)
    {
        settings.m_PrinterName = "Office";
        // Without copies the job stays short but still finishes, and only a finished job hands its
        // printer to the hub.
        settings.m_Copies = 0;
    };
    ASSERT_EQ(Print(), 1);
    m_prepare = [](PrintSettings& settings) { settings.m_PrinterName = "Cancelled"; };
    m_sheetAnswer = 2;
    // The first job left its begin and end of document in the journal, and these would hide that
    // the cancelled job opened no device.
    RecordingOutputDevice::Journal().clear();
    EXPECT_EQ(Print(), 0);
    EXPECT_TRUE(RecordingOutputDevice::Journal().empty());
    m_sheetAnswer = 1;
    EXPECT_EQ(Print(), 1);
    EXPECT_EQ(m_sheetSawPrinter, "Office");
}

// The screens section is switched on here, so the empty document comes from the copy count alone.
// The job still counts as finished and passes its path to the hub once.
TEST_F(PrintJobTest, NoCopiesStillOpensAndClosesTheDocument)
{
    m_prepare = [](PrintSettings& settings)
    {
        settings.m_Copies = 0;
        settings.m_SectionSwitches[PRINT_SCREENS] = 1;
        settings.m_DocumentPath = "C:\\report.rtf";
    };
    EXPECT_EQ(Print(), 1);
    EXPECT_TRUE(CallsAre(RecordingOutputDevice::Journal(), {"BeginDocument()", "EndDocument()"}));
    EXPECT_EQ(m_documentPath, "C:\\report.rtf");
    EXPECT_EQ(m_hub.Count(WM_HUB_SET_PATH_PAIR), 1);
}

TEST_F(PrintJobTest, TwoCopiesOfThreeScreensBreakPagesBetweenScreensAndCopies)
{
    m_prepare = [this](PrintSettings& settings)
    {
        settings.m_Copies = 2;
        settings.m_SectionSwitches[PRINT_SCREENS] = 1;
        Choose(settings.m_ScreenChoice, {&m_entries[0], &m_entries[1], &m_entries[2]});
    };
    ASSERT_EQ(Print(), 1);
    // Each screen's object list and first picture have their title lines; the screens have no size, so
    // no picture follows.
    const std::vector<std::string> copy = {"NewPage()",
                                           "PrintTextIdLine(501,0)",
                                           R"(PrintTextLine("T66 - 1",0))",
                                           "PrintTextIdLine(523,0)",
                                           "PrintTextIdLine(509,1)",
                                           "NewPage()",
                                           R"(PrintTextLine("T66 - 2",0))",
                                           "PrintTextIdLine(523,0)",
                                           "PrintTextIdLine(509,1)",
                                           "NewPage()",
                                           R"(PrintTextLine("T66 - 3",0))",
                                           "PrintTextIdLine(523,0)",
                                           "PrintTextIdLine(509,1)"};
    std::vector<std::string> expected = {"BeginDocument()"};
    expected.insert(expected.end(), copy.begin(), copy.end());
    // The break between copies comes on top of the one that opens the section, so two NewPage()
    // calls meet here. The device may be asked for a page twice in a row: the printer device
    // leaves out a page that has nothing below its header.
    expected.push_back("NewPage()");
    expected.insert(expected.end(), copy.begin(), copy.end());
    expected.push_back("EndDocument()");
    EXPECT_TRUE(CallsAre(Outline(), expected));
    // Three screens in two copies make 3 x 2 = 6 loads. Objects are loaded again for the second
    // copy and released as often as they were loaded.
    EXPECT_EQ(m_core.Count(WM_CORE_LOAD_SCREEN_OBJECTS), 6);
    EXPECT_EQ(m_core.Count(WM_CORE_RELEASE_SCREEN_OBJECTS), 6);
}

// Copies below one print no copy, and a section switch counts only when it is 1.
TEST_F(PrintJobTest, NegativeCopiesAndSwitchesOtherThanOnePrintNoSection)
{
    struct Case
    {
        int32_t copies;
        int32_t switchValue;
    };
    // The values aim at likely slips. INT32_MIN would turn into a large positive count if one were
    // subtracted first, 2 and -1 would pass a plain test for non-zero, and 0x101 has the low byte
    // 1 and would pass a comparison cut down to a byte.
    for (const Case& c : {Case{-1, 1}, Case{INT32_MIN, 1}, Case{1, 2}, Case{1, -1}, Case{1, 0x101}})
    {
        RecordingOutputDevice::Journal().clear();
        // The case is captured by value because m_prepare stays in the fixture after the loop and
        // its list are gone.
        m_prepare = [c](PrintSettings& settings)
        {
            settings.m_Copies = c.copies;
            for (int32_t& value : settings.m_SectionSwitches)
                value = c.switchValue;
        };
        EXPECT_EQ(Print(), 1) << c.copies << " " << c.switchValue;
        EXPECT_TRUE(CallsAre(RecordingOutputDevice::Journal(), {"BeginDocument()", "EndDocument()"}))
            << c.copies << " " << c.switchValue;
    }
}

// A section that is on but has nothing chosen still takes its own page and heading, then one line
// in place of the entries: 519 for screens, 2505 for library screens. The full journal is
// compared, so the order of rules and blank lines counts too.
TEST_F(PrintJobTest, EmptyChoicesPrintTheirLines)
{
    m_prepare = [](PrintSettings& settings)
    {
        settings.m_SectionSwitches[PRINT_SCREENS] = 1;
        settings.m_SectionSwitches[PRINT_LIBRARY_SCREENS] = 1;
    };
    ASSERT_EQ(Print(), 1);
    EXPECT_TRUE(CallsAre(RecordingOutputDevice::Journal(),
                         {"BeginDocument()", "NewPage()", "DrawRule(3)", "PrintTextIdLine(501,0)",
                          "DrawRule(2)", "NewLines(1)", "PrintTextIdLine(519,0)", "NewPage()", "DrawRule(3)",
                          "PrintTextIdLine(2501,0)", "DrawRule(2)", "NewLines(1)", "NewLines(1)",
                          "PrintTextIdLine(2505,0)", "EndDocument()"}));
}

// The choice holds keys 2, none, 3 and 4. The deleted screen and the empty entry drop out before
// the core is asked, which leaves two loads, and of these only screen 4 is released.
TEST_F(PrintJobTest, DeletedScreensAreSkippedAndOnlyTheAllScreensSectionReleasesUnloadedOnes)
{
    m_deleted = {2};
    m_unloadable = 3;
    m_prepare = [this](PrintSettings& settings)
    {
        settings.m_SectionSwitches[PRINT_SCREENS] = 1;
        Choose(settings.m_ScreenChoice, {&m_entries[1], nullptr, &m_entries[2], &m_entries[3]});
    };
    ASSERT_EQ(Print(), 1);
    // Screen 2 is gone; 3 fails to load and is not released; 4 prints.
    EXPECT_EQ(m_core.Count(WM_CORE_LOAD_SCREEN_OBJECTS), 2);
    EXPECT_EQ(m_core.Count(WM_CORE_RELEASE_SCREEN_OBJECTS), 1);

    // The counts start again from zero, while m_deleted and m_unloadable stay as they were for the
    // second job.
    m_core.Clear();
    // This job switches on the all-screens section and nothing else. The count of 8 therefore also
    // shows that the settings start afresh, since a screens section left on from the first job
    // would add two loads.
    m_prepare = [](PrintSettings& settings) { settings.m_SectionSwitches[PRINT_ALL_SCREENS] = 1; };
    ASSERT_EQ(Print(), 1);
    EXPECT_EQ(m_core.Count(WM_CORE_LOAD_SCREEN_OBJECTS), 8); // every screen but the deleted one
    // Nine screens less the deleted one make 8. Screen 3 is among them although its load answered
    // 0, so in this section releases match attempts and not successes.
    EXPECT_EQ(m_core.Count(WM_CORE_RELEASE_SCREEN_OBJECTS), 8);
}

// Two ways to end early. With output kind 7 the job gets no device, and with a begin answer of 0
// it gets one that refuses the document. The single BeginDocument() in the journal belongs to the
// second job, so the first did not reach a device.
TEST_F(PrintJobTest, DevicesThatCannotOpenEndTheJobWithoutUpdatingTheHub)
{
    m_prepare = [](PrintSettings& settings)
    {
        settings.m_OutputKind = 7;
        settings.m_PrinterName = "Nowhere";
    };
    EXPECT_EQ(Print(), 0);
    RecordingOutputDevice::s_beginAnswer = 0;
    // A new m_prepare leaves the output kind at its default, so this time the failure can only
    // come from BeginDocument.
    m_prepare = [](PrintSettings& settings) { settings.m_SectionSwitches[PRINT_SCREENS] = 1; };
    EXPECT_EQ(Print(), 0);
    EXPECT_TRUE(CallsAre(RecordingOutputDevice::Journal(), {"BeginDocument()"})); // never ended
    EXPECT_EQ(m_hub.Count(WM_HUB_SET_PATH_PAIR), 0);
}

// The failure shows up at EndDocument, after the pages have been printed. The path must still not
// reach the hub, or the next sheet would offer a file that could not be written.
TEST_F(PrintJobTest, AReportThatCannotBeSavedFailsTheJobWithOneMessageAndKeepsTheHubsPaths)
{
    // Set up before the job, so that the message box raised while Print() runs is counted.
    MessageBoxAnswerer boxes;
    m_documentPath = "C:\\old.rtf";
    m_prepare = [](PrintSettings& settings)
    {
        settings.m_SectionSwitches[PRINT_SCREENS] = 1;
        settings.m_DocumentPath = "C:\\missing\\new.rtf";
    };
    RecordingOutputDevice::s_endAnswer = 0;
    EXPECT_EQ(Print(), 0);
    EXPECT_EQ(RecordingOutputDevice::Journal().back(), "EndDocument()");
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(m_hub.Count(WM_HUB_SET_PATH_PAIR), 0);
    EXPECT_EQ(m_documentPath, "C:\\old.rtf");
}

TEST_F(PrintJobTest, PicturesSectionAsksThePictureManagerAndDrawsEveryPicture)
{
    RecordingWindow pictures(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PIC_COMPLETE_LIBRARY)
            {
                auto* library = reinterpret_cast<CPictureLibrary*>(lParam);
                // Only the first picture gets the flag, which is why the line with text 2507 is
                // expected once although two pictures are printed.
                static_cast<CPictureEntry*>(library->m_Pictures[0])->m_Flags = PictureEntryBase::kStoredInConfiguration;
                return 1;
            }
            // A new bitmap is made for each request and the double keeps no handle to it, so its
            // release is left to whoever asked.
            if (message == WM_PIC_GET_BITMAP && lParam != 0)
                *reinterpret_cast<HBITMAP*>(lParam) = CreateBitmap(4, 4, 1, 32, nullptr);
            return 1;
        });
    PutDouble(SLOT_PICTURE_MANAGER, pictures);
    m_prepare = [](PrintSettings& settings)
    {
        settings.m_SectionSwitches[PRINT_PICTURES] = 1;
        // The zoom is a percentage and reaches the device as a factor: 50 becomes the 0.50 in the
        // expected DrawPicture calls.
        settings.m_PictureZoom = 50;
        settings.m_PictureNumbers.Add(3);
        settings.m_PictureNumbers.Add(4);
        settings.m_PictureNames.Add("Logo"); // one name short: the second picture has none
    };
    ASSERT_EQ(Print(), 1);
    const std::vector<std::string>& calls = RecordingOutputDevice::Journal();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "DrawPicture(bitmap,0.50,2)"), 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), R"(PrintTextIdValue(2506,"T2507",1))"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), R"(PrintTextIdValue(2002,"Logo",0))"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), R"(PrintTextIdValue(2002,"",0))"), 1);
    // The library is completed in one request for both pictures, not in one request per picture.
    EXPECT_EQ(pictures.Count(WM_PIC_COMPLETE_LIBRARY), 1);
}
} // namespace
