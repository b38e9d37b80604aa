// The trend channel settings and the potentiometer link entries, swept as a new user tries them (the
// sweep's steps: SettingsSweep.h). The trend channel window is a list of channels with a few settings of
// its own; each channel is edited in the device log sheet its Edit button opens, which shows the copy
// log data page in the window's detail view only: the sheet is swept in both views. The project tree
// and the ribbon run the window alike (the ribbon's mode asks for no chosen channel). The
// potentiometer's link entry table is swept through its entry dialog, opened by its Detail button for an
// entry added by the count's spin, as a user makes one. The memory allocation's numbers are stepped by
// their spins: opened from the project tree, and opened by the trend channel window's Memory button
// with the first channel on, the one way its sample count is offered.
#include <commctrl.h>

#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/ResourceLibrary/SevaDeviceLogIds.h"
#include "Contracts/ResourceLibrary/SevaLogEntryGroupIds.h"
#include "Contracts/ResourceLibrary/SevaSmallDialogIds.h"
#include "SettingsSweep.h"

namespace InstalledLogChannelsSweepTests
{
using SettingsSweep::Exceptions;
using SettingsSweep::SweptWindow;

void Press(HWND dialog, int button)
{
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                   PageSweep::Ptr(::GetDlgItem(dialog, button)));
}

// A double click on a cell of the channel list, as the mouse gives it.
void DoubleClickCell(HWND list, int row, int column)
{
    RECT cell = {};
    cell.top = column;
    cell.left = LVIR_BOUNDS;
    ::SendMessageA(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), PageSweep::Ptr(&cell));
    const LPARAM point = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    ::SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
    ::SendMessageA(list, WM_LBUTTONUP, 0, point);
    ::SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    ::SendMessageA(list, WM_LBUTTONUP, 0, point);
}

// The column of a channel's row that switches it on and off.
constexpr int kUseColumn = 1;

// The first channel, which a new project has off, switched on by a double click on its use cell; its
// row (chosen as the window opens) edited by the Edit button.
void OpenFirstChannel(HWND channels, bool newProject)
{
    if (newProject)
        DoubleClickCell(::GetDlgItem(channels, IDC_TREND_LIST), 0, kUseColumn);
    Press(channels, IDC_TREND_EDIT);
}

// The same in the window's detail view, which the new project's window is switched to first.
void OpenFirstChannelInDetailView(HWND channels, bool newProject)
{
    if (newProject)
        Press(channels, IDC_TREND_DETAIL);
    OpenFirstChannel(channels, newProject);
}

// The table's first entry chosen and its entry dialog opened by the Detail button.
void EditFirstLinkEntry(HWND table)
{
    PageSweep::ChooseRow(table, IDC_LINKTABLE_LIST, 0);
    Press(table, IDC_LINKTABLE_DETAIL);
}

// The group page of the entry dialog that holds the control.
HWND GroupPageWith(HWND entry, int control)
{
    for (HWND child : PageSweep::ChildrenOf(entry))
        if (PageSweep::ClassOf(child) == "#32770" && ::GetDlgItem(child, control) != nullptr)
            return child;
    return nullptr;
}

// An entry added to the new project's empty table by a click on the count spin's up arrow, and made in
// its entry dialog as a user makes one, which OK takes only so: its bit address, and its first group
// switched on with the group's word address (of the devices the groups take).
void AddLinkEntry(HWND table)
{
    HWND spin = ::GetDlgItem(table, IDC_LINKTABLE_COUNT_SPIN);
    PageSweep::Change(table, {PageSweep::SweptControl::Spin, spin, IDC_LINKTABLE_COUNT}, 1);
    DialogDriver maker;
    maker.Queue(
        [](CDialog& entry)
        {
            ::ShowWindow(entry.GetSafeHwnd(), SW_SHOW);
            ::SetDlgItemTextA(entry.GetSafeHwnd(), IDC_LOGENTRY_ADDRESS, "Y0120");
            HWND group = GroupPageWith(entry.GetSafeHwnd(), IDC_LOGGROUP1_ENABLE);
            ::SendDlgItemMessageA(group, IDC_LOGGROUP1_ENABLE, BM_CLICK, 0, 0);
            ::SetDlgItemTextA(group, IDC_LOGGROUP1_ADDRESS, "PD400");
            Press(entry.GetSafeHwnd(), IDOK);
        });
    EditFirstLinkEntry(table);
    EXPECT_EQ(maker.Refused(), 0) << "the entry dialog refuses the entry a user makes";
}

// The first entry edited, in the sweep's new project once it is added.
void OpenFirstLinkEntry(HWND table, bool newProject)
{
    if (newProject)
        AddLinkEntry(table);
    EditFirstLinkEntry(table);
}

// The channel list's source address column; the device browser's address field (the number in the
// area it shows, a data register) and its Select button.
constexpr int kSourceColumn = 3;
constexpr int kBrowserAddress = 1126;
constexpr int kBrowserSelect = 1138;

// The memory allocation opened by the Memory button with the first channel on: in the new project the
// channel is switched on and given its source address in the device browser its cell opens, so that
// the list's OK takes the channel.
void OpenMemoryWithFirstChannelOn(HWND channels, bool newProject)
{
    HWND list = ::GetDlgItem(channels, IDC_TREND_LIST);
    if (newProject)
    {
        DoubleClickCell(list, 0, kUseColumn);
        DialogDriver browser;
        browser.Queue(DialogDriver::FillAndPress({{kBrowserAddress, "0100"}}, kBrowserSelect));
        DoubleClickCell(list, 0, kSourceColumn);
        EXPECT_EQ(browser.Opened().size(), 1u) << "the source cell's device browser";
    }
    Press(channels, IDC_TREND_MEMORY);
}

constexpr char kLevelsRise[] = "a group's level values rise from level to level, and each value's spin steps "
                               "from the same start to the same value";
// clang-format off
const Exceptions kRefusals = {
    {"trend channel", nullptr, "CIndividualDeviceLogSettingGeneralPPage", IDC_DEVLOG_CHANNEL, "the number's spin moves the sheet on to the next channel, which is off, and leaves the first one on without its source address, which the list's OK refuses"},
    {"trend channel in the detail view", nullptr, "CIndividualDeviceLogSettingGeneralPPage", IDC_DEVLOG_CHANNEL, "the number's spin moves the sheet on to the next channel, which is off, and leaves the first one on without its source address, which the list's OK refuses"},
    {"trend channel in the detail view", nullptr, "CIndividualDeviceLogSettingCopyLogDataPPage", IDC_DLCOPY_RANGE, "copying takes its items from the first one or from a range, and the sweep has taken both off"},
    {"potentiometer entry", nullptr, "CBaseDlg tab 1", IDC_LOGGROUP1_LEVEL2, kLevelsRise},
    {"potentiometer entry", nullptr, "CBaseDlg tab 1", IDC_LOGGROUP1_LEVEL3, kLevelsRise},
    {"potentiometer entry", nullptr, "CBaseDlg tab 2", IDC_LOGGROUP2_LEVEL2, kLevelsRise},
    {"potentiometer entry", nullptr, "CBaseDlg tab 2", IDC_LOGGROUP2_LEVEL3, kLevelsRise},
};
// clang-format on

const SweptWindow kWindows[] = {
    {"trend channels", WM_PM_TREND_CHANNEL_SETTINGS_DIALOG, false},
    {"trend channel",
     WM_PM_TREND_CHANNEL_SETTINGS_DIALOG,
     true,
     nullptr,
     &kRefusals,
     {},
     6,
     SLOT_PROJECT_MANAGER,
     0,
     OpenFirstChannel},
    {"trend channel in the detail view",
     WM_PM_TREND_CHANNEL_SETTINGS_DIALOG,
     true,
     nullptr,
     &kRefusals,
     {},
     6,
     SLOT_PROJECT_MANAGER,
     0,
     OpenFirstChannelInDetailView},
    {"potentiometer entry",
     WM_PM_POTENTIOMETER_DIALOG,
     false,
     nullptr,
     &kRefusals,
     {},
     6,
     SLOT_PROJECT_MANAGER,
     0,
     OpenFirstLinkEntry},
};

SETTINGS_SWEEP_TESTS(InstalledLogChannelsSweepTest, kWindows);

// The memory allocation, of spins alone: one sweep, as the lists' direction moves none of them.
SweptWindow MemoryWithChannelOn(const char* series)
{
    SweptWindow window = {"memory allocation with a channel on", WM_PM_TREND_CHANNEL_SETTINGS_DIALOG, false};
    window.openEntry = OpenMemoryWithFirstChannelOn;
    window.onlySeries = series;
    return window;
}
const SweptWindow kMemoryWindows[] = {
    {"memory allocation", WM_PM_PROJECT_NUMBER_DIALOG, false},
    MemoryWithChannelOn("Seva"),
    MemoryWithChannelOn("Rask"),
};

class InstalledMemoryAllocationSweepTest : public SettingsSweep::Fixture
{
};
TEST_P(InstalledMemoryAllocationSweepTest, EveryNumberSteppedAsAUserStepsItComesBackAfterOkAndAfterTheReopen)
{
    SweepOkSaveAndReopen(1);
}
INSTANTIATE_TEST_SUITE_P(SettingsWindows, InstalledMemoryAllocationSweepTest,
                         ::testing::ValuesIn(SettingsSweep::CasesOf(kMemoryWindows)), SettingsSweep::CaseName);
} // namespace InstalledLogChannelsSweepTests
