// The device browser in the installed program, used as an engineer uses it on the build's sample
// project: opened from the menu, an address registered with a comment, the list exported and comments
// imported back, the project saved and opened again.
#include "SetAndReopenTest.h"

#include <commctrl.h>

#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"
#include "WindowPicture.h"

namespace
{
// The menu's device address help: the browser on the whole project.
constexpr WPARAM kDeviceBrowser = 25411;
// The browser's controls.
constexpr int kUsageList = 1280;
constexpr int kAddress = 1126;
constexpr int kComment = 1128;
constexpr int kRegister = 1130;
constexpr int kExport = 1136;
constexpr int kImportComments = 1141;
constexpr int kClose = 1139;
constexpr int kChange = 1134;
constexpr int kDelete = 1132;
// The usage list's columns.
constexpr int kAddressColumn = 0;
constexpr int kCommentColumn = 2;

// The rows in the address's order: the list follows the registry's, which a restart may change.
std::vector<std::pair<std::string, std::string>> Sorted(std::vector<std::pair<std::string, std::string>> rows)
{
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The address and comment cells of the usage list's rows, in order.
std::vector<std::pair<std::string, std::string>> Rows(HWND list)
{
    std::vector<std::pair<std::string, std::string>> rows;
    const int count = RemoteControls::ListViewRows(list);
    for (int row = 0; row < count; ++row)
        rows.emplace_back(RemoteControls::ListViewText(list, row, kAddressColumn),
                          RemoteControls::ListViewText(list, row, kCommentColumn));
    return rows;
}
} // namespace

class DeviceBrowserProgramTest : public SetAndReopenTest
{
protected:
    // The browser the menu's command opened, once its list is there; null when none came.
    static HWND OpenBrowser(ProgramUnderTest& program, HWND sevaFrame)
    {
        Choose(sevaFrame, kDeviceBrowser);
        HWND browser = NextDialog(program, kRegister);
        if (browser == nullptr || GetDlgItem(browser, kUsageList) == nullptr)
            return nullptr;
        EXPECT_TRUE(IsWindowEnabled(sevaFrame)) << "the editor stays usable beside the browser";
        return browser;
    }

    // Types the address digits and the comment into the browser's fields, presses Register and waits
    // for the list's new row: the next fields are typed only once the press has been handled.
    static void Register(HWND browser, const std::string& digits, const std::string& comment)
    {
        HWND list = GetDlgItem(browser, kUsageList);
        const size_t before = Rows(list).size();
        EXPECT_TRUE(DialogDriver::SetControlText(browser, kAddress, digits));
        EXPECT_TRUE(DialogDriver::SetControlText(browser, kComment, comment));
        EXPECT_TRUE(DialogDriver::PressButton(browser, kRegister));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return Rows(list).size() > before; }, kDialogLimit))
            << "no row for " << digits;
    }

    // Rows of the list once it holds that many, as they are then.
    static std::vector<std::pair<std::string, std::string>> RowsOnceThere(HWND browser, size_t count)
    {
        HWND list = GetDlgItem(browser, kUsageList);
        ProgramUnderTest::WaitUntil([&] { return Rows(list).size() >= count; }, kDialogLimit);
        return Rows(list);
    }

    // The close button hides the browser (the window stays for the next open).
    static void CloseBrowser(HWND browser)
    {
        EXPECT_TRUE(DialogDriver::PressButton(browser, kClose));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(browser); }, kDialogLimit));
    }

    static void Picture(HWND window, const std::string& name) { WindowPicture::Save(window, name); }

    // A further question beside the browser when one comes within the settle limit; null otherwise.
    static HWND QuestionWithin(ProgramUnderTest& program, HWND browser)
    {
        HWND found = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND window : program.TopLevelWindows())
                    if (window != browser && IsWindowVisible(window) && GetDlgItem(window, IDYES) != nullptr)
                        found = window;
                return found != nullptr;
            },
            kSettleLimit);
        return found;
    }

    // A visible window of the program other than the browser that holds the control, once it shows.
    static HWND DialogBeside(ProgramUnderTest& program, HWND browser, int controlId)
    {
        HWND found = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND window : program.TopLevelWindows())
                {
                    if (window != browser && IsWindowVisible(window) && GetDlgItem(window, controlId) != nullptr)
                        found = window;
                }
                return found != nullptr;
            },
            kDialogLimit);
        return found;
    }

    // The system's file dialog that the browser's command opened, given the path and confirmed.
    static void ChooseFile(ProgramUnderTest& program, HWND browser, const std::string& path)
    {
        HWND dialog = DialogBeside(program, browser, kFileNameCombo);
        if (dialog == nullptr)
            dialog = DialogBeside(program, browser, kFileNameEdit);
        ASSERT_NE(nullptr, dialog) << "the file dialog";
        const int field = GetDlgItem(dialog, kFileNameCombo) != nullptr ? kFileNameCombo : kFileNameEdit;
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, field, path));
        EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit));
    }
};

// An address registered with a comment in the browser is written with the saved project: the
// program started again on it lists the address with its comment.
TEST_F(DeviceBrowserProgramTest, ARegisteredAddressAndItsCommentAreSavedWithTheProject)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    std::vector<std::pair<std::string, std::string>> registered;
    {
        ProgramUnderTest program;
        HWND sevaFrame = OpenFromCommandLine(program, projectFile);
        ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        HWND browser = OpenBrowser(program, sevaFrame);
        ASSERT_NE(nullptr, browser) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_EQ("Device Browser", DialogDriver::WindowText(browser));
        const size_t before = Rows(GetDlgItem(browser, kUsageList)).size();
        Register(browser, "100", "Pump running");
        registered = RowsOnceThere(browser, before + 1);
        Picture(browser, "registered");
        ASSERT_EQ(before + 1, registered.size());
        CloseBrowser(browser);
        Choose(sevaFrame, kSaveProject);
        ExitCleanly(program, sevaFrame);
    }
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    HWND browser = OpenBrowser(program, sevaFrame);
    ASSERT_NE(nullptr, browser);
    EXPECT_EQ(Sorted(registered), Sorted(RowsOnceThere(browser, registered.size())));
    Picture(browser, "reopened");
    CloseBrowser(browser);
    ExitCleanly(program, sevaFrame);
}

// The listed addresses exported to an address list file; a comment changed in that file comes back
// over the registered one with the comment import, once the question is answered Yes, and is saved.
TEST_F(DeviceBrowserProgramTest, TheExportedListGivesItsCommentsBackThroughTheCommentImport)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    const std::string listFile = m_folder.File("Addresses.dev");
    {
        ProgramUnderTest program;
        HWND sevaFrame = OpenFromCommandLine(program, projectFile);
        ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        HWND browser = OpenBrowser(program, sevaFrame);
        ASSERT_NE(nullptr, browser);
        // The sample's lamps watch X 0101 and X 0102: those rows are there, without comments.
        const size_t before = Rows(GetDlgItem(browser, kUsageList)).size();
        Register(browser, "100", "Pump running");
        Register(browser, "103", "Valve open");
        ASSERT_EQ(before + 2, RowsOnceThere(browser, before + 2).size());

        EXPECT_TRUE(DialogDriver::PressButton(browser, kExport));
        ASSERT_NO_FATAL_FAILURE(ChooseFile(program, browser, m_folder.File("Addresses")));
        ASSERT_TRUE(WaitUntilWritten(listFile)) << listFile;
        std::string list = TempFolder::Read(listFile);
        for (const char* text : {"X 0100", "Pump running", "X 0103", "Valve open"})
            EXPECT_NE(std::string::npos, list.find(text)) << text << " in\n" << list;

        // The engineer edits one comment in the file.
        const size_t at = list.find("Pump running");
        ASSERT_NE(std::string::npos, at);
        list.replace(at, std::string("Pump running").size(), "Pump stopped");
        std::ofstream(listFile, std::ios::binary | std::ios::trunc) << list;

        EXPECT_TRUE(DialogDriver::PressButton(browser, kImportComments));
        ASSERT_NO_FATAL_FAILURE(ChooseFile(program, browser, listFile));
        // Each registered address read asks before its comment is replaced: at least the two commented.
        int questions = 0;
        for (HWND box = DialogBeside(program, browser, IDYES); box != nullptr;
             box = ++questions < 2 ? DialogBeside(program, browser, IDYES) : QuestionWithin(program, browser))
        {
            Picture(box, "import-question");
            EXPECT_TRUE(DialogDriver::PressButton(box, IDYES));
            ProgramUnderTest::WaitUntil([&] { return !IsWindow(box); }, kDialogLimit);
        }
        EXPECT_GE(questions, 2) << "the questions for the registered addresses";
        const auto rows = RowsOnceThere(browser, before + 2);
        Picture(browser, "imported");
        EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{
                      {"X 0100", "Pump stopped"}, {"X 0101", ""}, {"X 0102", ""}, {"X 0103", "Valve open"}}),
                  Sorted(rows));
        CloseBrowser(browser);
        Choose(sevaFrame, kSaveProject);
        ExitCleanly(program, sevaFrame);
    }
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame);
    HWND browser = OpenBrowser(program, sevaFrame);
    ASSERT_NE(nullptr, browser);
    const auto rows = Sorted(RowsOnceThere(browser, 4));
    ASSERT_EQ(4u, rows.size());
    EXPECT_EQ((std::pair<std::string, std::string>{"X 0100", "Pump stopped"}), rows[0]);
    CloseBrowser(browser);
    ExitCleanly(program, sevaFrame);
}

namespace
{
// The lamp of the sample's base screen 1 (second of its row of parts), in the view's client area.
constexpr POINT kLampInView = {200, 320};
// The lamp's property sheet: its bit-mode button and bit address on the first page, its trigger
// condition's address on the fourth.
constexpr int kLampBitMode = 2253;
constexpr int kLampBitAddress = 2254;
constexpr int kTriggerPage = 3;
constexpr int kTriggerAddress = 1005;
// The browser's expansion style showing every use.
constexpr int kStyleUses = 1005;
// The menu's command that closes every screen.
constexpr WPARAM kCloseAllScreens = 26001;

BOOL CALLBACK TakeVisibleWithId(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<std::pair<int, HWND>*>(data);
    if (GetDlgCtrlID(window) != search->first || !IsWindowVisible(window))
        return TRUE;
    search->second = window;
    return FALSE;
}

// The visible window below root, at any depth, with the control id: a property sheet's page control.
HWND VisibleDescendant(HWND root, int id)
{
    std::pair<int, HWND> search{id, nullptr};
    EnumChildWindows(root, TakeVisibleWithId, reinterpret_cast<LPARAM>(&search));
    return search.second;
}

// The window of the program whose page shows the control, once it shows.
HWND SheetWith(ProgramUnderTest& program, int controlId, DWORD limit)
{
    HWND sheet = nullptr;
    ProgramUnderTest::WaitUntil(
        [&]
        {
            for (HWND window : program.TopLevelWindows())
                if (IsWindowVisible(window) && VisibleDescendant(window, controlId) != nullptr)
                    sheet = window;
            return sheet != nullptr;
        },
        limit);
    return sheet;
}

std::vector<std::string> AddressColumn(HWND list)
{
    std::vector<std::string> texts;
    for (const auto& row : Rows(list))
        texts.push_back(row.first);
    return texts;
}

// The address column's rows, an address and its use's two rows at a time, in the address's order.
std::vector<std::vector<std::string>> AddressesWithUses(const std::vector<std::string>& column)
{
    std::vector<std::vector<std::string>> groups;
    for (size_t i = 0; i + 3 <= column.size(); i += 3)
        groups.push_back({column[i], column[i + 1], column[i + 2]});
    std::sort(groups.begin(), groups.end());
    return groups;
}

HWND ActiveChild(HWND frame)
{
    HWND client = FindWindowExA(frame, nullptr, "MDIClient", nullptr);
    return reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0));
}
} // namespace

// The sample's lamp given a bit address and a trigger address in its property sheet: the browser
// lists both addresses with the lamp under base screen 1; a click on a use brings that screen to
// the top with the lamp selected, a double click opens the lamp's properties; the uses are saved,
// and after a restart a double click opens the screen they are in.
TEST_F(DeviceBrowserProgramTest, AUseInTheBrowserLeadsToItsObjectInItsScreen)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ASSERT_TRUE(WritePrivateProfileStringA("UserSettings", "SeperateObjList", "1", m_settingsFile.c_str()));
    // The lamp's uses carry the name the sample stores for it. The popup's lamp watches X 0102 from the
    // sample on; its screen not opened, its use has no name.
    const std::vector<std::string> listed = {"X 0100", "1 Base Screen",  "Part15",
                                             "X 0101", "1 Base Screen",  "Part15",
                                             "X 0102", "3 Popup Screen", ""};
    int lampRow = -1;
    {
        ProgramUnderTest program;
        HWND sevaFrame = OpenFromCommandLine(program, projectFile);
        ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ASSERT_TRUE(OpenScreensWithDriver("base:1"));
        ASSERT_EQ(1u, ChildFrames(sevaFrame).size());
        HWND firstScreen = ChildFrames(sevaFrame).front();
        HWND view = GetDlgItem(firstScreen, kScreenViewId);
        ASSERT_NE(nullptr, view);
        HWND objects = nullptr;
        ProgramUnderTest::WaitUntil([&] { return (objects = ObjectListOf(sevaFrame)) != nullptr; }, kDialogLimit);
        ASSERT_NE(nullptr, objects) << "the object list pane";
        Click(view, kLampInView.x, kLampInView.y);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return SelectedRowOf(objects) != -1; }, kDialogLimit));
        lampRow = SelectedRowOf(objects);
        PostMessageA(view, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(kLampInView.x, kLampInView.y));
        PostMessageA(view, WM_LBUTTONUP, 0, MAKELPARAM(kLampInView.x, kLampInView.y));
        HWND sheet = SheetWith(program, kLampBitAddress, kDialogLimit);
        ASSERT_NE(nullptr, sheet) << "the lamp's property sheet";
        PostMessageA(VisibleDescendant(sheet, kLampBitMode), BM_CLICK, 0, 0);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&] { return IsWindowEnabled(VisibleDescendant(sheet, kLampBitAddress)) != FALSE; }, kDialogLimit));
        EXPECT_TRUE(DialogDriver::SetControlText(GetParent(VisibleDescendant(sheet, kLampBitAddress)),
                                                 kLampBitAddress, "X 0100"));
        SendMessageA(sheet, PSM_SETCURSEL, kTriggerPage, 0);
        HWND trigger = nullptr;
        ProgramUnderTest::WaitUntil([&] { return (trigger = VisibleDescendant(sheet, kTriggerAddress)) != nullptr; },
                                    kDialogLimit);
        ASSERT_NE(nullptr, trigger) << "the trigger condition page";
        EXPECT_TRUE(DialogDriver::SetControlText(GetParent(trigger), kTriggerAddress, "X0101"));
        EXPECT_TRUE(DialogDriver::PressButton(sheet, IDOK));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(sheet); }, kDialogLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        Click(view, 1, 1); // nothing there: the lamp's selection goes
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return SelectedRowOf(objects) == -1; }, kDialogLimit));
        // The second screen on top of the first.
        ASSERT_TRUE(OpenScreensWithDriver("base:2"));
        ASSERT_NE(firstScreen, ActiveChild(sevaFrame));

        HWND browser = OpenBrowser(program, sevaFrame);
        ASSERT_NE(nullptr, browser);
        EXPECT_TRUE(DialogDriver::PressButton(browser, kStyleUses));
        HWND list = GetDlgItem(browser, kUsageList);
        ProgramUnderTest::WaitUntil([&] { return AddressColumn(list).size() == listed.size(); }, kDialogLimit);
        Picture(browser, "uses");
        ASSERT_EQ(listed, AddressColumn(list));

        RemoteControls::ClickListViewRow(list, 2);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return ActiveChild(sevaFrame) == firstScreen; }, kDialogLimit))
            << "the lamp's screen comes to the top";
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return SelectedRowOf(objects) == lampRow; }, kDialogLimit))
            << "the lamp is selected, not " << SelectedRowOf(objects);
        Picture(sevaFrame, "use-selected");

        RemoteControls::ClickListViewRow(list, 2, true);
        HWND properties = SheetWith(program, kLampBitAddress, kDialogLimit);
        ASSERT_NE(nullptr, properties) << "the double click opens the lamp's properties";
        EXPECT_EQ("X 0100", ProgramUnderTest::ControlText(GetParent(VisibleDescendant(properties, kLampBitAddress)),
                                                          kLampBitAddress));
        EXPECT_TRUE(DialogDriver::PressButton(properties, IDCANCEL));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(properties); }, kDialogLimit));

        CloseBrowser(browser);
        Choose(sevaFrame, kSaveProject);
        ExitCleanly(program, sevaFrame);
    }
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame);
    HWND browser = OpenBrowser(program, sevaFrame);
    ASSERT_NE(nullptr, browser);
    EXPECT_TRUE(DialogDriver::PressButton(browser, kStyleUses));
    HWND list = GetDlgItem(browser, kUsageList);
    ProgramUnderTest::WaitUntil([&] { return AddressColumn(list).size() == listed.size(); }, kDialogLimit);
    // The addresses come back in the registry's order, each with its use.
    const std::vector<std::string> reopened = AddressColumn(list);
    ASSERT_EQ(listed.size(), reopened.size());
    EXPECT_EQ(AddressesWithUses(listed), AddressesWithUses(reopened))
        << "the uses come back with the project";
    const size_t pumpRow =
        static_cast<size_t>(std::find(reopened.begin(), reopened.end(), "X 0100") - reopened.begin());

    // The restarted program has no screen open: a double click on a use opens the lamp's screen with
    // the lamp selected, and its properties.
    ASSERT_TRUE(ChildFrames(sevaFrame).empty());
    RemoteControls::ClickListViewRow(list, static_cast<int>(pumpRow) + 2, true);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return ChildFrames(sevaFrame).size() == 1; }, kDialogLimit))
        << "the lamp's screen opened";
    EXPECT_NE(std::string::npos, DialogDriver::WindowText(ChildFrames(sevaFrame).front()).find("1 Overview"));
    HWND objects = nullptr;
    ProgramUnderTest::WaitUntil([&] { return (objects = ObjectListOf(sevaFrame)) != nullptr; }, kDialogLimit);
    ASSERT_NE(nullptr, objects) << "the object list pane";
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return SelectedRowOf(objects) == lampRow; }, kDialogLimit))
        << "the lamp is selected, not " << SelectedRowOf(objects);
    Picture(sevaFrame, "use-opened");
    HWND properties = SheetWith(program, kLampBitAddress, kDialogLimit);
    ASSERT_NE(nullptr, properties) << "the double click opens the lamp's properties";
    EXPECT_TRUE(DialogDriver::PressButton(properties, IDCANCEL));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(properties); }, kDialogLimit));
    CloseBrowser(browser);
    // Closed before the program ends, so that the next start does not open it again.
    Choose(sevaFrame, kCloseAllScreens);
    ExitCleanly(program, sevaFrame);
}

namespace SheetBrowserProgramTests
{
constexpr WPARAM kNumericInputTool = 32852;
constexpr POINT kInputFrom = {40, 40};
constexpr POINT kInputTo = {120, 80};
// The browser's screen filter and its line of every screen's uses.
constexpr int kScreenFilter = 5127;
constexpr int kEveryScreen = 1;
} // namespace SheetBrowserProgramTests

// From a numeric input's sheet the browser picks for its address field: an address registered there
// with the list narrowed to the screens' uses, the browser closed and opened again from the same
// sheet, is listed with its comment, though nothing uses it yet. The Change... and Delete buttons,
// greyed there, say in their tip where addresses are changed and deleted.
TEST_F(DeviceBrowserProgramTest, AnAddressRegisteredFromASheetIsListedWhenTheSheetOpensTheBrowserAgain)
{
    using namespace SheetBrowserProgramTests;
    const InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    OnNewScreen(
        {"Seva 54", "Lobi 21"},
        [&](OpenScreen& screen)
        {
            ProgramUnderTest& program = screen.program;
            DrawWithTool(screen.frame, screen.view, kNumericInputTool, kInputFrom, kInputTo);
            HWND sheet = SheetOpenedAt(program, screen.view, Between(kInputFrom, kInputTo));
            ASSERT_NE(nullptr, sheet) << "the numeric input's sheet";
            HWND general = RemoteControls::ShowPageWith(sheet, IDC_NUMIN_ADDRESS_BROWSE);
            ASSERT_NE(nullptr, general) << "the General page";
            const auto openBrowser = [&]() -> HWND
            {
                ClickEnabled(general, IDC_NUMIN_ADDRESS_BROWSE);
                HWND shown = nullptr;
                ProgramUnderTest::WaitUntil(
                    [&]
                    {
                        for (HWND window : program.TopLevelWindows())
                            if (IsWindowVisible(window) && GetDlgItem(window, kRegister) != nullptr &&
                                GetDlgItem(window, kUsageList) != nullptr)
                                shown = window;
                        return shown != nullptr;
                    },
                    kDialogLimit);
                return shown;
            };
            HWND browser = openBrowser();
            ASSERT_NE(nullptr, browser) << "the device browser of the address field";
            // The list narrowed to the uses on the project's screens, which a new address has none of.
            SendDlgItemMessageA(browser, kScreenFilter, CB_SETCURSEL, kEveryScreen, 0);
            RemoteControls::NotifyHandled(browser, kScreenFilter, CBN_SELCHANGE);
            Register(browser, "100", "Pump running");
            std::vector<std::pair<std::string, std::string>> registered;
            for (const auto& row : Rows(GetDlgItem(browser, kUsageList)))
                if (row.second == "Pump running")
                    registered.push_back(row);
            ASSERT_EQ(1u, registered.size()) << "the registered address's row";
            // The register command handed the address over: the browser closes without a question.
            EXPECT_TRUE(DialogDriver::PressButton(browser, kClose));
            ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(browser); }, kDialogLimit))
                << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

            browser = openBrowser();
            ASSERT_NE(nullptr, browser) << "the device browser opened again";
            const auto rows = RowsOnceThere(browser, 1);
            Picture(browser, "reopened-from-sheet");
            EXPECT_NE(rows.end(), std::find(rows.begin(), rows.end(), registered.front()))
                << registered.front().first << " is listed again";
            for (int button : {kChange, kDelete})
            {
                HWND control = GetDlgItem(browser, button);
                ASSERT_NE(nullptr, control) << button;
                EXPECT_FALSE(IsWindowEnabled(control)) << button << " is greyed from a sheet";
                RECT area = {};
                GetClientRect(control, &area);
                EXPECT_EQ("[" + texts.UiText(TXT_UI_BROWSER_CHANGE_FROM_EDITOR) + "]",
                          TipAt(program, control, {area.right / 2, area.bottom / 2}))
                    << button;
            }
            EXPECT_TRUE(DialogDriver::PressButton(browser, kClose));
            ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(browser); }, kDialogLimit))
                << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            CloseSheet(program, sheet, IDCANCEL);
        });
}
