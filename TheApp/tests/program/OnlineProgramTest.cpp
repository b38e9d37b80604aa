// Online mode as the engineer meets it in the installed program: the start screen set on the System page
// of the project settings is the screen online mode opens on, with the data-acquisition stand-in's values
// in the screen monitor's rows, and the online control bar names its buttons in tool tips.
#include "SevaProjectTest.h"

#include <commctrl.h>

#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Contracts/ResourceLibrary/SevaProjectPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteBlock.h"
#include "RemoteControls.h"

namespace
{
constexpr WPARAM kProjectSettings = 25307;
constexpr int kOnlineBarId = 1001;
constexpr int kScreenBoxId = 32941;
constexpr int kValueColumn = 1;
constexpr UINT kScreenMonitorButton = 32938;
constexpr int kStatusBarId = 0xE801;
} // namespace

class OnlineProgramTest : public SevaProjectTest
{
protected:
    // The project settings sheet opened from the ribbon, the System page's start screen typed and the
    // sheet confirmed; false when a step's window did not come.
    static bool SetStartScreen(ProgramUnderTest& program, HWND frame, const char* number)
    {
        Choose(frame, kProjectSettings);
        HWND sheet = program.WaitForDialog(kDialogLimit);
        HWND page = sheet != nullptr ? RemoteControls::ShowPageWith(sheet, IDC_SYS_EDIT_1288) : nullptr;
        if (page == nullptr || !DialogDriver::SetControlText(page, IDC_SYS_EDIT_1288, number) ||
            !DialogDriver::PressButton(sheet, IDOK))
            return false;
        return ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit);
    }

    // The tip that shows while the real mouse rests on the online bar's button of the command; empty
    // when none shows.
    static std::string TipOfButton(const ProgramUnderTest& program, HWND bar, UINT command)
    {
        const LRESULT index = SendMessageA(bar, TB_COMMANDTOINDEX, command, 0);
        RemoteBlock block(bar);
        if (index < 0 || !block.IsReady())
            return std::string();
        SendMessageA(bar, TB_GETITEMRECT, static_cast<WPARAM>(index), block.Record());
        const RECT button = block.Read<RECT>();
        return TipAt(program, bar, {(button.left + button.right) / 2, (button.top + button.bottom) / 2});
    }
};

// Start screen 1 set on the System page: online mode opens the screen monitor on screen 1 with no
// message, the bar's screen box shows 1, the monitor's rows carry the stand-in's values and its title
// names the screen; the bar's buttons have tips. After the stop the bar hides, no monitor is left and
// the status bar says "Offline".
// (Start screen 0, which names no screen, opens on the lowest base screen: see
// SevaProjectTest.TheSampleGoesOnlineAgainstTheStandInAndBack and OnlineStartScreenProgramTest.)
TEST_F(OnlineProgramTest, OnlineOpensOnTheStartScreenOfTheSystemPage)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    HWND frame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_TRUE(SetStartScreen(program, frame, "1")) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

    HWND monitor = StartOnline(program, frame, "1");
    ASSERT_NE(nullptr, monitor) << "the screen monitor";
    HWND bar = GetDlgItem(frame, kOnlineBarId);
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ("1", WindowTitle(GetDlgItem(bar, kScreenBoxId)));
    HWND rows = GetDlgItem(monitor, IDC_SCREEN_MONITOR_LIST);
    ASSERT_NE(nullptr, rows);
    EXPECT_TRUE(ProgramUnderTest::WaitUntil(
        [&] { return RemoteControls::ListViewRows(rows) > 0 && !RemoteControls::ListViewText(rows, 0, kValueColumn).empty(); },
        kDialogLimit))
        << RemoteControls::ListViewRows(rows) << " rows, the first value "
        << (RemoteControls::ListViewRows(rows) > 0 ? RemoteControls::ListViewText(rows, 0, kValueColumn) : "-");

    EXPECT_EQ("[Screen Monitor]", TipOfButton(program, bar, kScreenMonitorButton));

    Choose(frame, kOnlineStartStop);
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(bar); }, kDialogLimit));
    EXPECT_FALSE(IsWindow(monitor));
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    // The status bar's mode pane, its first, says so in its tip.
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    HWND status = GetDlgItem(frame, kStatusBarId);
    ASSERT_NE(nullptr, status);
    RECT pane;
    GetClientRect(status, &pane);
    EXPECT_EQ("[" + texts.UiText(TXT_UI_MODE_OFFLINE) + "]", TipAt(program, status, {12, pane.bottom / 2}));
    ExitCleanly(program, frame, IDNO);
}

// The register monitor's empty last row takes an address typed into it as the user types one: a double
// click on its address cell opens the cell's edit, "D0100" and Enter add the row, and the empty row
// follows it.
TEST_F(OnlineProgramTest, AnAddressTypedIntoTheRegisterMonitorsEmptyRowAddsARow)
{
    constexpr WPARAM kRegisterMonitor = 32899;
    constexpr int kCellEditId = 1;
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    HWND frame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_TRUE(SetStartScreen(program, frame, "1")) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    Choose(frame, kOnlineStartStop);
    HWND bar = nullptr;
    ASSERT_TRUE(ProgramUnderTest::WaitUntil(
        [&] { return (bar = GetDlgItem(frame, kOnlineBarId)) != nullptr && IsWindowVisible(bar); }, kDialogLimit))
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    Choose(frame, kRegisterMonitor);
    HWND list = nullptr;
    ASSERT_TRUE(ProgramUnderTest::WaitUntil(
        [&]
        {
            for (HWND window : program.TopLevelWindows())
                if (IsWindowVisible(window) && (list = GetDlgItem(window, IDC_REGISTER_MONITOR_LIST)) != nullptr)
                    return RemoteControls::ListViewRows(list) == 1;
            return false;
        },
        kDialogLimit))
        << "the register monitor with its empty row";

    RemoteBlock block(list);
    RECT cell = {};
    cell.left = LVIR_LABEL;
    block.Write(cell);
    SendMessageA(list, LVM_GETITEMRECT, 0, block.Record());
    cell = block.Read<RECT>();
    const POINT onAddress = {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    RealClick(list, onAddress);
    RealClick(list, onAddress);
    HWND edit = GetDlgItem(list, kCellEditId);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return edit != nullptr && IsWindowVisible(edit); }, kDialogLimit))
        << "the address cell's edit";
    for (WORD key : {WORD('D'), WORD('0'), WORD('1'), WORD('0'), WORD('0')})
        RealKey(edit, key);
    RealKey(list, VK_RETURN);
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return RemoteControls::ListViewRows(list) == 2; }, kDialogLimit))
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ("D0100", RemoteControls::ListViewText(list, 0)) << "the typed address";
    EXPECT_EQ("", RemoteControls::ListViewText(list, 1)) << "the empty row follows";

    Choose(frame, kOnlineStartStop);
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(bar); }, kDialogLimit));
    if (HWND box = program.FindDialog())
        MessageBoxAnswerer::AnswerWindow(box, IDNO);
    ExitCleanly(program, frame, IDNO);
}
