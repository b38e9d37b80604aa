// The alarm-log settings sheet run by its real caller: the installed project manager's alarm-log
// command (1119) with the installed device manager ("ModbusRtu.def") and project database; the dialog
// loader's slot passes the run to the installed library's dispatcher, as the program's loader does.
// The project keeps the edited copy only on IDOK.
#include "PartSheetPageFixture.h"

#include <string>

#include "CString.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogSettingIds.h"
#include "Contracts/ResourceLibrary/SevaAlarmPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
// Runs the alarm-log settings sheet through the project manager's own command, then reads the
// project record back to see what was kept. The fixture loads the project database, project
// manager and device manager libraries, opens the device definition and answers the run-dialog
// message from a recording window that calls the dispatcher. RunCommand queues an action for the
// sheet before it sends the command, because the send returns only once the sheet has closed.
// ProjectRecord and TextOfHandle then ask the managers for the stored settings and for the text of
// an address handle.
class AlarmLogSettingCallerTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // Whatever the three libraries send to the hub slot while they load goes to the process's
        // hub window; the recording hub takes the slot back once they are in. TearDown makes the
        // same switch around the unloading.
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        m_database = AfxLoadLibrary(InstalledFile("PLUGINS\\Ambrel.dll").c_str());
        m_projects = AfxLoadLibrary(InstalledFile("Seva\\SevaProjectManager.dll").c_str());
        m_manager = AfxLoadLibrary(InstalledFile("Seva\\SevaDeviceManager.dll").c_str());
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        // The loads are checked after the hub slot is back, so a failed one ends SetUp with the
        // recording hub in place.
        ASSERT_NE(m_database, nullptr);
        ASSERT_NE(m_projects, nullptr);
        ASSERT_NE(m_manager, nullptr);
        CString definitions = InstalledFile("CONFIGURATIONDATA\\Devices\\ModbusRtu.def").c_str();
        ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, reinterpret_cast<LPARAM>(&definitions)), 1);
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL, 52, 0);
        // The dialog code arrives in wParam and the record in lParam. The dispatcher's result is
        // returned as the message's answer, which is how the sheet's IDOK or IDCANCEL gets back to
        // the project manager.
        m_loader.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DLGLOADER_RUN_DIALOG)
                    return 0;
                return m_createDialog(static_cast<int>(wParam), reinterpret_cast<void*>(lParam));
            });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
    }
    void TearDown() override
    {
        PartSheetPageFixture::TearDown();
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        // Freed in the reverse of the loading order. TearDown also runs after a failed SetUp, so a
        // library that did not load is null here and is skipped.
        for (HINSTANCE library : {m_manager, m_projects, m_database})
            if (library != nullptr)
                AfxFreeLibrary(library);
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
    }
    LRESULT RunCommand(const std::function<void(CPropertySheet&)>& action)
    {
        m_driver.QueueSheet(
            [action](CPropertySheet& sheet)
            {
                // A sheet that still has its window after the action is cancelled. IDCANCEL
                // therefore means that the action pressed no OK or that OK was refused, and an
                // action cut short by a failed ASSERT still lets the command return.
                action(sheet);
                if (::IsWindow(sheet.GetSafeHwnd()))
                    DialogDriver::PressSheetButton(sheet, IDCANCEL);
            });
        return SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_ALARM_LOG_SETTINGS_DIALOG, 0, 0);
    }
    // Each call fills a new bundle and returns a copy of its cell table, so records taken before
    // and after a run can be compared.
    static CellTableSetting ProjectRecord()
    {
        ProjectSettingsBundle bundle;
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_INFO, 0, reinterpret_cast<LPARAM>(&bundle));
        return bundle.m_CellTable;
    }
    static std::string TextOfHandle(uint32_t handle)
    {
        CString text;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
        return std::string(text);
    }
    // Sent rather than posted, so the sheet has handled the button before the action returns and
    // RunCommand looks at the window.
    static void Press(CPropertySheet& sheet, int button)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), button)));
    }

    HINSTANCE m_database = nullptr;
    HINSTANCE m_projects = nullptr;
    HINSTANCE m_manager = nullptr;
    RecordingWindow m_loader;
};
} // namespace

TEST_F(AlarmLogSettingCallerTest, TheProjectKeepsTheEditsOnlyOnOk)
{
    const CellTableSetting before = ProjectRecord();
    // The first run types 99 and presses no OK, so RunCommand cancels the sheet and the stored
    // value must equal the one read beforehand.
    EXPECT_EQ(RunCommand(
                  [](CPropertySheet& sheet)
                  {
                      ASSERT_TRUE(ShowPageOfClass(sheet, "CAlarmLogSettingGeneralPPage"));
                      DialogDriver::SetControlText(sheet.GetActivePage()->GetSafeHwnd(), IDC_ALSG_COUNT, "99");
                  }),
              IDCANCEL);
    EXPECT_EQ(ProjectRecord().m_AlarmValueD, before.m_AlarmValueD);

    std::string shot;
    ASSERT_EQ(RunCommand(
                  [&](CPropertySheet& sheet)
                  {
                      ASSERT_TRUE(ShowPageOfClass(sheet, "CAlarmLogSettingGeneralPPage"));
                      HWND general = sheet.GetActivePage()->GetSafeHwnd();
                      Click(general, IDC_ALSG_USE_WORD);
                      DialogDriver::SetControlText(general, IDC_ALSG_WORD, "D100");
                      DialogDriver::SetControlText(general, IDC_ALSG_COUNT, "99");
                      DialogDriver::SetControlText(general, IDC_ALSG_ALLOCATED_SIZE, "3000");
                      // Both pages are edited in one run, so a single OK has to carry the edits of
                      // the two into the record.
                      ASSERT_TRUE(ShowPageOfClass(sheet, "CAlarmLogSettingCFOutputPPage"));
                      HWND card = sheet.GetActivePage()->GetSafeHwnd();
                      Click(card, IDC_ALSC_CONTINUOUS);
                      Click(card, IDC_ALSC_TRIGGERED);
                      DialogDriver::SetControlText(card, IDC_ALSC_TRIGGER, "M10");
                      DialogDriver::SetControlText(card, IDC_ALSC_CONTINUOUS_FOLDER, "LINE1");
                      Press(sheet, IDOK);
                  }),
              IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    const CellTableSetting after = ProjectRecord();
    EXPECT_EQ(after.m_AlarmValueD, 99);
    EXPECT_EQ(after.m_AlarmSizeValue, 3000);
    EXPECT_EQ(after.m_AlarmTag1Enabled, 1u);
    // The record holds the address as a device manager handle, with 0 for none. The manager
    // formats it again, so the typed D100 reads back as "D 00100".
    ASSERT_NE(after.m_AlarmTag1, 0u);
    EXPECT_EQ(TextOfHandle(after.m_AlarmTag1), "D 00100");
    ASSERT_NE(after.m_OutputTag1, 0u);
    EXPECT_EQ(TextOfHandle(after.m_OutputTag1), "M 00010");
    // The trigger is kept twice: as a handle, which reads "M 00010", and as the text that was
    // typed.
    EXPECT_EQ(std::string(after.m_TriggerAddressText), "M10");
    EXPECT_EQ(after.m_FileName2Enabled, 1u);
    EXPECT_EQ(std::string(after.m_FileName2), "LINE1");
    EXPECT_EQ(std::string(after.m_FileName1), UiTextOf(TXT_UI_ALARM_CARD_TRIGGERED_FOLDER)) << "an empty name takes the default";
    EXPECT_EQ(after.m_Cells.GetSize(), 128 * 16);

    // opened again, the sheet shows the registered addresses in the device manager's form
    std::string word;
    RunCommand(
        [&](CPropertySheet& sheet)
        {
            ASSERT_TRUE(ShowPageOfClass(sheet, "CAlarmLogSettingGeneralPPage"));
            word = ControlText(sheet.GetActivePage()->GetSafeHwnd(), IDC_ALSG_WORD);
        });
    EXPECT_EQ(word, "D 00100");
}

// The batch dialog (code 46) numbers the alarms from its start and steps the address channel by channel
// through the device manager; a start that does not fit the batch changes nothing.
TEST_F(AlarmLogSettingCallerTest, TheBatchDialogNumbersAndAddressesEveryChannel)
{
    // Two channels from 100 need 32 numbers, 100 to 131. Ten channels from 31850 would need 160,
    // up to 32009, and are refused. The order matters: the refused case expects the numbers that
    // the first one stored.
    const struct Case
    {
        int channels;
        const char* start;
        bool fits;
    } cases[] = {{2, "100", true}, {10, "31850", false}};
    for (const Case& c : cases)
    {
        std::string refusal;
        ASSERT_EQ(RunCommand(
                      [&](CPropertySheet& sheet)
                      {
                          ASSERT_TRUE(ShowPageOfClass(sheet, "CAlarmLogSettingChannelPPage"));
                          HWND page = sheet.GetActivePage()->GetSafeHwnd();
                          // The focus-loss notice is sent by hand after the text, so that the page
                          // takes the new channel count before the batch dialog opens.
                          DialogDriver::SetControlText(page, IDC_ALSH_COUNT, std::to_string(c.channels));
                          ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_ALSH_COUNT, EN_KILLFOCUS), 0);
                          // Queued before the click, because the click opens the batch dialog and
                          // returns only when that has ended.
                          m_driver.Queue(DialogDriver::FillAndPress(
                              {{IDC_ALBATCH_ADDRESS, "D100"}, {IDC_ALBATCH_MESSAGE, c.start}}, IDOK));
                          const size_t before = m_boxes.Count();
                          Click(page, IDC_ALSH_BATCH);
                          // The last box may belong to an earlier case, so its text counts as a
                          // refusal only when the number of boxes has grown.
                          refusal = m_boxes.Count() > before ? m_boxes.Last().text : "";
                          if (c.fits)
                              Press(sheet, IDOK);
                      }),
                  c.fits ? IDOK : IDCANCEL)
            << c.start << ": " << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
        const CellTableSetting after = ProjectRecord();
        if (!c.fits)
        {
            EXPECT_EQ(refusal, MessageTextOf(TXT_MSG_ALARM_CHANNEL_MESSAGE_RANGE));
            EXPECT_EQ(after.m_Cells[0].m_MessageNo, 100) << "the numbers of the run before stay";
            continue;
        }
        EXPECT_EQ(refusal, "");
        EXPECT_EQ(after.m_ChannelCount, 2u);
        EXPECT_EQ(after.m_Cells[0].m_MessageNo, 100);
        // A channel has 16 cells. Cell 15 ends the first channel with 100 + 15 = 115, cell 16
        // opens the second with 116 and cell 31 ends it with 131.
        EXPECT_EQ(after.m_Cells[15].m_MessageNo, 115);
        EXPECT_EQ(after.m_Cells[16].m_MessageNo, 116);
        EXPECT_EQ(after.m_Cells[31].m_MessageNo, 131);
        // The cells of a channel share one word address: cells 0 and 15 both give D 00100, and the
        // next channel at cell 16 gives D 00101.
        EXPECT_EQ(TextOfHandle(after.m_Cells[0].m_BitTag), "D 00100");
        EXPECT_EQ(TextOfHandle(after.m_Cells[15].m_BitTag), "D 00100");
        EXPECT_EQ(TextOfHandle(after.m_Cells[16].m_BitTag), "D 00101");
    }
}
