// The device log sheet (code 49) as the project reaches it: the installed project manager's trend
// channel command (1120) runs the channel list (code 48) through a loader that hands every code to the
// installed library, the list opens the sheet for one channel or for several, and the installed device
// manager (with "ModbusRtu.def" opened) checks and registers the addresses. The project's channels are
// read back through the project manager.
#include "InstalledManagersFixture.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CDialog.h"
#include "CString.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/ResourceLibrary/SevaDeviceLogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/LogSettingsTable.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "WindowPicture.h"

namespace
{
// Reads a cell through the list's messages. The buffer starts zeroed, so an empty cell gives an
// empty string, and a text over 255 characters is cut.
std::string Cell(HWND list, int row, int column)
{
    char text[256] = {};
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    return text;
}

// Sends the list the message sequence of a real double click, down, up, double click, up, so its
// own mouse handling runs. The row is scrolled into view first, since otherwise the point could
// lie outside the visible part.
void DoubleClick(HWND list, int row, int column)
{
    ::SendMessageA(list, LVM_ENSUREVISIBLE, row, FALSE);
    RECT cell = {};
    // LVM_GETSUBITEMRECT takes its input in the rectangle it fills: the column in top and the
    // wanted part in left. Both are overwritten with the cell's bounds.
    cell.top = column;
    cell.left = LVIR_BOUNDS;
    ::SendMessageA(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
    const LPARAM point = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    ::SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
    ::SendMessageA(list, WM_LBUTTONUP, 0, point);
    ::SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    ::SendMessageA(list, WM_LBUTTONUP, 0, point);
}

// RunChannels changes channels through the dialogs and ProjectChannels reads them back, so the
// tests judge what the project kept and not what the dialogs displayed.
class DeviceLogRealCallersTest : public InstalledManagersFixture
{
protected:
    // Fills a new table on each call, so one read before a run can be compared with one read after
    // it.
    static LogSettingsTable ProjectChannels()
    {
        LogSettingsTable table;
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_TREND_CHANNEL_SETTINGS, 0,
                   reinterpret_cast<LPARAM>(&table));
        return table;
    }
    static void SelectRows(HWND list, std::vector<int> rows)
    {
        LVITEMA item = {};
        // With state still 0 and item -1, this first message clears selection and focus on all
        // rows. The state bits are set only after that, for the wanted rows.
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        for (int row : rows)
            ::SendMessageA(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    }
    // Returns when the button's handler has finished. For a button that runs a modal dialog, that
    // is after the dialog has closed.
    static void Press(HWND window, int button)
    {
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(window, button)));
    }
    // The channel list: the rows selected, Edit (the sheet runs the queued action), then OK.
    int RunChannels(std::vector<int> rows, const std::function<void(CPropertySheet&, HWND)>& onGeneralPage)
    {
        // The list's OK asks to allocate log samples for the channels in use: not now.
        m_boxes.SetDefaultAnswer(IDNO);
        // Both steps are queued before the command is sent, because the command does not return
        // until the channel list has closed.
        m_driver.Queue(
            [rows](CDialog& dialog)
            {
                HWND list = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_TREND_LIST);
                // The project's channels start in use without a source, which the list refuses: the user
                // switches off those that are neither edited nor set up.
                const std::string on = UiTextOf(TXT_UI_CHANNEL_USED_ON);
                const int count = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
                // Column 1 shows whether a channel is in use and column 3 its source. A channel
                // given a source by an earlier run stays on: when row 1 is edited after row 0 got
                // D100, row 0 is left as it is.
                for (int row = 0; row < count; ++row)
                    if (std::find(rows.begin(), rows.end(), row) == rows.end() && Cell(list, row, 1) == on &&
                        Cell(list, row, 3).empty())
                        DoubleClick(list, row, 1);
                SelectRows(list, rows);
                // Edit runs the sheet modally, so the action queued below is carried out inside
                // this call. OK is pressed on the list once the sheet is gone.
                Press(dialog.GetSafeHwnd(), IDC_TREND_EDIT);
                Press(dialog.GetSafeHwnd(), IDOK);
            });
        m_driver.QueueSheet(
            [onGeneralPage](CPropertySheet& sheet)
            {
                ASSERT_TRUE(ShowPageOfClass(sheet, "CIndividualDeviceLogSettingGeneralPPage"));
                onGeneralPage(sheet, sheet.GetActivePage()->GetSafeHwnd());
                // After an accepted OK the window no longer exists. If the sheet refused the input
                // it is still open and has to be cancelled here, or its modal loop would keep the
                // command from returning.
                if (::IsWindow(sheet.GetSafeHwnd()))
                    DialogDriver::PressSheetButton(sheet, IDCANCEL);
            });
        // The result is the one the project manager's command gives back, IDOK when the channel
        // list was accepted.
        return static_cast<int>(
            SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_TREND_CHANNEL_SETTINGS_DIALOG, PM_TREND_CHANNEL_MODE, 0));
    }

};
} // namespace

TEST_F(DeviceLogRealCallersTest, OneChannelEditedThroughTheProjectsCommandIsKeptByTheProject)
{
    const int result = RunChannels(
        {0},
        [](CPropertySheet& sheet, HWND page)
        {
            Click(page, IDC_DEVLOG_IN_USE);
            DialogDriver::SetControlText(page, IDC_DEVLOG_SOURCE, "D100");
            DialogDriver::SetControlText(page, IDC_DEVLOG_PERIOD, "5");
            Click(page, IDC_DEVLOG_BIT);
            DialogDriver::SetControlText(page, IDC_DEVLOG_BIT_ADDRESS, "M5");
            // With VQ_SHOT_FOLDER set, a picture of each page for a person to look at.
            for (int i = 0; i < sheet.GetPageCount(); ++i)
                if (DialogDriver::ShowPage(sheet, i))
                    WindowPicture::Save(sheet.GetSafeHwnd(), "device-log-page-" + std::to_string(i + 1));
            // Walking through the pages leaves the last one active, so the first is shown again
            // before OK is sent to the sheet.
            DialogDriver::ShowPage(sheet, 0);
            ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
    // The texts of all message boxes are collected for the failure output, so an unexpected
    // refusal can be read from the test's log.
    std::string boxes;
    for (const auto& box : m_boxes.Boxes())
        boxes += box.text + " | ";
    EXPECT_EQ(result, IDOK) << boxes;
    // One entry for the list and one for the sheet, in that order: editing a single channel opens
    // the sheet exactly once.
    EXPECT_EQ(m_codes,
              (std::vector<int>{DLG_TREND_CHART_CHANNEL_SETTINGS, DLG_INDIVIDUAL_DEVICE_LOG_SETTING_PSHEET}));
    const LogSettingsTable project = ProjectChannels();
    ASSERT_GE(project.m_Entries.GetSize(), 1);
    const LogSettings& channel = project.m_Entries[0];
    EXPECT_EQ(channel.m_SwitchedOff, 0u);
    EXPECT_EQ(channel.m_SamplingMethod, 0u);
    EXPECT_EQ(channel.m_SamplingPeriod, 5u);
    // The project stores a handle, not the typed text. Turned back into text, D100 reads "D 00100"
    // and M5 reads "M 00005".
    EXPECT_EQ(TextOfHandle(channel.m_Addresses[0]), "D 00100");
    EXPECT_EQ(channel.m_GroupBitEnabled, 1u);
    EXPECT_EQ(TextOfHandle(channel.m_GroupBitTag), "M 00005");
}

// A source the device manager refuses keeps the sheet open; the project keeps its channel.
TEST_F(DeviceLogRealCallersTest, ARefusedSourceLeavesTheProjectsChannel)
{
    const LogSettingsTable before = ProjectChannels();
    // The number of boxes so far is also the index of the first box this run adds. The ASSERT
    // below makes sure that box exists before it is read.
    const size_t boxes = m_boxes.Count();
    RunChannels({0},
                [](CPropertySheet& sheet, HWND page)
                {
                    Click(page, IDC_DEVLOG_IN_USE);
                    // The refusal comes when OK is sent. The sheet then stays open, and
                    // RunChannels cancels it.
                    DialogDriver::SetControlText(page, IDC_DEVLOG_SOURCE, "Q5");
                    ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                });
    ASSERT_GT(m_boxes.Count(), boxes);
    EXPECT_EQ(m_boxes.Boxes()[boxes].text, MessageTextOf(TXT_MSG_ADDRESS_INVALID));
    const LogSettingsTable after = ProjectChannels();
    ASSERT_GE(after.m_Entries.GetSize(), 1);
    // Compared with the table read before the run, so the test does not depend on the values the
    // project starts with.
    EXPECT_EQ(after.m_Entries[0].m_SwitchedOff, before.m_Entries[0].m_SwitchedOff);
    EXPECT_EQ(after.m_Entries[0].m_Addresses[0], before.m_Entries[0].m_Addresses[0]);
}

// Several channels: the period typed into the merged template reaches each of them; what was not
// touched stays each channel's own.
TEST_F(DeviceLogRealCallersTest, SeveralChannelsTakeOnlyTheChangedPeriod)
{
    // The first two runs give the channels different sources and periods, and a first word address
    // to channel 1 alone. The merged edit then has differences it could wrongly level out.
    ASSERT_EQ(RunChannels({0},
                          [](CPropertySheet& sheet, HWND page)
                          {
                              Click(page, IDC_DEVLOG_IN_USE);
                              DialogDriver::SetControlText(page, IDC_DEVLOG_SOURCE, "D100");
                              DialogDriver::SetControlText(page, IDC_DEVLOG_PERIOD, "3");
                              ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                                             0);
                          }),
              IDOK);
    ASSERT_EQ(RunChannels({1},
                          [](CPropertySheet& sheet, HWND page)
                          {
                              Click(page, IDC_DEVLOG_IN_USE);
                              DialogDriver::SetControlText(page, IDC_DEVLOG_SOURCE, "D200");
                              DialogDriver::SetControlText(page, IDC_DEVLOG_PERIOD, "4");
                              Click(page, IDC_DEVLOG_FIRST_WORD);
                              DialogDriver::SetControlText(page, IDC_DEVLOG_FIRST_WORD_ADDRESS, "D300");
                              ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                                             0);
                          }),
              IDOK);
    // Stays 0 if the sheet's step never ran, so the check below tells that case from an enabled
    // field (1) and a disabled one (-1).
    int templateChannel = 0;
    EXPECT_EQ(
        RunChannels({0, 1},
                    [&](CPropertySheet& sheet, HWND page)
                    {
                        templateChannel = ::IsWindowEnabled(::GetDlgItem(page, IDC_DEVLOG_CHANNEL)) ? 1 : -1;
                        Click(page, IDC_DEVLOG_FIXED_PERIOD);
                        DialogDriver::SetControlText(page, IDC_DEVLOG_PERIOD, "9");
                        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                    }),
        IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    EXPECT_EQ(templateChannel, -1) << "the merged template has no channel number";
    const LogSettingsTable project = ProjectChannels();
    ASSERT_GE(project.m_Entries.GetSize(), 2);
    // The periods 3 and 4 set above both become 9, the one value typed into the merged sheet.
    EXPECT_EQ(project.m_Entries[0].m_SamplingPeriod, 9u);
    EXPECT_EQ(project.m_Entries[1].m_SamplingPeriod, 9u);
    EXPECT_EQ(TextOfHandle(project.m_Entries[0].m_Addresses[0]), "D 00100");
    EXPECT_EQ(TextOfHandle(project.m_Entries[1].m_Addresses[0]), "D 00200");
    // The first word was switched on for channel 1 alone. The flags still differ after the merged
    // edit, so neither channel's setting was copied to the other.
    EXPECT_EQ(project.m_Entries[0].m_Control1Enabled, 0u);
    EXPECT_EQ(project.m_Entries[1].m_Control1Enabled, 1u);
}
