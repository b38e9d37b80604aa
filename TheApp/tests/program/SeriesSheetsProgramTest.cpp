// The settings sheets of a new project of each series, opened from the ribbon's project settings panel
// of the installed program: the dialog-library loader runs each sheet from the series' own dialog
// library, whose page lists give the series' sheets their pages.
#include "SevaProjectTest.h"

#include <set>

#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/ResourceLibrary/SevaOperationLogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteBlock.h"
#include "RemoteControls.h"

namespace SeriesSheetsProgramTests
{
constexpr WPARAM kProjectSettings = 25307;
constexpr WPARAM kAlarmLogSettings = 25308;
constexpr WPARAM kOperationLogSettings = 33060;
constexpr WPARAM kTrendChannelSettings = 25309;

struct SheetCase
{
    WPARAM command;
    const char* title;
    // The pages of the Seva sheet that the Rask sheet leaves out.
    std::set<std::string> sevaOnly;
};

const SheetCase kSheets[] = {
    {kProjectSettings, "Project settings", {"Expansion Module", "USB Memory", "Web Server"}},
    {kAlarmLogSettings, "Alarm log settings", {"Printing"}},
    {kOperationLogSettings, "Operation Log", {"Memory Card"}},
};
} // namespace SeriesSheetsProgramTests

class SeriesSheetsProgramTest : public SevaProjectTest
{
protected:
    // The captions of the tabs of the sheet the command opens, then the sheet cancelled; empty when no
    // sheet came.
    static std::set<std::string> PagesOfSheet(ProgramUnderTest& program, HWND frame, WPARAM command,
                                              std::string& title)
    {
        Choose(frame, command);
        HWND sheet = program.WaitForDialog(kDialogLimit);
        std::set<std::string> pages;
        if (sheet == nullptr)
            return pages;
        title = DialogDriver::WindowText(sheet);
        HWND tabs = FindWindowExA(sheet, nullptr, "SysTabControl32", nullptr);
        RemoteBlock block(sheet);
        const int count = tabs != nullptr ? static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0)) : 0;
        for (int i = 0; i < count && block.IsReady(); ++i)
        {
            TCITEMA item = {};
            item.mask = TCIF_TEXT;
            item.pszText = block.Text();
            item.cchTextMax = RemoteBlock::kTextSize;
            block.Write(item);
            SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(i), block.Record());
            pages.insert(block.ReadText());
        }
        EXPECT_TRUE(DialogDriver::PressButton(sheet, IDCANCEL));
        ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit);
        return pages;
    }

    // The pages of each sheet (the first count of them) in a new project of the model.
    std::vector<std::set<std::string>> SheetsOfNewProject(const char* model,
                                                         size_t count = std::size(SeriesSheetsProgramTests::kSheets))
    {
        std::vector<std::set<std::string>> sheets;
        TempFolder folder;
        ProgramUnderTest program;
        HWND mainWindow = Start(program);
        EXPECT_NE(nullptr, mainWindow);
        HWND frame = mainWindow != nullptr ? NewProject(program, mainWindow, folder.Path(), model) : nullptr;
        EXPECT_NE(nullptr, frame) << model << ": " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        if (frame == nullptr)
            return sheets;
        for (size_t i = 0; i < count; ++i)
        {
            const SeriesSheetsProgramTests::SheetCase& c = SeriesSheetsProgramTests::kSheets[i];
            std::string title;
            sheets.push_back(PagesOfSheet(program, frame, c.command, title));
            EXPECT_EQ(c.title, title) << model;
        }
        ExitCleanly(program, frame, IDNO);
        return sheets;
    }
};

// The Rask sheets show the Seva sheets' pages but those its lists leave out: the project settings'
// expansion module, USB memory and web server pages, the alarm log's printing page (whose factory the
// Rask library still exports) and the operation log's memory-card output page.
TEST_F(SeriesSheetsProgramTest, TheRaskSheetsShowTheSevaPagesButThoseTheirListsLeaveOut)
{
    const std::vector<std::set<std::string>> seva = SheetsOfNewProject("Seva 48");
    const std::vector<std::set<std::string>> rask = SheetsOfNewProject("Rask 40");
    const size_t sheetCount = std::size(SeriesSheetsProgramTests::kSheets);
    ASSERT_EQ(sheetCount, seva.size());
    ASSERT_EQ(sheetCount, rask.size());
    for (size_t i = 0; i < sheetCount; ++i)
    {
        const SeriesSheetsProgramTests::SheetCase& c = SeriesSheetsProgramTests::kSheets[i];
        SCOPED_TRACE(c.title);
        EXPECT_FALSE(rask[i].empty()) << "the Rask sheet has pages";
        std::set<std::string> left = seva[i];
        for (const std::string& page : rask[i])
            EXPECT_EQ(1u, left.erase(page)) << page << " is no page of the Seva sheet";
        EXPECT_EQ(c.sevaOnly, left);
    }
}

// An older project's sheets come from its own library with the older lists: the project settings
// sheet without the later series' expansion module, USB memory and web server pages, the alarm log
// sheet with its five older pages.
TEST_F(SeriesSheetsProgramTest, AnOlderProjectsSheetsComeWithTheOlderLists)
{
    const std::vector<std::set<std::string>> lobi = SheetsOfNewProject("Lobi 21", 2);
    ASSERT_EQ(2u, lobi.size());
    for (const char* page : {"System", "Communication Interface", "Memory Card", "Project Details"})
        EXPECT_EQ(1u, lobi[0].count(page)) << page;
    for (const char* page : {"Expansion Module", "USB Memory", "Web Server"})
        EXPECT_EQ(0u, lobi[0].count(page)) << page;
    const std::set<std::string> alarmLog = {"General", "Channels", "Memory Card", "Printing", "Beep"};
    EXPECT_EQ(alarmLog, lobi[1]);
}

// An older project's trend channels come from its own library with the older memory estimate in place
// of the panel's sample count, and a channel's Edit opens that library's device log sheet, whose
// memory-card page has the older labels and no folder names.
TEST_F(SeriesSheetsProgramTest, AnOlderProjectsTrendChannelsOpenItsDeviceLogSheet)
{
    TempFolder folder;
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), "Lobi 21", frame));
    Choose(frame, SeriesSheetsProgramTests::kTrendChannelSettings);
    HWND channels = NextDialog(program, IDC_TREND_LIST);
    ASSERT_NE(nullptr, channels);
    const auto shown = [](HWND dialog, int id) { return IsWindowVisible(GetDlgItem(dialog, id)) != FALSE; };
    EXPECT_TRUE(shown(channels, IDC_TREND_MEMORY_OPTION));
    EXPECT_FALSE(shown(channels, IDC_TREND_SAMPLES));
    HWND list = GetDlgItem(channels, IDC_TREND_LIST);
    ASSERT_GT(RemoteControls::ListViewRows(list), 0);
    ASSERT_TRUE(RemoteControls::SelectListViewRow(list, 0));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return IsWindowEnabled(GetDlgItem(channels, IDC_TREND_EDIT)) != 0; },
                                            kDialogLimit));
    EXPECT_TRUE(DialogDriver::PressButton(channels, IDC_TREND_EDIT));
    HWND sheet = nullptr;
    ProgramUnderTest::WaitUntil(
        [&]
        {
            sheet = program.FindDialog();
            return sheet != nullptr && sheet != channels && FindWindowExA(sheet, nullptr, "SysTabControl32", nullptr);
        },
        kDialogLimit);
    ASSERT_NE(nullptr, sheet) << "no device log sheet";
    HWND card = RemoteControls::ShowPageWith(sheet, IDC_OPCARD_OLDER_FOLDER_NOTE);
    ASSERT_NE(nullptr, card) << "no memory-card page";
    InstalledTexts texts;
    EXPECT_EQ(ProgramUnderTest::ControlText(card, IDC_OPCARD_OLDER_FOLDER_NOTE),
              texts.UiText(TXT_UI_CARD_OUTPUT_FOLDER_NOTE));
    EXPECT_EQ(nullptr, GetDlgItem(card, IDC_OPCARD_A_FILE)) << "the older page has no folder names";
    EXPECT_TRUE(DialogDriver::PressButton(sheet, IDCANCEL));
    ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit);
    EXPECT_TRUE(DialogDriver::PressButton(channels, IDCANCEL));
    ProgramUnderTest::WaitUntil([&] { return !IsWindow(channels); }, kDialogLimit);
    ExitCleanly(program, frame, IDNO);
}
