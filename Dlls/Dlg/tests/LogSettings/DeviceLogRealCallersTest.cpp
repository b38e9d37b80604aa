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
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "WindowPicture.h"

namespace DeviceLogRealCallersTests
{
// Returns the text of one list cell. The buffer starts zeroed, so a row or column the list does
// not have reads as an empty string; a text longer than 255 characters is cut off.
std::string Cell(HWND list, int row, int column)
{
    char text[256] = {};
    LVITEMA item = {};
    // LVM_GETITEMTEXT takes the row as its wParam and needs from the structure just the column,
    // the buffer and its size, so no mask is set.
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    return text;
}

// Plays a whole double click on the middle of a cell: down, up, double click, up. The row is
// scrolled into view first, because the rectangle asked for next is in client coordinates and a
// row scrolled out would give a point outside the list.
void DoubleClick(HWND list, int row, int column)
{
    ::SendMessageA(list, LVM_ENSUREVISIBLE, row, FALSE);
    RECT cell = {};
    // LVM_GETSUBITEMRECT reads its request out of the rectangle it fills: the column goes in top
    // and the kind of rectangle in left. Both are replaced by coordinates when the message
    // returns.
    cell.top = column;
    cell.left = LVIR_BOUNDS;
    ::SendMessageA(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
    // The centre of the cell: a rectangle from 40 to 100 across and 20 to 36 down gives the point
    // (70, 28).
    const LPARAM point = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    ::SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
    ::SendMessageA(list, WM_LBUTTONUP, 0, point);
    ::SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    ::SendMessageA(list, WM_LBUTTONUP, 0, point);
}

class DeviceLogRealCallersTest : public InstalledManagersFixture
{
protected:
    // The flag is handed on to the base fixture; tests of this class run without the project
    // database, and ChannelLoggingFileTest passes true to have it.
    explicit DeviceLogRealCallersTest(bool withProjectDatabase = false)
        : InstalledManagersFixture(withProjectDatabase)
    {
    }
    // Asks the project manager anew on each call, so a table taken before a dialog run can be
    // compared with one taken after it.
    static LogSettingsTable ProjectChannels()
    {
        LogSettingsTable table;
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_TREND_CHANNEL_SETTINGS, 0,
                   reinterpret_cast<LPARAM>(&table));
        return table;
    }
    static void SelectRows(HWND list, std::vector<int> rows)
    {
        // The state is left at 0 here, so the message for row -1, which stands for all rows,
        // clears selection and focus. Without it the rows selected when the list opened would be
        // edited as well.
        LVITEMA item = {};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
        // The same mask now sets both bits for each wanted row. A list has a single focused row,
        // so the focus ends on the last row of the vector.
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        for (int row : rows)
            ::SendMessageA(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    }
    // The channel list: the rows selected, Edit (the sheet runs the queued action), then OK.
    int RunChannels(std::vector<int> rows, const std::function<void(CPropertySheet&, HWND)>& onGeneralPage)
    {
        // The list's OK asks to allocate log samples for the channels in use: not now.
        m_boxes.SetDefaultAnswer(IDNO);
        // Both actions are queued before the command is sent, since SendToSlot does not return
        // until the channel list has closed. The rows are captured by value for that later run.
        m_driver.Queue(
            [rows](CDialog& dialog)
            {
                HWND list = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_TREND_LIST);
                // The project's channels start in use without a source, which the list refuses: the user
                // switches off those that are neither edited nor set up.
                const std::string on = UiTextOf(TXT_UI_CHANNEL_USED_ON);
                const int count = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
                // With rows {0}, row 0 is skipped and row 1, which reads as on with an empty
                // source cell, gets a double click in its "used" cell. A row that already has a
                // source keeps its state.
                for (int row = 0; row < count; ++row)
                    if (std::find(rows.begin(), rows.end(), row) == rows.end() && Cell(list, row, 1) == on &&
                        Cell(list, row, 3).empty())
                        DoubleClick(list, row, 1);
                SelectRows(list, rows);
                // The sheet opens inside this press and runs the action queued below, so the OK
                // that follows reaches the list after the sheet has gone.
                Press(dialog.GetSafeHwnd(), IDC_TREND_EDIT);
                Press(dialog.GetSafeHwnd(), IDOK);
            });
        m_driver.QueueSheet(
            [onGeneralPage](CPropertySheet& sheet)
            {
                // A failed ASSERT leaves just this lambda, so the caller's action is then not run;
                // the lambda has to return void for the macro to compile.
                ASSERT_TRUE(ShowPageOfClass(sheet, "CIndividualDeviceLogSettingGeneralPPage"));
                onGeneralPage(sheet, sheet.GetActivePage()->GetSafeHwnd());
                // An accepted OK has destroyed the sheet's window by now. If the window is still
                // there, OK was refused or not pressed, and Cancel ends the sheet so that the list
                // can go on.
                if (::IsWindow(sheet.GetSafeHwnd()))
                    DialogDriver::PressSheetButton(sheet, IDCANCEL);
            });
        // The result is the channel list's own, not the sheet's: a refused sheet does not show in
        // it.
        return static_cast<int>(
            SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_TREND_CHANNEL_SETTINGS_DIALOG, PM_TREND_CHANNEL_MODE, 0));
    }

};

// With the installed project database, which names the logging-settings file, and both installed
// serializers, which write and read it.
class ChannelLoggingFileTest : public DeviceLogRealCallersTest
{
protected:
    ChannelLoggingFileTest() : DeviceLogRealCallersTest(true) {}
    void SetUp() override
    {
        DeviceLogRealCallersTest::SetUp();
        // While the two libraries load, the hub slot holds the process's own hub window, so that
        // whatever they send to the hub at that time goes there and not to the fixture's m_hub.
        // TearDown makes the same switch around their unloading.
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        m_serializer = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
        m_serializer470 = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization_470.dll").c_str());
        // The slot is put back before the assertions, so a library that failed to load does not
        // leave the wrong hub registered.
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        ASSERT_NE(m_serializer, nullptr);
        ASSERT_NE(m_serializer470, nullptr);
    }
    void TearDown() override
    {
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        // Frees the libraries in the reverse of their loading order. TearDown also runs after a
        // failed SetUp, hence the check for a handle that is still null.
        for (HINSTANCE library : {m_serializer470, m_serializer})
            if (library != nullptr)
                AfxFreeLibrary(library);
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        DeviceLogRealCallersTest::TearDown();
    }
    // Points a bundle at the temporary folder under a fixed project name. The saved and the loaded
    // bundle both go through here, so the import looks where the export wrote.
    void InFolder(ProjectSettingsBundle& bundle) const
    {
        bundle.m_Settings.m_ProjectFolder = (m_folder.Path() + "\\").c_str();
        bundle.m_Settings.m_ProjectName = "Line";
    }

    TempFolder m_folder;
    HINSTANCE m_serializer = nullptr;
    HINSTANCE m_serializer470 = nullptr;
};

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
            DialogDriver::ShowPage(sheet, 0);
            ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
    // The texts of the boxes shown are gathered for the failure message alone; an unexpected
    // refusal then tells its reason.
    std::string boxes;
    for (const auto& box : m_boxes.Boxes())
        boxes += box.text + " | ";
    EXPECT_EQ(result, IDOK) << boxes;
    // The codes the loader was asked for, in order: the channel list first, then the sheet that
    // Edit opened from it, and no third dialog.
    EXPECT_EQ(m_codes,
              (std::vector<int>{DLG_TREND_CHART_CHANNEL_SETTINGS, DLG_INDIVIDUAL_DEVICE_LOG_SETTING_PSHEET}));
    const LogSettingsTable project = ProjectChannels();
    ASSERT_GE(project.m_Entries.GetSize(), 1);
    const LogSettings& channel = project.m_Entries[0];
    EXPECT_EQ(channel.m_LoggingCode, 0u);
    EXPECT_EQ(channel.m_SamplingMethod, 0u);
    EXPECT_EQ(channel.m_SamplingPeriod, 5u);
    // The project holds a handle, and its text is the device manager's padded form of what was
    // typed: "D100" reads back as "D 00100", and "M5" below as "M 00005".
    EXPECT_EQ(TextOfHandle(channel.m_SourceTag), "D 00100");
    EXPECT_EQ(channel.m_GroupBitEnabled, 1u);
    EXPECT_EQ(TextOfHandle(channel.m_GroupBitTag), "M 00005");
}

// A source the device manager refuses keeps the sheet open; the project keeps its channel.
TEST_F(DeviceLogRealCallersTest, ARefusedSourceLeavesTheProjectsChannel)
{
    const LogSettingsTable before = ProjectChannels();
    // The number of boxes so far is also the index of the next one, so Boxes()[boxes] below is the
    // first box of this run. The list's own question may follow it, which is why the count is
    // checked as greater and not as exactly one more.
    const size_t boxes = m_boxes.Count();
    RunChannels({0},
                [](CPropertySheet& sheet, HWND page)
                {
                    Click(page, IDC_DEVLOG_IN_USE);
                    DialogDriver::SetControlText(page, IDC_DEVLOG_SOURCE, "Q5");
                    ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                });
    ASSERT_GT(m_boxes.Count(), boxes);
    EXPECT_EQ(m_boxes.Boxes()[boxes].text, MessageTextOf(TXT_MSG_ADDRESS_INVALID));
    const LogSettingsTable after = ProjectChannels();
    ASSERT_GE(after.m_Entries.GetSize(), 1);
    // Handles and not texts are compared: an unchanged handle shows that the refused address took
    // no place in the channel.
    EXPECT_EQ(after.m_Entries[0].m_LoggingCode, before.m_Entries[0].m_LoggingCode);
    EXPECT_EQ(after.m_Entries[0].m_SourceTag, before.m_Entries[0].m_SourceTag);
}

// Several channels: the period typed into the merged template reaches each of them; what was not
// touched stays each channel's own.
TEST_F(DeviceLogRealCallersTest, SeveralChannelsTakeOnlyTheChangedPeriod)
{
    // Two single edits first make the channels differ in source, period and enabling word, so that
    // the merged edit has differences it could wrongly level out.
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
    // Three values: 0 if the action below did not run, 1 for an enabled channel number and -1 for
    // a disabled one.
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
    EXPECT_EQ(project.m_Entries[0].m_SamplingPeriod, 9u);
    EXPECT_EQ(project.m_Entries[1].m_SamplingPeriod, 9u);
    EXPECT_EQ(TextOfHandle(project.m_Entries[0].m_SourceTag), "D 00100");
    EXPECT_EQ(TextOfHandle(project.m_Entries[1].m_SourceTag), "D 00200");
    // Channel 1 has its enabling word off and channel 2 has it on, as set one by one above; a
    // merged edit that wrote the whole template would make them equal.
    EXPECT_EQ(project.m_Entries[0].m_Control1Enabled, 0u);
    EXPECT_EQ(project.m_Entries[1].m_Control1Enabled, 1u);
}

// A channel switched on and given its source and event addresses through the project's command is
// what the logging-settings file of either format keeps: saved, read back, and shown again in the
// channel list as the source and event cells of its row.
TEST_F(ChannelLoggingFileTest, AChannelsAddressesAreSavedInTheLoggingFileAndShownAgainInTheList)
{
    ASSERT_EQ(RunChannels({0},
                          [](CPropertySheet& sheet, HWND page)
                          {
                              Click(page, IDC_DEVLOG_IN_USE);
                              DialogDriver::SetControlText(page, IDC_DEVLOG_SOURCE, "D100");
                              Click(page, IDC_DEVLOG_EVENT_BIT);
                              DialogDriver::SetControlText(page, IDC_DEVLOG_EVENT_ADDRESS, "M7");
                              ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                          }),
              IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    ProjectSettingsBundle saved;
    ProjectInfo(saved);
    // Done after ProjectInfo has filled the bundle, so that the temporary folder and name are what
    // stands in it when the file is written.
    InFolder(saved);
    ASSERT_GE(saved.m_LoggingSettings.m_Entries.GetSize(), 20);
    ASSERT_EQ(TextOfHandle(saved.m_LoggingSettings.m_Entries[0].m_SourceTag), "D 00100");

    // Each serializer exports and then imports within its own round, so what is loaded was written
    // by the one under test.
    for (int slot : {SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER})
    {
        ASSERT_EQ(SendToSlot(slot, WM_SER_EXPORT_LOGGING_SETTINGS_CSV, 0, reinterpret_cast<LPARAM>(&saved)), 1)
            << slot;
        ProjectSettingsBundle loaded;
        InFolder(loaded);
        // The count and the array are set together to 20 entries, so that the table handed to the
        // import has channels to fill and its two sizes agree.
        loaded.m_LoggingSettings.m_EntryCount = 20;
        loaded.m_LoggingSettings.m_Entries.SetSize(20);
        ASSERT_EQ(SendToSlot(slot, WM_SER_IMPORT_LOGGING_SETTINGS_CSV, 0, reinterpret_cast<LPARAM>(&loaded)), 1)
            << slot;
        const LogSettings& channel = loaded.m_LoggingSettings.m_Entries[0];
        EXPECT_EQ(channel.m_LoggingCode, 0u) << slot;
        EXPECT_EQ(channel.m_SamplingMethod, 1u) << slot;
        EXPECT_EQ(TextOfHandle(channel.m_SourceTag), "D 00100") << slot;
        EXPECT_EQ(TextOfHandle(channel.m_EventTag), "M 00007") << slot;
        // Channel 2 was in use without a source when the project started; RunChannels switched it
        // off, and that is the 1 read back here.
        EXPECT_EQ(loaded.m_LoggingSettings.m_Entries[1].m_LoggingCode, 1u) << "a channel left off" << slot;

        std::string onCell, sourceCell, eventCell, otherSource;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND list = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_TREND_LIST);
                onCell = Cell(list, 0, 1);
                sourceCell = Cell(list, 0, 3);
                eventCell = Cell(list, 0, 6);
                otherSource = Cell(list, 1, 3);
                Press(dialog.GetSafeHwnd(), IDCANCEL);
            });
        // The loaded table goes straight to the dialog loader and not through the project
        // manager's command, so the cells show what came from the file and not the project's
        // channels. Cancel leaves the table as it was loaded.
        EXPECT_EQ(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_TREND_CHART_CHANNEL_SETTINGS,
                             reinterpret_cast<LPARAM>(&loaded.m_LoggingSettings)),
                  IDCANCEL);
        EXPECT_EQ(onCell, UiTextOf(TXT_UI_CHANNEL_USED_ON)) << slot;
        EXPECT_EQ(sourceCell, "D 00100") << slot;
        EXPECT_EQ(eventCell, "M 00007") << slot;
        EXPECT_EQ(otherSource, "") << slot;
    }
}
} // namespace DeviceLogRealCallersTests
