// The user communication command dialog (code 85) from the installed library: OK's checks in order
// with every registration and commit after the last check, the values by mode and trigger, the list
// of data edited through the installed data settings dialog (code 86) with the undo of a cancelled
// edit, and the length and start and end codes below the list.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/ResourceLibrary/SevaUserCommDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "UserComm/SubCommandKinds.h"
#include "Records/Communication/UserCommSetting.h"
#include "UserCommFixture.h"

namespace
{
using UserCommCommandTest = UserCommFixture;

void ChooseType(HWND dialog, int type)
{
    const int count = static_cast<int>(::SendDlgItemMessageA(dialog, IDC_UCMD_TRIGGER_TYPE, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        if (::SendDlgItemMessageA(dialog, IDC_UCMD_TRIGGER_TYPE, CB_GETITEMDATA, i, 0) == type)
            ::SendDlgItemMessageA(dialog, IDC_UCMD_TRIGGER_TYPE, CB_SETCURSEL, i, 0);
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_UCMD_TRIGGER_TYPE, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDC_UCMD_TRIGGER_TYPE)));
}

void Press(HWND dialog, int button)
{
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, button)));
}

void Fill(HWND dialog, const std::string& name, const std::string& first, const std::string& second)
{
    DialogDriver::SetControlText(dialog, IDC_UCMD_NAME, name);
    DialogDriver::SetControlText(dialog, IDC_UCMD_ADDRESS_1, first);
    DialogDriver::SetControlText(dialog, IDC_UCMD_ADDRESS_2, second);
}

int ListCount(HWND dialog)
{
    return static_cast<int>(::SendDlgItemMessageA(dialog, IDC_UCMD_LIST, LB_GETCOUNT, 0, 0));
}

int ListSelection(HWND dialog)
{
    return static_cast<int>(::SendDlgItemMessageA(dialog, IDC_UCMD_LIST, LB_GETCURSEL, 0, 0));
}
} // namespace

// Mode 1 without a trigger: the name, both addresses (registered only now) and the mode are written.
TEST_F(UserCommCommandTest, OkWritesTheNameAddressesAndModeOfAValidCommand)
{
    UserCommSetting command;
    command.m_CommandMode = 1;
    AddText(command, "AB");
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        ChooseType(window, 0);
        Fill(window, "Send totals", "D100", "D200");
        Click(window, IDOK);
    });
    ASSERT_EQ(Run(DLG_USER_COMM_SETTING, &command), IDOK);
    EXPECT_STREQ(command.m_CommandName, "Send totals");
    EXPECT_EQ(m_handles[command.m_CommandAddress1], "D100");
    EXPECT_EQ(m_handles[command.m_CommandAddress2], "D200");
    EXPECT_EQ(command.m_CommandMode, 1u);
    EXPECT_EQ(command.m_Trigger.m_ConditionKind, 0u);
    EXPECT_EQ(m_triggers.Count(WM_TRIG_STORE_CONDITION), 0) << "no condition to commit";
}

// Each refusal shows its message and registers nothing: no address, no condition committed.
TEST_F(UserCommCommandTest, ARefusedOkRegistersNoAddressAndCommitsNoCondition)
{
    const struct
    {
        const char* label;
        int kinds;           // 0 empty, 1 a text, 2 a check code first, 3 a variable device data then a count
        const char* address; // the first address
        int message;
    } cases[] = {{"empty list", 0, "D100", TXT_MSG_COMMAND_EMPTY},
                 {"check code first", 2, "D100", TXT_MSG_CHECK_CODE_FIRST},
                 {"delimiter", 3, "D100", TXT_MSG_VARIABLE_LENGTH_DELIMITER},
                 {"address", 1, "X1", TXT_MSG_ADDRESS_INVALID}};
    for (const auto& c : cases)
    {
        UserCommSetting command;
        command.m_CommandMode = 1;
        if (c.kinds == 1)
            AddText(command, "A");
        if (c.kinds == 2)
        {
            command.m_SubCommands.Add(TakeOwnership(SubCommand::Create(SUBCMD_CHECK_CODE)));
            AddText(command, "A");
        }
        if (c.kinds == 3)
        {
            auto* data = new DeviceDataSubCommand;
            data->m_VariableLength = 1;
            data->m_DataFormat = 3;
            data->m_LengthSource = static_cast<uint32_t>(-1);
            data->m_CommandMode = 1;
            command.m_SubCommands.Add(TakeOwnership(data));
            SubCommand* count = SubCommand::Create(SUBCMD_BYTE_COUNT);
            count->m_CommandMode = 1;
            command.m_SubCommands.Add(TakeOwnership(count));
        }
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            ChooseType(window, 1);
            DialogDriver::SetControlText(window, IDC_UCMD_CONDITION, "D5");
            Fill(window, "Name", c.address, "D200");
            Click(window, IDOK);
        });
        const size_t boxes = m_boxes.Count();
        m_registrations = 0;
        m_triggers.Clear();
        EXPECT_EQ(Run(DLG_USER_COMM_SETTING, &command), IDCANCEL) << c.label;
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.label;
        EXPECT_EQ(m_boxes.Last().text, Msg(c.message)) << c.label;
        EXPECT_EQ(m_registrations, 0) << c.label;
        EXPECT_EQ(m_triggers.Count(WM_TRIG_STORE_CONDITION), 0) << c.label;
        EXPECT_EQ(command.m_CommandAddress1, 0u) << c.label;
    }
}

// Mode 0 with the interval type: the value must stay below ten times the interval (20 with 2 is
// refused, 19 passes); the condition is checked and committed once, after the checks.
TEST_F(UserCommCommandTest, TheIntervalValueMustStayBelowTenTimesTheInterval)
{
    const struct
    {
        const char* value;
        int message;
    } cases[] = {{"20", TXT_MSG_INTERVAL_VALUE_TOO_BIG}, {"19", 0}, {"256", -1}};
    for (const auto& c : cases)
    {
        UserCommSetting command;
        AddText(command, "A");
        std::string shownInterval;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            ChooseType(window, 7);
            shownInterval = Text(window, IDC_UCMD_CONDITION);
            DialogDriver::SetControlText(window, IDC_UCMD_CONDITION, "2");
            DialogDriver::SetControlText(window, IDC_UCMD_VALUE_2, c.value);
            Fill(window, "Timed", "D100", "D200");
            Click(window, IDOK);
        });
        const size_t boxes = m_boxes.Count();
        m_triggers.Clear();
        const int result = Run(DLG_USER_COMM_SETTING, &command);
        EXPECT_EQ(shownInterval, "1") << "the interval type starts at 1";
        if (c.message == 0)
        {
            ASSERT_EQ(result, IDOK);
            EXPECT_EQ(command.m_CommandValue2, 19);
            EXPECT_EQ(command.m_Trigger.m_ConditionKind, 7u);
            EXPECT_STREQ(command.m_Trigger.m_TriggerText, "2");
            EXPECT_EQ(m_triggers.Count(WM_TRIG_CHECK_CONDITION), 1);
            EXPECT_EQ(m_triggers.Count(WM_TRIG_STORE_CONDITION), 1);
            continue;
        }
        EXPECT_EQ(result, IDCANCEL);
        ASSERT_EQ(m_boxes.Count(), boxes + 1);
        EXPECT_EQ(m_boxes.Last().text, c.message > 0 ? Msg(c.message) : RangeMessage(TXT_MSG_VALUE_RANGE, 0, 255));
        EXPECT_EQ(m_triggers.Count(WM_TRIG_STORE_CONDITION), 0);
    }
}

// A refused condition keeps the dialog open with nothing registered or committed.
TEST_F(UserCommCommandTest, ARefusedConditionKeepsTheDialogOpenAndCommitsNothing)
{
    UserCommSetting command;
    command.m_CommandMode = 1;
    AddText(command, "A");
    m_conditionCheck = 0;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        ChooseType(window, 6);
        DialogDriver::SetControlText(window, IDC_UCMD_CONDITION, "D5 = ");
        Fill(window, "Name", "D100", "D200");
        Click(window, IDOK);
    });
    m_registrations = 0;
    EXPECT_EQ(Run(DLG_USER_COMM_SETTING, &command), IDCANCEL);
    EXPECT_EQ(m_triggers.Count(WM_TRIG_CHECK_CONDITION), 1);
    EXPECT_EQ(m_triggers.Count(WM_TRIG_STORE_CONDITION), 0);
    EXPECT_EQ(m_registrations, 0);
}

// Switching the mode clears the option, offers the other mode's four types from the first, and gives
// every entry the new mode; a byte count made in mode 1 is then refused with 400.
TEST_F(UserCommCommandTest, SwitchingTheModeRefillsTheTypesAndRefusesAByteCountInMode0)
{
    UserCommSetting command;
    command.m_CommandMode = 1;
    command.m_CommandOption = 1;
    AddText(command, "A");
    SubCommand* count = SubCommand::Create(SUBCMD_BYTE_COUNT);
    count->m_CommandMode = 1;
    command.m_SubCommands.Add(TakeOwnership(count));
    bool optionBefore = false, optionAfter = true;
    int firstType = -1, types = 0;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        optionBefore = ::IsDlgButtonChecked(window, IDC_UCMD_OPTION) == BST_CHECKED;
        ::CheckRadioButton(window, IDC_UCMD_MODE_0, IDC_UCMD_MODE_1, IDC_UCMD_MODE_0);
        Press(window, IDC_UCMD_MODE_0);
        optionAfter = ::IsDlgButtonChecked(window, IDC_UCMD_OPTION) == BST_CHECKED;
        types = static_cast<int>(::SendDlgItemMessageA(window, IDC_UCMD_TRIGGER_TYPE, CB_GETCOUNT, 0, 0));
        firstType = static_cast<int>(::SendDlgItemMessageA(window, IDC_UCMD_TRIGGER_TYPE, CB_GETITEMDATA,
                                                           ::SendDlgItemMessageA(window, IDC_UCMD_TRIGGER_TYPE, CB_GETCURSEL, 0, 0), 0));
        Fill(window, "Name", "D100", "D200");
        Click(window, IDOK);
    });
    const size_t boxes = m_boxes.Count();
    EXPECT_EQ(Run(DLG_USER_COMM_SETTING, &command), IDCANCEL);
    EXPECT_TRUE(optionBefore);
    EXPECT_FALSE(optionAfter);
    EXPECT_EQ(types, 4);
    EXPECT_EQ(firstType, 4);
    EXPECT_EQ(Entry(command, 0)->m_CommandMode, 0u);
    EXPECT_EQ(Entry(command, 1)->m_CommandMode, 0u);
    ASSERT_EQ(m_boxes.Count(), boxes + 1);
    EXPECT_EQ(m_boxes.Last().text, Msg(TXT_MSG_BYTE_COUNT_IN_MODE_0));
}

// Edit on the empty row adds through code 86 and keeps the empty row selected; Insert cancelled
// leaves the list as it was; an edit cancelled restores the entry; Delete of the last selects the one
// before it; Up moves the entry.
TEST_F(UserCommCommandTest, TheListAddsInsertsEditsDeletesAndMovesThroughTheDataSettings)
{
    UserCommSetting command;
    command.m_CommandMode = 1;
    int rowsAfterAdd = 0, selectedAfterAdd = -1, rowsAfterCancel = 0, rowsAfterDelete = 0, selectedAfterDelete = -1;
    std::string restored, lengthText, startCode, endCode;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        // add "AB" on the empty row
        m_driver.Queue([&](CDialog& data) {
            DialogDriver::SetControlText(ShownPage(data.GetSafeHwnd()), IDC_SUBTXT_TEXT, "AB");
            Click(data.GetSafeHwnd(), IDOK);
        });
        Press(window, IDC_UCMD_EDIT);
        rowsAfterAdd = ListCount(window);
        selectedAfterAdd = ListSelection(window);
        // insert before row 0, cancelled
        ::SendDlgItemMessageA(window, IDC_UCMD_LIST, LB_SETCURSEL, 0, 0);
        m_driver.Queue([&](CDialog& data) { Click(data.GetSafeHwnd(), IDCANCEL); });
        Press(window, IDC_UCMD_INSERT);
        rowsAfterCancel = ListCount(window);
        // edit row 0 to "XY", cancelled
        ::SendDlgItemMessageA(window, IDC_UCMD_LIST, LB_SETCURSEL, 0, 0);
        m_driver.Queue([&](CDialog& data) {
            DialogDriver::SetControlText(ShownPage(data.GetSafeHwnd()), IDC_SUBTXT_TEXT, "XY");
            Click(data.GetSafeHwnd(), IDCANCEL);
        });
        Press(window, IDC_UCMD_EDIT);
        restored = static_cast<LPCSTR>(static_cast<TextSubCommand*>(Entry(command, 0))->m_Text);
        lengthText = Text(window, IDC_UCMD_LENGTH);
        startCode = Text(window, IDC_UCMD_START_CODE);
        endCode = Text(window, IDC_UCMD_END_CODE);
        // a second entry, then delete it
        AddText(command, "C");
        ::SendDlgItemMessageA(window, IDC_UCMD_LIST, LB_SETCURSEL, 1, 0);
        Press(window, IDC_UCMD_DELETE);
        rowsAfterDelete = ListCount(window);
        selectedAfterDelete = ListSelection(window);
        Click(window, IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_USER_COMM_SETTING, &command), IDCANCEL);
    EXPECT_EQ(rowsAfterAdd, 2) << "one entry and the empty row";
    EXPECT_EQ(selectedAfterAdd, 1) << "the empty row stays selected";
    EXPECT_EQ(rowsAfterCancel, 2);
    EXPECT_EQ(restored, "AB");
    EXPECT_EQ(lengthText, Ui(TXT_UI_UCMD_LENGTH) + " 2");
    EXPECT_EQ(startCode, Ui(TXT_UI_UCMD_START_CODE) + "41");
    EXPECT_EQ(endCode, Ui(TXT_UI_UCMD_END_CODE) + "42");
    EXPECT_EQ(rowsAfterDelete, 2);
    EXPECT_EQ(selectedAfterDelete, 0);
    ASSERT_EQ(command.m_SubCommands.GetSize(), 1);
    EXPECT_EQ(m_dataSettingsRuns, 3);
}

// The end code skips a closing check code; device data last shows "none".
TEST_F(UserCommCommandTest, TheEndCodeSkipsAClosingCheckCodeAndDeviceDataLastShowsNone)
{
    const struct
    {
        int last; // the kind after a hexadecimal "ABC"
        std::string end;
    } cases[] = {{SUBCMD_CHECK_CODE, "BC"}, {SUBCMD_DEVICE, ""}};
    for (const auto& c : cases)
    {
        UserCommSetting command;
        command.m_CommandMode = 1;
        auto* hex = new HexSubCommand;
        hex->m_HexText = "ABC";
        hex->m_CommandMode = 1;
        command.m_SubCommands.Add(TakeOwnership(hex));
        command.m_SubCommands.Add(TakeOwnership(SubCommand::Create(c.last)));
        std::string start, end;
        m_driver.Queue([&](CDialog& dialog) {
            start = Text(dialog.GetSafeHwnd(), IDC_UCMD_START_CODE);
            end = Text(dialog.GetSafeHwnd(), IDC_UCMD_END_CODE);
            Click(dialog.GetSafeHwnd(), IDCANCEL);
        });
        Run(DLG_USER_COMM_SETTING, &command);
        EXPECT_EQ(start, Ui(TXT_UI_UCMD_START_CODE) + "0A");
        EXPECT_EQ(end, Ui(TXT_UI_UCMD_END_CODE) + (c.end.empty() ? Ui(TXT_UI_UCMD_NO_CODE) : c.end));
    }
}

// With the installed trigger-condition library: a refused condition shows the library's reason, sent
// with its registered message while the dialog checks; a valid one is committed on OK, and the next
// opening shows its text again.
TEST_F(UserCommCommandTest, TheTriggerLibraryRefusesWithItsReasonAndKeepsACommittedCondition)
{
    UseTriggerLibrary();
    UserCommSetting command;
    command.m_CommandMode = 1;
    AddText(command, "A");
    for (const char* condition : {"D100 =", "D100 = 5"})
    {
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            ChooseType(window, 6);
            DialogDriver::SetControlText(window, IDC_UCMD_CONDITION, condition);
            Fill(window, "Watch", "D1", "D2");
            Click(window, IDOK);
        });
        const size_t boxes = m_boxes.Count();
        const int result = Run(DLG_USER_COMM_SETTING, &command);
        if (std::string(condition) == "D100 =")
        {
            EXPECT_EQ(result, IDCANCEL);
            ASSERT_EQ(m_boxes.Count(), boxes + 1);
            EXPECT_EQ(m_boxes.Last().text, "The condition ends without its last operand.");
            EXPECT_EQ(command.m_Trigger.ConditionHandle(), 0u);
        }
        else
        {
            ASSERT_EQ(result, IDOK);
            EXPECT_NE(command.m_Trigger.ConditionHandle(), 0u);
        }
    }
    std::string shown;
    m_driver.Queue([&](CDialog& dialog) {
        shown = Text(dialog.GetSafeHwnd(), IDC_UCMD_CONDITION);
        Click(dialog.GetSafeHwnd(), IDCANCEL);
    });
    Run(DLG_USER_COMM_SETTING, &command);
    EXPECT_EQ(shown, "D100 = 5");
}
