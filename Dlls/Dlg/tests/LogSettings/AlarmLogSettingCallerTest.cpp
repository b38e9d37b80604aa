// The alarm-log settings sheet run by its real caller: the installed project manager's alarm-log
// command (1119) with the installed device manager ("ModbusRtu.def") and project database; the dialog
// loader's slot passes the run to the installed library's dispatcher, as the program's loader does.
// The project keeps the edited copy only on IDOK.
#include "InstalledManagersFixture.h"

#include <commctrl.h>

#include <functional>
#include <string>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmListPageIds.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogSettingIds.h"
#include "Contracts/ResourceLibrary/SevaAlarmPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"

namespace AlarmLogSettingCallerTests
{
class AlarmLogSettingCallerTest : public InstalledManagersFixture
{
protected:
    // Asks the base fixture for the project database, which the alarm-log command is run with and
    // which SetUp sends the model to.
    AlarmLogSettingCallerTest() : InstalledManagersFixture(true) {}
    void SetUp() override
    {
        InstalledManagersFixture::SetUp();
        // Sent after the base SetUp, because the database has to be in its slot to receive it.
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL, 52, 0);
    }
    // Runs the project manager's command with the action applied to the sheet it opens. The action
    // is queued first, since the send returns only when the sheet has closed; the result is the
    // command's own answer, IDOK or IDCANCEL in these tests.
    LRESULT RunCommand(const std::function<void(CPropertySheet&)>& action)
    {
        m_driver.QueueSheet(
            [action](CPropertySheet& sheet)
            {
                action(sheet);
                // An action that pressed OK successfully has already closed the sheet. One that
                // left it open, or whose OK was refused, ends in Cancel, so the run cannot hang on
                // an open sheet.
                if (::IsWindow(sheet.GetSafeHwnd()))
                    DialogDriver::PressSheetButton(sheet, IDCANCEL);
            });
        return SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_ALARM_LOG_SETTINGS_DIALOG, 0, 0);
    }
    // Asks for the project's settings afresh at each call and returns the alarm-log part by value,
    // so a record taken before a run can be compared with one taken after it.
    static CellTableSetting ProjectRecord()
    {
        ProjectSettingsBundle bundle;
        ProjectInfo(bundle);
        return bundle.m_CellTable;
    }
};

TEST_F(AlarmLogSettingCallerTest, TheProjectKeepsTheEditsOnlyOnOk)
{
    const CellTableSetting before = ProjectRecord();
    // This run types 99 but never presses OK, so RunCommand cancels the sheet and the project's
    // number must be the one read before.
    EXPECT_EQ(RunCommand(
                  [](CPropertySheet& sheet)
                  {
                      ASSERT_TRUE(ShowPageOfClass(sheet, "CAlarmLogSettingGeneralPPage"));
                      DialogDriver::SetControlText(sheet.GetActivePage()->GetSafeHwnd(), IDC_ALSG_COUNT, "99");
                  }),
              IDCANCEL);
    EXPECT_EQ(ProjectRecord().m_AlarmValueD, before.m_AlarmValueD);

    // The same edit again together with addresses and card settings, this time ended with OK, so
    // each value has to arrive in the project's record.
    ASSERT_EQ(RunCommand(
                  [&](CPropertySheet& sheet)
                  {
                      ASSERT_TRUE(ShowPageOfClass(sheet, "CAlarmLogSettingGeneralPPage"));
                      HWND general = sheet.GetActivePage()->GetSafeHwnd();
                      Click(general, IDC_ALSG_USE_WORD);
                      DialogDriver::SetControlText(general, IDC_ALSG_WORD, "D100");
                      DialogDriver::SetControlText(general, IDC_ALSG_COUNT, "99");
                      DialogDriver::SetControlText(general, IDC_ALSG_ALLOCATED_SIZE, "3000");
                      ASSERT_TRUE(ShowPageOfClass(sheet, "CAlarmLogSettingCFOutputPPage"));
                      HWND card = sheet.GetActivePage()->GetSafeHwnd();
                      Click(card, IDC_ALSC_CONTINUOUS);
                      Click(card, IDC_ALSC_TRIGGERED);
                      DialogDriver::SetControlText(card, IDC_ALSC_TRIGGER, "M10");
                      DialogDriver::SetControlText(card, IDC_ALSC_CONTINUOUS_FOLDER, "LINE1");
                      Press(sheet.GetSafeHwnd(), IDOK);
                  }),
              IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    const CellTableSetting after = ProjectRecord();
    EXPECT_EQ(after.m_AlarmValueD, 99);
    EXPECT_EQ(after.m_AlarmLogEntryCount, 3000);
    EXPECT_EQ(after.m_AlarmTag1Enabled, 1u);
    ASSERT_NE(after.m_AlarmTag1, 0u);
    // The record holds a handle, not a text, so the address is compared through the device
    // manager: the typed "D100" comes back as "D 00100".
    EXPECT_EQ(TextOfHandle(after.m_AlarmTag1), "D 00100");
    ASSERT_NE(after.m_OutputTag1, 0u);
    EXPECT_EQ(TextOfHandle(after.m_OutputTag1), "M 00010");
    // The trigger's text field keeps what was typed, while the handle above reads back in the
    // manager's form.
    EXPECT_EQ(std::string(after.m_TriggerAddressText), "M10");
    EXPECT_EQ(after.m_FileName2Enabled, 1u);
    EXPECT_EQ(std::string(after.m_FileName2), "LINE1");
    EXPECT_EQ(std::string(after.m_FileName1), UiTextOf(TXT_UI_ALARM_CARD_TRIGGERED_FOLDER)) << "an empty name takes the default";
    // The table keeps its full size of 128 channels by 16 alarms, 2048 cells, whatever part of it
    // is in use.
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
    const struct Case
    {
        int channels;
        const char* start;
        // Two channels are 32 alarms, so a start of 100 ends at 131 and fits. Ten channels are 160
        // alarms, and from 31850 the last would be 32009, which the dialog refuses.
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
                          // Setting the text does not move the focus, so the kill-focus
                          // notification is sent by hand after it to make the page take the new
                          // count.
                          DialogDriver::SetControlText(page, IDC_ALSH_COUNT, std::to_string(c.channels));
                          ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_ALSH_COUNT, EN_KILLFOCUS), 0);
                          // Queued before the button is clicked, because the click returns only
                          // after the batch dialog it opens has been answered.
                          m_driver.Queue(DialogDriver::FillAndPress(
                              {{IDC_ALBATCH_ADDRESS, "D100"}, {IDC_ALBATCH_MESSAGE, c.start}}, IDOK));
                          const size_t before = m_boxes.Count();
                          Click(page, IDC_ALSH_BATCH);
                          // The boxes are counted before the click, so a message left from an
                          // earlier run is not taken for this one's refusal.
                          refusal = m_boxes.Count() > before ? m_boxes.Last().text : "";
                          // The run that does not fit is left open for RunCommand to cancel, which
                          // is why its expected result is IDCANCEL.
                          if (c.fits)
                              Press(sheet.GetSafeHwnd(), IDOK);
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
        // Cells run channel by channel, sixteen to each. Cell 15 is the first channel's last
        // alarm, 100 + 15 = 115, and cell 16 starts the second channel at 116, where the address
        // steps on from D 00100 to D 00101.
        EXPECT_EQ(after.m_Cells[15].m_MessageNo, 115);
        EXPECT_EQ(after.m_Cells[16].m_MessageNo, 116);
        EXPECT_EQ(after.m_Cells[31].m_MessageNo, 131);
        EXPECT_EQ(TextOfHandle(after.m_Cells[0].m_BitTag), "D 00100");
        EXPECT_EQ(TextOfHandle(after.m_Cells[15].m_BitTag), "D 00100");
        EXPECT_EQ(TextOfHandle(after.m_Cells[16].m_BitTag), "D 00101");
    }
}

// The edit dialog (code 47) on one selected alarm of a word channel: its address goes to all sixteen
// alarms of the channel, its message number to the alarm alone.
TEST_F(AlarmLogSettingCallerTest, TheEditDialogSetsTheChannelsAddressAndTheAlarmsMessage)
{
    ASSERT_EQ(RunCommand(
                  [&](CPropertySheet& sheet)
                  {
                      ASSERT_TRUE(ShowPageOfClass(sheet, "CAlarmLogSettingChannelPPage"));
                      HWND page = sheet.GetActivePage()->GetSafeHwnd();
                      DialogDriver::SetControlText(page, IDC_ALSH_COUNT, "1");
                      ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_ALSH_COUNT, EN_KILLFOCUS), 0);
                      LVITEMA item = {};
                      item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
                      // Row 5 is selected and focused directly in the list, so the edit dialog
                      // opens for that alarm alone.
                      item.state = LVIS_SELECTED | LVIS_FOCUSED;
                      ::SendDlgItemMessageA(page, IDC_ALSH_GRID, LVM_SETITEMSTATE, 5, reinterpret_cast<LPARAM>(&item));
                      m_driver.Queue(
                          [](CDialog& dialog)
                          {
                              HWND box = dialog.GetSafeHwnd();
                              // A click toggles the box, so it is clicked only when it is off;
                              // otherwise the message number could be switched off instead of on.
                              if (!Checked(box, IDC_ALITEM_NUMBERING))
                                  Click(box, IDC_ALITEM_NUMBERING);
                              DialogDriver::SetControlText(box, IDC_ALITEM_ADDRESS, "D200");
                              DialogDriver::SetControlText(box, IDC_ALITEM_MESSAGE, "55");
                              DialogDriver::PressButton(box, IDOK);
                          });
                      Click(page, IDC_ALSH_EDIT);
                      // Row 9 was not selected, yet it shows the new address with its own bit,
                      // which proves that the address went to the whole channel.
                      EXPECT_EQ(ListCellText(page, IDC_ALSH_GRID, 9, 1), "D200-9") << "the text as typed until OK";
                      EXPECT_EQ(ListCellText(page, IDC_ALSH_GRID, 5, 6), "55");
                      Press(sheet.GetSafeHwnd(), IDOK);
                  }),
              IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    const CellTableSetting after = ProjectRecord();
    EXPECT_EQ(after.m_ChannelCount, 1u);
    EXPECT_EQ(after.m_Cells[5].m_MessageNo, 55);
    EXPECT_EQ(after.m_Cells[6].m_MessageNo, 0);
    // The first, the edited and the last alarm of the channel stand for all sixteen.
    for (int bit : {0, 5, 15})
        EXPECT_EQ(TextOfHandle(after.m_Cells[bit].m_BitTag), "D 00200") << bit;
}
} // namespace AlarmLogSettingCallerTests
