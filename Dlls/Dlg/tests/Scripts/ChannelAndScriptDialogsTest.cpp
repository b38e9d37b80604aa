// The list dialogs of the library through its dispatcher: the alarm list channel's sixteen bits
// (code 50) and the project's sixteen global scripts (code 72).
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/ChannelIndividualRecord.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "SlotTable.h"
#include "SmallDialogsFixture.h"
#include "UiText.h"

namespace
{
using ChannelAndScriptDialogsTest = SmallDialogsFixture;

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

// A double click in the middle of a cell, as the user gives it.
void DoubleClick(HWND list, int row, int column)
{
    RECT cell = {};
    cell.top = column;
    cell.left = LVIR_BOUNDS;
    ::SendMessageA(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
    const LPARAM point = MAKELPARAM(column == 0 ? cell.left + 4 : (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    ::SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
    ::SendMessageA(list, WM_LBUTTONUP, 0, point);
    ::SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    ::SendMessageA(list, WM_LBUTTONUP, 0, point);
}

int Selected(HWND list)
{
    return static_cast<int>(::SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void Select(HWND list, int row)
{
    LVITEMA item = {};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageA(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
}

ChannelIndividualRecord Channel()
{
    ChannelIndividualRecord channel;
    channel.m_BaseMessageNumber = 1000;
    channel.m_ChannelNumber = 3;
    channel.m_AddressText = "D100";
    channel.m_Entries[1].m_State = 1;
    channel.m_Entries[2].m_Used = 0;
    return channel;
}
} // namespace

// Base 1000, channel 3: rows 3-0 to 3-15 show messages 1032 to 1047 with their texts; a stored width
// below 25 shows as 1500; a row switched off empties its state and message, one switched on again
// starts with state off; OK stores the flags (an empty state counts as on) and the address.
TEST_F(ChannelAndScriptDialogsTest, TheChannelShowsItsBitsMessagesAndTakesTheFlagsBackOnOk)
{
    m_storedWidths["CHANNEL_INDIVIDUAL_SETTING"] = {20, 80};
    m_messages[1032] = "Pump\r\nfault";
    ChannelIndividualRecord channel = Channel();
    struct
    {
        std::string label0, label15, number0, number15, text0, used2, state1, stateAfterOn;
        int width0 = 0, width1 = 0;
        int upFromFirst = -1;
    } seen;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        HWND list = ::GetDlgItem(window, IDC_CHANNEL_GRID);
        seen.label0 = Cell(list, 0, 0);
        seen.label15 = Cell(list, 15, 0);
        seen.number0 = Cell(list, 0, 3);
        seen.number15 = Cell(list, 15, 3);
        seen.text0 = Cell(list, 0, 4);
        seen.used2 = Cell(list, 2, 1);
        seen.state1 = Cell(list, 1, 2);
        seen.width0 = ListView_GetColumnWidth(list, 0);
        seen.width1 = ListView_GetColumnWidth(list, 1);
        DoubleClick(list, 0, 1); // row 0 off: state and message emptied
        DoubleClick(list, 2, 1); // row 2 on: state off
        seen.stateAfterOn = Cell(list, 2, 2);
        DoubleClick(list, 3, 2); // row 3's state on
        Select(list, 0);
        ::SendMessageA(list, WM_KEYDOWN, VK_UP, 0);
        seen.upFromFirst = Selected(list);
        DialogDriver::SetControlText(window, IDC_CHANNEL_ADDRESS, "D200");
        Click(window, IDOK);
    });
    ASSERT_EQ(Run(DLG_CHANNEL_INDIVIDUAL_SETTING, &channel), IDOK);
    EXPECT_EQ(seen.label0, "3-0");
    EXPECT_EQ(seen.label15, "3-15");
    EXPECT_EQ(seen.number0, "1032");
    EXPECT_EQ(seen.number15, "1047");
    EXPECT_EQ(seen.text0, "Pump\\nfault");
    EXPECT_EQ(seen.used2, Ui(TXT_UI_CHANNEL_USED_OFF));
    EXPECT_EQ(seen.state1, Ui(TXT_UI_CHANNEL_STATE_ON));
    EXPECT_EQ(seen.width0, 1500);
    EXPECT_EQ(seen.width1, 80);
    EXPECT_EQ(seen.stateAfterOn, Ui(TXT_UI_CHANNEL_STATE_OFF));
    EXPECT_EQ(seen.upFromFirst, 0) << "Up on the first row keeps it";
    EXPECT_STREQ(channel.m_AddressText, "D200");
    EXPECT_EQ(channel.m_Entries[0].m_Used, 0);
    EXPECT_EQ(channel.m_Entries[0].m_State, 1) << "an empty state is not the off text";
    EXPECT_EQ(channel.m_Entries[1].m_State, 1);
    EXPECT_EQ(channel.m_Entries[2].m_Used, 1);
    EXPECT_EQ(channel.m_Entries[2].m_State, 0);
    EXPECT_EQ(channel.m_Entries[3].m_State, 1);
    EXPECT_EQ(m_storedWidths["CHANNEL_INDIVIDUAL_SETTING"].size(), 5u);
}

// Every answer of the device manager other than a positive one other than 4 and 5 fails with its
// message; an empty address is refused before the device manager is asked; the record stays.
TEST_F(ChannelAndScriptDialogsTest, TheChannelRefusesEveryFailingAddressAnswerWithItsMessage)
{
    const std::string outOfRange = RangeMessage(TXT_MSG_ADDRESS_OUT_OF_RANGE, 65534, 65535);
    const std::string range255 = RangeMessage(TXT_MSG_ADDRESS_RANGE_0_255, 0, 255);
    const struct
    {
        const char* address;
        LRESULT answer;
        std::string message; // empty: passes
    } cases[] = {{"", 1, Msg(TXT_MSG_ADDRESS_EMPTY)},
                 {"D1", 0, Msg(TXT_MSG_ADDRESS_INVALID)},
                 {"D1", static_cast<LRESULT>(0x80004005), outOfRange},
                 {"D1", -TXT_MSG_ADDRESS_STATION_INVALID, Msg(TXT_MSG_ADDRESS_STATION_INVALID)},
                 {"D1", 4, Msg(TXT_MSG_ADDRESS_STATION_INVALID)},
                 {"D1", 5, range255},
                 {"D1", 2, ""}};
    for (const auto& c : cases)
    {
        m_addressAnswer = c.answer;
        ChannelIndividualRecord channel = Channel();
        m_driver.Queue(DialogDriver::FillAndPress({{IDC_CHANNEL_ADDRESS, c.address}}, IDOK));
        const size_t boxes = m_boxes.Count();
        const int result = Run(DLG_CHANNEL_INDIVIDUAL_SETTING, &channel);
        if (c.message.empty())
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_STREQ(channel.m_AddressText, "D1");
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << "answer " << c.answer;
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << "answer " << c.answer;
        EXPECT_EQ(m_boxes.Last().text, c.message) << "answer " << c.answer;
        EXPECT_NE(m_boxes.Last().type & MB_ICONSTOP, 0u);
        EXPECT_STREQ(channel.m_AddressText, "D100");
    }
}

// The address help shows the device manager's browser on the field's text and puts its choice in.
TEST_F(ChannelAndScriptDialogsTest, TheChannelsAddressHelpPutsTheChosenAddressIntoTheField)
{
    std::string asked;
    int32_t usage = -1;
    m_devices.SetScript([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_DM_SHOW_ADDRESS_HELP)
            return 0;
        auto* request = reinterpret_cast<AddressTextRequest*>(lParam);
        asked = static_cast<LPCSTR>(request->m_AddressText);
        usage = request->m_Usage;
        request->m_AddressText = "D500";
        return 1;
    });
    ChannelIndividualRecord channel = Channel();
    std::string shown;
    m_driver.Queue([&](CDialog& dialog) {
        ::SendMessageA(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDC_CHANNEL_ADDRESS_HELP, BN_CLICKED), 0);
        shown = Text(dialog.GetSafeHwnd(), IDC_CHANNEL_ADDRESS);
        Click(dialog.GetSafeHwnd(), IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_CHANNEL_INDIVIDUAL_SETTING, &channel), IDCANCEL);
    EXPECT_EQ(asked, "D100");
    EXPECT_EQ(usage, 6);
    EXPECT_EQ(shown, "D500");
    EXPECT_STREQ(channel.m_AddressText, "D100") << "Cancel keeps the record";
}

namespace
{
// Slot 1 runs script 7 on the condition of number 31, slot 2 is on without a script of its own
// flag value 2, slot 3 runs script 9 on a bracketed condition.
SixteenEntryTable Scripts()
{
    SixteenEntryTable table;
    table.m_Entries[0].m_ScriptNumber = 7;
    table.m_Entries[0].m_EnableFlag = 1;
    table.m_Entries[0].m_Condition.m_ConditionKind = 4;
    table.m_Entries[0].m_Condition.m_ConditionNumbers[0] = 31;
    table.m_Entries[1].m_EnableFlag = 2;
    table.m_Entries[2].m_ScriptNumber = 9;
    table.m_Entries[2].m_EnableFlag = 1;
    table.m_Entries[2].m_Condition.m_ConditionKind = 5;
    table.m_Entries[2].m_Condition.m_ConditionNumbers[0] = 32;
    table.m_EnabledEntryCount = 2;
    return table;
}
} // namespace

// The rows show the slots; a bracketed condition loses its brackets; Up on the first and Down on the
// last row refuse with message 58; Down exchanges two slots; a double click on the enabled column of
// a flag of 2 enables it; Clear empties a slot and the count follows every change.
TEST_F(ChannelAndScriptDialogsTest, TheGlobalScriptsShowMoveSwitchAndClearTheirSlots)
{
    m_scriptNames = {{7, "Start"}, {9, "Stop"}};
    m_conditions = {{31, "D0.0"}, {32, "[D1.1]"}};
    SixteenEntryTable table = Scripts();
    struct
    {
        std::string slot0, on0, number0, name0, kind0, condition0, condition2, on1, number1;
        std::string nameAfterDown, onAfterToggle;
        uint32_t countAfterToggle = 0, countAfterClear = 0;
    } seen;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        HWND list = ::GetDlgItem(window, IDC_GLOBAL_SCRIPTS_GRID);
        seen.slot0 = Cell(list, 0, 0);
        seen.on0 = Cell(list, 0, 1);
        seen.number0 = Cell(list, 0, 2);
        seen.name0 = Cell(list, 0, 3);
        seen.kind0 = Cell(list, 0, 4);
        seen.condition0 = Cell(list, 0, 5);
        seen.condition2 = Cell(list, 2, 5);
        seen.on1 = Cell(list, 1, 1);
        seen.number1 = Cell(list, 1, 2);
        Select(list, 0);
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_GLOBAL_SCRIPTS_UP, BN_CLICKED), 0);
        Select(list, 15);
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_GLOBAL_SCRIPTS_DOWN, BN_CLICKED), 0);
        Select(list, 0);
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_GLOBAL_SCRIPTS_DOWN, BN_CLICKED), 0);
        seen.nameAfterDown = Cell(list, 1, 3);
        DoubleClick(list, 0, 1); // the slot of flag 2, now in row 0
        seen.onAfterToggle = Cell(list, 0, 1);
        seen.countAfterToggle = table.m_EnabledEntryCount;
        Select(list, 2);
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_GLOBAL_SCRIPTS_CLEAR, BN_CLICKED), 0);
        seen.countAfterClear = table.m_EnabledEntryCount;
        Click(window, IDC_GLOBAL_SCRIPTS_CANCEL);
    });
    const size_t boxes = m_boxes.Count();
    EXPECT_EQ(Run(DLG_GLOBAL_SCRIPT_SETTINGS, &table), 2);
    EXPECT_EQ(seen.slot0, "1");
    EXPECT_EQ(seen.on0, Ui(TXT_UI_GLOBAL_SCRIPT_ON));
    EXPECT_EQ(seen.number0, "7");
    EXPECT_EQ(seen.name0, "Start");
    EXPECT_EQ(seen.kind0, Ui(TXT_UI_TRIGGER_WHILE_ON));
    EXPECT_EQ(seen.condition0, "D0.0");
    EXPECT_EQ(seen.condition2, "D1.1");
    EXPECT_EQ(seen.on1, Ui(TXT_UI_GLOBAL_SCRIPT_OFF)) << "flag 2 is not enabled";
    EXPECT_EQ(seen.number1, "");
    // Two refused moves, then the exchange of slots 1 and 2.
    ASSERT_GE(m_boxes.Count(), boxes + 2);
    EXPECT_EQ(m_boxes.Boxes()[boxes].text, Msg(TXT_MSG_CANNOT_MOVE_FURTHER));
    EXPECT_EQ(m_boxes.Boxes()[boxes].caption, Msg(TXT_MSG_SCRIPT_ADDRESSES_CAPTION));
    EXPECT_EQ(m_boxes.Boxes()[boxes + 1].text, Msg(TXT_MSG_CANNOT_MOVE_FURTHER));
    EXPECT_EQ(seen.nameAfterDown, "Start");
    EXPECT_EQ(table.m_Entries[1].m_ScriptNumber, 7u);
    EXPECT_EQ(seen.onAfterToggle, Ui(TXT_UI_GLOBAL_SCRIPT_ON));
    EXPECT_EQ(table.m_Entries[0].m_EnableFlag, 1u);
    EXPECT_EQ(seen.countAfterToggle, 3u);
    // The cleared slot 3 is off, without script, with a condition of kind 4, and no longer counted.
    EXPECT_EQ(table.m_Entries[2].m_ScriptNumber, 0u);
    EXPECT_EQ(table.m_Entries[2].m_EnableFlag, 0u);
    EXPECT_EQ(table.m_Entries[2].m_Condition.m_ConditionKind, 4u);
    EXPECT_EQ(seen.countAfterClear, 2u);
}

// OK refuses an enabled slot without a script (message 584) and stays open; with tag-name
// addressing a condition the library refuses keeps the dialog open with a message and nothing
// stored; an accepted one is checked, stored and loses its text; with addressing mode 1 no condition
// is sent to the library.
TEST_F(ChannelAndScriptDialogsTest, TheGlobalScriptsOkChecksScriptsAndConditions)
{
    const struct
    {
        uint32_t addressing;
        bool withoutScript;
        LRESULT check;
        int expectedResult;
        int message; // 0: none
        int stores;
    } cases[] = {{1, true, 1, IDCANCEL, TXT_MSG_GLOBAL_SCRIPT_WITHOUT_SCRIPT, 0},
                 {1, false, 1, 1, 0, 0},
                 {2, false, 0, IDCANCEL, TXT_MSG_GLOBAL_SCRIPT_CONDITION_REFUSED, 0},
                 {2, false, 1, 1, 0, 2}};
    m_scriptNames = {{7, "Start"}, {9, "Stop"}};
    for (const auto& c : cases)
    {
        m_tagProtocolKind = c.addressing;
        m_conditionCheck = c.check;
        m_triggers.Clear();
        SixteenEntryTable table = Scripts();
        table.m_Entries[1].m_EnableFlag = c.withoutScript ? 1 : 0;
        table.m_Entries[0].m_Condition.m_Note = "TagA";
        m_driver.Queue([](CDialog& dialog) { Click(dialog.GetSafeHwnd(), IDC_GLOBAL_SCRIPTS_OK); });
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Run(DLG_GLOBAL_SCRIPT_SETTINGS, &table), c.expectedResult) << "case " << c.addressing << c.check;
        EXPECT_EQ(m_boxes.Count(), boxes + (c.message != 0 ? 1 : 0));
        if (c.message != 0)
        {
            EXPECT_EQ(m_boxes.Last().text, Msg(c.message));
        }
        EXPECT_EQ(m_triggers.Count(WM_TRIG_STORE_CONDITION), c.stores);
        if (c.addressing == 1)
        {
            EXPECT_EQ(m_triggers.Count(WM_TRIG_CHECK_CONDITION), 0);
        }
        EXPECT_STREQ(table.m_Entries[0].m_Condition.m_Note, c.stores != 0 ? "" : "TagA");
    }
    EXPECT_EQ(m_storedWidths["GLOBAL_SCRIPT_SETTINGS"].size(), 6u);
}

// Edit runs the project script sheet on a copy numbered by its slot and keeps it on 1 only; the tag
// address mode is switched off after it in every case.
TEST_F(ChannelAndScriptDialogsTest, TheGlobalScriptsEditRunsTheScriptSheetOnACopy)
{
    m_scriptNames = {{7, "Start"}, {12, "Fill"}};
    for (LRESULT answer : {LRESULT(2), LRESULT(1)})
    {
        uint32_t entryNumber = 0;
        m_sheetAnswer = answer;
        m_loader.SetScript([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != WM_DLGLOADER_RUN_DIALOG || wParam != DLG_PROJECT_SCRIPT_SETTING_PSHEET)
                return 0;
            auto* copy = reinterpret_cast<ProjectTriggerSetting*>(lParam);
            entryNumber = copy->m_EntryNumber;
            copy->m_ScriptNumber = 12;
            return m_sheetAnswer;
        });
        m_devices.Clear();
        SixteenEntryTable table = Scripts();
        std::string shown;
        m_driver.Queue([&](CDialog& dialog) {
            HWND list = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_GLOBAL_SCRIPTS_GRID);
            Select(list, 0);
            ::SendMessageA(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDC_GLOBAL_SCRIPTS_EDIT, BN_CLICKED), 0);
            shown = Cell(list, 0, 3);
            Click(dialog.GetSafeHwnd(), IDC_GLOBAL_SCRIPTS_CANCEL);
        });
        EXPECT_EQ(Run(DLG_GLOBAL_SCRIPT_SETTINGS, &table), 2);
        EXPECT_EQ(entryNumber, 1u);
        EXPECT_EQ(table.m_Entries[0].m_ScriptNumber, answer == 1 ? 12u : 7u);
        EXPECT_EQ(shown, answer == 1 ? "Fill" : "Start");
        EXPECT_EQ(m_devices.WParamsOf(WM_DM_TAG_ADDRESS_MODE).size(), 1u) << "switched off only";
    }
}

// With the installed trigger-condition library: in a project addressed by tag name OK stores every
// enabled slot's condition under the slot's number and empties its text; a text the library cannot
// parse keeps the dialog open and stores nothing.
TEST_F(ChannelAndScriptDialogsTest, TheGlobalScriptsStoreTheirConditionsInTheTriggerConditionLibrary)
{
    // The library registers its slot with the process's own hub.
    s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
    HINSTANCE library = AfxLoadLibrary(InstalledFile("PLUGINS\\Trevanth.dll").c_str());
    s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
    ASSERT_NE(library, nullptr);
    ASSERT_NE(GetSlotWindow(SLOT_TRIGGER_CONDITIONS), m_triggers.Handle());
    m_tagProtocolKind = 2;
    m_scriptNames = {{7, "Start"}, {9, "Stop"}};
    for (const char* text : {"D100 =", "D100 = 1"})
    {
        const bool valid = std::string(text) == "D100 = 1";
        SixteenEntryTable table = Scripts();
        table.m_Entries[0].m_Condition.m_ConditionNumbers[0] = 0;
        table.m_Entries[0].m_Condition.m_Note = text;
        table.m_Entries[2].m_Condition.m_ConditionNumbers[0] = 0;
        table.m_Entries[2].m_Condition.m_Note = "D200 = 2";
        m_driver.Queue([](CDialog& dialog) { Click(dialog.GetSafeHwnd(), IDC_GLOBAL_SCRIPTS_OK); });
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Run(DLG_GLOBAL_SCRIPT_SETTINGS, &table), valid ? 1 : IDCANCEL) << text;
        EXPECT_EQ(m_boxes.Count(), boxes + (valid ? 0 : 1)) << text;
        for (int slot : {0, 2})
        {
            const TriggerConditionSetting& condition = table.m_Entries[slot].m_Condition;
            if (!valid)
            {
                EXPECT_EQ(condition.ConditionHandle(), 0u) << "nothing stored for slot " << slot;
                continue;
            }
            ASSERT_NE(condition.ConditionHandle(), 0u) << "slot " << slot;
            CString stored;
            ASSERT_EQ(SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_TEXT, condition.ConditionHandle(),
                                 reinterpret_cast<LPARAM>(&stored)),
                      1);
            EXPECT_STREQ(stored, slot == 0 ? "D100 = 1" : "D200 = 2");
            EXPECT_TRUE(condition.m_Note.IsEmpty());
        }
    }
    s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
    AfxFreeLibrary(library);
}

// The channel's sixteen rows take the workspace's row height of dialog lists.
TEST_F(ChannelAndScriptDialogsTest, TheChannelRowsTakeTheWorkspacesRowHeight)
{
    m_listRowHeight = 27;
    ChannelIndividualRecord channel = Channel();
    int height = 0;
    m_driver.Queue([&](CDialog& dialog) {
        height = DialogDriver::RowHeightOf(::GetDlgItem(dialog.GetSafeHwnd(), IDC_CHANNEL_GRID));
        Click(dialog.GetSafeHwnd(), IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_CHANNEL_INDIVIDUAL_SETTING, &channel), IDCANCEL);
    EXPECT_EQ(height, 27);
}
