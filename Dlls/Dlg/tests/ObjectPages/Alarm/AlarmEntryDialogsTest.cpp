// The alarm entry dialogs of the alarm-log settings (codes 46 and 47) run by the dispatcher of the
// installed "Seva\SevaDlg.dll" on the item the channel page passes: against the installed device
// manager with the installation's "ModbusRtu.def" for the addresses, and against a recording double
// where a test needs an answer the manager does not give (a text registered under no handle, the
// tag-name mode). Each checks what OK writes, what a refusal shows and that it writes nothing.
#include "PartSheetPageFixture.h"

#include <cstdlib>

#include "CDialog.h"
#include "CString.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmListPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "ObjectPages/Alarm/CAlarmItemSettingDlg.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace AlarmEntryDialogsTests
{
using DialogAction = std::function<void(HWND dialog)>;

// The message manager and the project manager are played by two recording windows whose answers
// come from m_texts and m_tagKind. The device manager is chosen by each test that needs one:
// either the installed one, or a script on m_devices where the answer itself is under test.
// RunDialog then opens one dialog, lets the test fill it in and presses a button, after which the
// test compares the item with what it was before.
class AlarmEntryDialogsTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        // The base set-up goes first because the message boxes, the dialog driver and the
        // dispatcher used here are inherited from it.
        PartSheetPageFixture::SetUp();
        // A refusal shows a message box. Answering it with OK lets the dialog carry on without a
        // person, and the test looks at the recorded box afterwards.
        m_boxes.SetDefaultAnswer(IDOK);
        RegisterSlot(SLOT_MESSAGE_MANAGER, m_messages.Handle());
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
        // The script looks into m_texts when a message arrives, not when it is installed, so a
        // test may add its texts after SetUp.
        m_messages.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // The count test comes before the subscript because operator[] on a map would add
                // an empty entry for an unknown number and turn "no such message" into a blank
                // one. With only 4 and 9 stored, a request for 10 returns 0.
                if (message != WM_MSGM_GET_MESSAGE || m_texts.count(static_cast<int>(wParam)) == 0)
                    return 0;
                // The pointer handed over belongs to the string held in the map, not to a
                // temporary, so it stays valid until that entry is changed or removed.
                reinterpret_cast<TextFontRecord*>(lParam)->m_Text = m_texts[static_cast<int>(wParam)].c_str();
                return 1;
            });
        m_project.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PM_GET_PROJECT_SETTINGS)
                    return 0;
                // Just this one field is filled in; the rest of the caller's record stays as it
                // came. The value is read at each request, so a test can set m_tagKind before it
                // opens its dialog.
                reinterpret_cast<ProjectSettings*>(lParam)->m_TagProtocolKind = m_tagKind;
                return 1;
            });
    }
    // Returns what the dispatcher gives back for the dialog. The tests expect IDOK when the values
    // were accepted and IDCANCEL when OK was pressed but refused, so a refusal shows in the result
    // as well as in the message box.
    int RunDialog(int code, DeviceAddressRef& item, const DialogAction& action, int button = IDOK)
    {
        // The action has to be queued before the dialog is created, since the call below does not
        // return until the dialog has ended. The action and button are captured by value, while
        // the test's own locals, which its action captures by reference, outlive the call.
        m_driver.Queue(
            [action, button](CDialog& dialog)
            {
                action(dialog.GetSafeHwnd());
                DialogDriver::PressButton(dialog.GetSafeHwnd(), button);
            });
        // The dialog gets the address of the test's own item, so anything it writes is visible
        // there at once. This is why the tests take a copy beforehand to prove that nothing was
        // written.
        return m_createDialog(code, &item);
    }

    // The item the channel page hands the batch dialog: defaults, start message 1, screens in use.
    static DeviceAddressRef BatchItem(uint16_t screen = 1)
    {
        DeviceAddressRef item;
        item.m_MessageNo = 1;
        // A screen number of 0 stands for screens not being in use: the batch dialog then disables
        // its screen field.
        item.m_ScreenNo = screen;
        return item;
    }

    // The item of several selected alarms: channel and bit -1, and -1 in each field that differs.
    static DeviceAddressRef SeveralAlarms()
    {
        DeviceAddressRef item;
        // 0xFFFF is -1 in the 16-bit number fields, and 0xFFFFFFFF below is -1 in the 32-bit
        // option fields. The width has to match the field for the value to read back as -1.
        item.m_ChannelNo = item.m_BitNo = 0xFFFF;
        item.m_BitCode = 0xFFFFFFFF;
        item.m_NotUsed = item.m_OptionB = 0xFFFFFFFF;
        item.m_BitFlagC = 0xFFFFFFFF;
        item.m_MessageNo = item.m_ScreenNo = 0xFFFF;
        item.m_ScreenMode = 1;
        // The handle and the text start with real values, so a test can see that clearing the
        // address field resets both, to 0 and to an empty text.
        item.m_BitTag = 0x55;
        item.m_AddressText = "D5";
        return item;
    }

    // Asks whichever window holds the device manager slot, so a meaningful answer needs the
    // installed manager there. The result is the manager's padded form, not the typed one: a
    // handle registered for "D100" gives "D 00100". If nothing is filled in, the text stays empty
    // and the comparison in the test fails.
    static std::string TextOfHandle(uint32_t handle)
    {
        CString text;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
        return std::string(text);
    }

    RecordingWindow m_messages;
    RecordingWindow m_project;
    // Message texts by message number, served by the script on m_messages. A number that is not in
    // the map counts as a message that does not exist.
    std::map<int, std::string> m_texts;
    // The tag protocol kind reported for the project. The default of 1 gives ordinary addresses;
    // the tag-name test sets 2.
    uint32_t m_tagKind = 1;
};

// Compares the fields the dialogs may write. m_ScreenMode and m_WordMode, which the tests set as
// inputs, are not compared. A field added to the record takes part in the "nothing written" checks
// only once it is listed here.
bool SameItem(const DeviceAddressRef& a, const DeviceAddressRef& b)
{
    return a.m_ChannelNo == b.m_ChannelNo && a.m_BitNo == b.m_BitNo && a.m_BitTag == b.m_BitTag &&
           a.m_BitCode == b.m_BitCode && a.m_NotUsed == b.m_NotUsed && a.m_OptionB == b.m_OptionB &&
           a.m_BitFlagC == b.m_BitFlagC && a.m_MessageNo == b.m_MessageNo && a.m_ScreenNo == b.m_ScreenNo &&
           a.m_AddressText == b.m_AddressText;
}

// OK registers the first address with the device manager and writes the options and start numbers.
TEST_F(AlarmEntryDialogsTest, TheBatchDialogWritesTheRegisteredAddressAndTheControls)
{
    // The installed manager has to be in place before the dialog opens, because OK sends it the
    // address to check and to register.
    UseInstalledDeviceManager("Seva\\SevaDeviceManager.dll");
    DeviceAddressRef item = BatchItem();
    bool screenEnabled = false;
    EXPECT_EQ(RunDialog(DLG_ALARM_BATCH_SETTING, item,
                        [&](HWND dialog)
                        {
                            // Read while the dialog is open, since the control is gone once
                            // RunDialog returns. The field is enabled because BatchItem sets
                            // screen 1 by default.
                            screenEnabled = Enabled(dialog, IDC_ALBATCH_SCREEN);
                            DialogDriver::SetControlText(dialog, IDC_ALBATCH_ADDRESS, "D100");
                            // These are the highest start numbers accepted: 31873 + 127 = 32000
                            // for the message and 2873 + 127 = 3000 for the screen.
                            DialogDriver::SetControlText(dialog, IDC_ALBATCH_MESSAGE, "31873");
                            DialogDriver::SetControlText(dialog, IDC_ALBATCH_SCREEN, "2873");
                            Click(dialog, IDC_ALBATCH_OPTION_A);
                            // The digit that ends each of these two control names is the value
                            // expected in the item: B_1 leaves m_OptionB at 1 and C_0 leaves
                            // m_BitFlagC at 0.
                            Click(dialog, IDC_ALBATCH_OPTION_B_1);
                            Click(dialog, IDC_ALBATCH_OPTION_C_0);
                        }),
              IDOK);
    EXPECT_TRUE(screenEnabled);
    // The item keeps the text as it was typed, while the handle leads to the manager's own
    // spelling of the same address.
    EXPECT_EQ(item.m_AddressText, CString("D100"));
    ASSERT_NE(item.m_BitTag, 0u);
    EXPECT_EQ(TextOfHandle(item.m_BitTag), "D 00100") << "the manager's own form of the registered address";
    EXPECT_EQ(item.m_BitCode, 0u) << "option A was checked and is now off";
    EXPECT_EQ(item.m_NotUsed, 0u) << "in use";
    EXPECT_EQ(item.m_OptionB, 1u);
    EXPECT_EQ(item.m_BitFlagC, 0u);
    EXPECT_EQ(item.m_MessageNo, 31873u);
    EXPECT_EQ(item.m_ScreenNo, 2873u);
}

// The start numbers leave room for 127 alarms after them; the address is checked by the manager.
TEST_F(AlarmEntryDialogsTest, TheBatchDialogRefusesStartNumbersAndAddressesWithoutWriting)
{
    UseInstalledDeviceManager("Seva\\SevaDeviceManager.dll");
    // Each row spoils one field and leaves the others acceptable, so the text shown identifies the
    // check that refused. The first row is one past the limit, 31874 + 127 = 32001, and the third
    // is too, 2874 + 127 = 3001. An empty message number is refused with the same range text.
    struct Case
    {
        const char* address;
        const char* message;
        const char* screen;
        std::string shown;
    } cases[] = {
        {"D100", "31874", "1", MessageTextOf(TXT_MSG_ALARM_START_NUMBER_RANGE)},
        {"D100", "", "1", MessageTextOf(TXT_MSG_ALARM_START_NUMBER_RANGE)},
        {"D100", "1", "2874", MessageTextOf(TXT_MSG_ALARM_START_NUMBER_RANGE)},
        {"", "1", "1", MessageTextOf(TXT_MSG_ADDRESS_EMPTY)},
    };
    for (const Case& c : cases)
    {
        DeviceAddressRef item = BatchItem();
        const DeviceAddressRef before = item;
        // The recorder keeps counting across the rows, so each row compares against the count it
        // started with.
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(RunDialog(DLG_ALARM_BATCH_SETTING, item,
                            [&](HWND dialog)
                            {
                                DialogDriver::SetControlText(dialog, IDC_ALBATCH_ADDRESS, c.address);
                                DialogDriver::SetControlText(dialog, IDC_ALBATCH_MESSAGE, c.message);
                                DialogDriver::SetControlText(dialog, IDC_ALBATCH_SCREEN, c.screen);
                            }),
                  IDCANCEL)
            << c.message << " " << c.screen;
        // Exactly one new box means the dialog stopped at its first complaint. The assertion ends
        // the test on failure, because Last() would otherwise describe a box from an earlier row.
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.message << " " << c.screen;
        EXPECT_EQ(m_boxes.Last().text, c.shown);
        EXPECT_TRUE(SameItem(item, before)) << c.message << " " << c.screen;
    }
}

// The start numbers leave room for the series' word channels after the first: 127 in the Seva build,
// 63 in the older builds, of 32000 messages and of the largest screen number (3000 without a project
// database).
TEST_F(AlarmEntryDialogsTest, TheBatchDialogsStartNumbersLeaveRoomForTheSeriesChannels)
{
    UseInstalledDeviceManager("Seva\\SevaDeviceManager.dll");
    // The rows sit on either side of each limit. With 127 channels to follow, 31873 and 2873 pass
    // while 31874 and 2874 fail. With 63 to follow, 31937 + 63 = 32000 and 2937 + 63 = 3000 pass,
    // while 31938 and 2938 fail.
    const struct
    {
        const char* library;
        const char* message;
        const char* screen;
        bool accepted;
    } cases[] = {
        {"Seva\\SevaDlg.dll", "31873", "2873", true},  {"Seva\\SevaDlg.dll", "31874", "1", false},
        {"Seva\\SevaDlg.dll", "1", "2874", false},     {"Lobi\\LobiDlg.dll", "31937", "2937", true},
        {"Lobi\\LobiDlg.dll", "31938", "1", false},    {"Lobi\\LobiDlg.dll", "1", "2938", false},
        {"Tavo\\TavoDlg.dll", "31937", "2937", true},
    };
    for (const auto& c : cases)
    {
        // The library is switched before the dialog is opened, so that RunDialog reaches the build
        // named in this row.
        UseSeriesLibrary(c.library);
        DeviceAddressRef item = BatchItem();
        const DeviceAddressRef before = item;
        const size_t boxes = m_boxes.Count();
        const int result = RunDialog(DLG_ALARM_BATCH_SETTING, item,
                                     [&](HWND dialog)
                                     {
                                         DialogDriver::SetControlText(dialog, IDC_ALBATCH_ADDRESS, "D100");
                                         DialogDriver::SetControlText(dialog, IDC_ALBATCH_MESSAGE, c.message);
                                         DialogDriver::SetControlText(dialog, IDC_ALBATCH_SCREEN, c.screen);
                                     });
        const std::string label = std::string(c.library) + " " + c.message + " " + c.screen;
        if (c.accepted)
        {
            EXPECT_EQ(result, IDOK) << label;
            // The expected number is derived from the typed text and cut to the 16-bit width of
            // the field, so the table states each number once.
            EXPECT_EQ(item.m_MessageNo, static_cast<uint16_t>(std::atoi(c.message))) << label;
            EXPECT_EQ(item.m_ScreenNo, static_cast<uint16_t>(std::atoi(c.screen))) << label;
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << label;
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << label;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ALARM_START_NUMBER_RANGE));
        EXPECT_TRUE(SameItem(item, before)) << label;
    }
}

// An unused bit without an address is stored only once its numbers pass, in the older builds too.
TEST_F(AlarmEntryDialogsTest, AnUnusedBitWithARefusedNumberIsNotStoredInAnyBuild)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        DeviceAddressRef item;
        item.m_MessageNo = 4;
        item.m_ScreenNo = 6;
        item.m_ScreenMode = 1;
        // Word mode 0 makes this a bit alarm. Together with the click on "not used" it allows an
        // empty address, which leaves the message number as the one reason to refuse.
        item.m_WordMode = 0;
        item.m_BitTag = 0x77;
        item.m_AddressText = "OLD";
        const DeviceAddressRef before = item;
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(RunDialog(DLG_ALARM_ITEM_SETTING, item,
                            [&](HWND dialog)
                            {
                                DialogDriver::SetControlText(dialog, IDC_ALITEM_ADDRESS, "");
                                Click(dialog, IDC_ALITEM_NOT_USED);
                                // 32001 is one above the largest message number. Unlike in the
                                // batch dialog, marking a single alarm as not in use does not
                                // switch this check off.
                                DialogDriver::SetControlText(dialog, IDC_ALITEM_MESSAGE, "32001");
                            }),
                  IDCANCEL)
            << library;
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << library;
        EXPECT_EQ(m_boxes.Last().text, "Enter a value of 1 to 32000.");
        EXPECT_TRUE(SameItem(item, before)) << library;
    }
}

// Without screens the screen field stays blank and disabled and the item keeps 0; with the alarm not
// in use the numbers are not checked, and numbering switched off writes message 0.
TEST_F(AlarmEntryDialogsTest, TheBatchDialogSkipsWhatIsNotInUse)
{
    UseInstalledDeviceManager("Seva\\SevaDeviceManager.dll");
    DeviceAddressRef item = BatchItem(0);
    // Both locals start with values the test does not expect, so an action that never ran cannot
    // pass for a blank, disabled field.
    std::string screenText = "?";
    bool screenEnabled = true;
    EXPECT_EQ(RunDialog(DLG_ALARM_BATCH_SETTING, item,
                        [&](HWND dialog)
                        {
                            screenText = ControlText(dialog, IDC_ALBATCH_SCREEN);
                            screenEnabled = Enabled(dialog, IDC_ALBATCH_SCREEN);
                            DialogDriver::SetControlText(dialog, IDC_ALBATCH_ADDRESS, "D7");
                            Click(dialog, IDC_ALBATCH_NUMBERING);
                            // The order of the clicks matters. Switching numbering off and then
                            // clicking "used" enables the message field again, so the 40000 typed
                            // next is checked and refused even though numbering is off.
                            Click(dialog, IDC_ALBATCH_USED);
                            DialogDriver::SetControlText(dialog, IDC_ALBATCH_MESSAGE, "40000");
                        }),
              IDCANCEL)
        << "the re-enabled message field holds a number outside its range";
    EXPECT_EQ(screenText, "");
    EXPECT_FALSE(screenEnabled);
    // The same item can be used again because the refused run wrote nothing to it. The clicks are
    // the same, but 12 is within range, so OK goes through and the numbering switch decides the
    // result: message 0, not 12.
    EXPECT_EQ(RunDialog(DLG_ALARM_BATCH_SETTING, item,
                        [&](HWND dialog)
                        {
                            DialogDriver::SetControlText(dialog, IDC_ALBATCH_ADDRESS, "D7");
                            Click(dialog, IDC_ALBATCH_NUMBERING);
                            Click(dialog, IDC_ALBATCH_USED);
                            DialogDriver::SetControlText(dialog, IDC_ALBATCH_MESSAGE, "12");
                        }),
              IDOK);
    EXPECT_EQ(item.m_MessageNo, 0u) << "the numbering switch is off";
    EXPECT_EQ(item.m_ScreenNo, 0u);
    DeviceAddressRef unused = BatchItem();
    EXPECT_EQ(RunDialog(DLG_ALARM_BATCH_SETTING, unused,
                        [&](HWND dialog)
                        {
                            DialogDriver::SetControlText(dialog, IDC_ALBATCH_ADDRESS, "D8");
                            Click(dialog, IDC_ALBATCH_NOT_USED);
                            DialogDriver::SetControlText(dialog, IDC_ALBATCH_MESSAGE, "40000");
                        }),
              IDOK);
    EXPECT_EQ(unused.m_NotUsed, 1u);
    // 40000 fits an unsigned 16-bit field, so it comes back unchanged; read as a signed number, it
    // would be -25536.
    EXPECT_EQ(unused.m_MessageNo, static_cast<uint16_t>(40000)) << "stored unchecked, as a 16-bit value";
}

// A text the device manager accepts but registers under no handle is refused with message 47 by both
// dialogs, and nothing is written.
TEST_F(AlarmEntryDialogsTest, BothDialogsRefuseATextRegisteredUnderNoHandle)
{
    // The double says yes to the validation and 0 to every other message, including the lookup of
    // the handle. The text is therefore well formed but ends up without a handle.
    m_devices.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT
                        { return message == WM_DM_VALIDATE_ADDRESS ? 1 : 0; });
    for (int code : {DLG_ALARM_BATCH_SETTING, DLG_ALARM_ITEM_SETTING})
    {
        DeviceAddressRef item = BatchItem();
        // A channel and a bit other than -1 make this a single alarm for the item dialog, where
        // several alarms would be treated differently.
        item.m_ChannelNo = 1;
        item.m_BitNo = 2;
        const DeviceAddressRef before = item;
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(RunDialog(code, item,
                            [&](HWND dialog)
                            {
                                DialogDriver::SetControlText(dialog,
                                                             code == DLG_ALARM_BATCH_SETTING ? IDC_ALBATCH_ADDRESS
                                                                                        : IDC_ALITEM_ADDRESS,
                                                             "T1");
                            }),
                  IDCANCEL)
            << code;
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << code;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ADDRESS_INVALID));
        EXPECT_EQ(m_devices.Count(WM_DM_FIND_TAG) > 0, true);
        EXPECT_TRUE(SameItem(item, before)) << code;
    }
}

// For several alarms the blank fields pass: the address empty with handle 0, the message -1, the
// screen 0, and every pair left unchecked -1 again.
TEST_F(AlarmEntryDialogsTest, TheItemDialogKeepsTheFieldsOfSeveralAlarmsUnset)
{
    UseInstalledDeviceManager("Seva\\SevaDeviceManager.dll");
    DeviceAddressRef item = SeveralAlarms();
    std::string channel = "?";
    bool pairChecked = true;
    EXPECT_EQ(RunDialog(DLG_ALARM_ITEM_SETTING, item,
                        [&](HWND dialog)
                        {
                            // Channel -1 is shown as a blank field, not as a number, and an option
                            // of -1 leaves both buttons of its pair unchecked.
                            channel = ControlText(dialog, IDC_ALITEM_CHANNEL);
                            pairChecked = Checked(dialog, IDC_ALITEM_OPTION_A_1) ||
                                          Checked(dialog, IDC_ALITEM_OPTION_A_0);
                            // Removing the address would be refused for one alarm in use; for
                            // several alarms an empty field is accepted.
                            DialogDriver::SetControlText(dialog, IDC_ALITEM_ADDRESS, "");
                        }),
              IDOK);
    EXPECT_EQ(channel, "");
    EXPECT_FALSE(pairChecked);
    EXPECT_EQ(item.m_AddressText, CString(""));
    EXPECT_EQ(item.m_BitTag, 0u);
    // The fields are unsigned, so the casts bring 0xFFFF and 0xFFFFFFFF back to -1. The screen
    // number has no cast because its blank field is stored as 0, although it came in as -1.
    EXPECT_EQ(static_cast<int16_t>(item.m_MessageNo), -1);
    EXPECT_EQ(item.m_ScreenNo, 0u);
    EXPECT_EQ(static_cast<int32_t>(item.m_BitCode), -1);
    EXPECT_EQ(static_cast<int32_t>(item.m_NotUsed), -1);
    EXPECT_EQ(static_cast<int32_t>(item.m_OptionB), -1);
    EXPECT_EQ(static_cast<int32_t>(item.m_BitFlagC), -1);
}

// One alarm needs an address and its numbers in range, unless it is an unused bit without one, which
// keeps its handle and stores no text; without a screen mode the screen number is 0.
TEST_F(AlarmEntryDialogsTest, TheItemDialogChecksOneAlarm)
{
    UseInstalledDeviceManager("Seva\\SevaDeviceManager.dll");
    // The first four rows each hold one unacceptable entry: no address for an alarm in use,
    // message 32001, screen 3001 and a blank message. The last two are the accepted forms, an
    // unused bit without an address and an ordinary alarm.
    struct Case
    {
        uint32_t wordMode;
        const char* address;
        bool notUsed;
        const char* message;
        const char* screen;
        std::string shown; // empty: accepted
    } cases[] = {
        {1, "", false, "5", "7", MessageTextOf(TXT_MSG_ADDRESS_EMPTY)},
        {1, "D10", false, "32001", "7", "Enter a value of 1 to 32000."},
        {1, "D10", false, "5", "3001", "Enter a value of 1 to 3000."},
        {1, "D10", false, "", "7", "Enter a value of 1 to 32000."},
        {0, "", true, "5", "7", ""},
        {1, "D10", false, "5", "7", ""},
    };
    for (const Case& c : cases)
    {
        DeviceAddressRef item;
        item.m_ChannelNo = 2;
        item.m_BitNo = 3;
        // The starting values 4, 6, 0x77 and "OLD" differ from everything the rows type, so a
        // value written by a refused OK shows up in SameItem.
        item.m_MessageNo = 4;
        item.m_ScreenNo = 6;
        // A screen mode of 1 enables the screen field and its range check. The item after the loop
        // leaves the mode at its default to show the opposite.
        item.m_ScreenMode = 1;
        item.m_WordMode = c.wordMode;
        item.m_BitTag = 0x77;
        item.m_AddressText = "OLD";
        const DeviceAddressRef before = item;
        const size_t boxes = m_boxes.Count();
        const int result = RunDialog(DLG_ALARM_ITEM_SETTING, item,
                                     [&](HWND dialog)
                                     {
                                         DialogDriver::SetControlText(dialog, IDC_ALITEM_ADDRESS, c.address);
                                         if (c.notUsed)
                                             Click(dialog, IDC_ALITEM_NOT_USED);
                                         DialogDriver::SetControlText(dialog, IDC_ALITEM_MESSAGE, c.message);
                                         DialogDriver::SetControlText(dialog, IDC_ALITEM_SCREEN, c.screen);
                                     });
        // An expected text marks a row that must be refused. Such a row ends here, since the
        // checks further down describe a stored item.
        if (!c.shown.empty())
        {
            EXPECT_EQ(result, IDCANCEL) << c.address << c.message << c.screen;
            ASSERT_EQ(m_boxes.Count(), boxes + 1);
            EXPECT_EQ(m_boxes.Last().text, c.shown);
            EXPECT_TRUE(SameItem(item, before));
            continue;
        }
        EXPECT_EQ(result, IDOK) << c.address;
        EXPECT_EQ(item.m_MessageNo, 5u);
        EXPECT_EQ(item.m_ScreenNo, 7u);
        if (c.notUsed)
        {
            EXPECT_EQ(item.m_AddressText, CString(""));
            EXPECT_EQ(item.m_BitTag, 0x77u) << "the unused bit keeps its handle";
            EXPECT_EQ(item.m_NotUsed, 1u);
        }
        else
        {
            EXPECT_EQ(item.m_AddressText, CString("D10"));
            EXPECT_EQ(TextOfHandle(item.m_BitTag), "D 00010");
        }
    }
    // The screen mode is not set here, so the screen field is disabled and the stored 6 is
    // replaced by 0 at OK. The address D11 is valid, so that nothing else stands in the way of OK.
    DeviceAddressRef noScreens;
    noScreens.m_MessageNo = 4;
    noScreens.m_ScreenNo = 6;
    noScreens.m_AddressText = "D11";
    bool screenEnabled = true;
    EXPECT_EQ(RunDialog(DLG_ALARM_ITEM_SETTING, noScreens,
                        [&](HWND dialog) { screenEnabled = Enabled(dialog, IDC_ALITEM_SCREEN); }),
              IDOK);
    EXPECT_FALSE(screenEnabled);
    EXPECT_EQ(noScreens.m_ScreenNo, 0u);
}

// Typing a number previews its message with the line breaks written as backslash and n; a number
// without a message blanks the preview.
TEST_F(AlarmEntryDialogsTest, TheItemDialogPreviewsTheTypedMessage)
{
    UseInstalledDeviceManager("Seva\\SevaDeviceManager.dll");
    m_texts[4] = "First";
    m_texts[9] = "Pump\r\nstopped";
    DeviceAddressRef item;
    item.m_MessageNo = 4;
    item.m_AddressText = "D12";
    std::vector<std::string> shown;
    RunDialog(
        DLG_ALARM_ITEM_SETTING, item,
        [&](HWND dialog)
        {
            // The first reading is taken before anything is typed and shows that the dialog opens
            // with the preview of the item's own message, number 4.
            shown.push_back(ControlText(dialog, IDC_ALITEM_PREVIEW));
            DialogDriver::SetControlText(dialog, IDC_ALITEM_MESSAGE, "9");
            shown.push_back(ControlText(dialog, IDC_ALITEM_PREVIEW));
            // The double knows no message 10, so the previous preview has to be cleared instead of
            // staying on screen.
            DialogDriver::SetControlText(dialog, IDC_ALITEM_MESSAGE, "10");
            shown.push_back(ControlText(dialog, IDC_ALITEM_PREVIEW));
        },
        IDCANCEL);
    EXPECT_EQ(shown, (std::vector<std::string>{"First", "Pump\\nstopped", ""}));
    EXPECT_EQ(item.m_MessageNo, 4u) << "Cancel writes nothing";
}

// In a tag-name project the item dialog leaves a tag-name mode that was on before as it was; the batch
// dialog switches it on for the check and always off after it.
TEST_F(AlarmEntryDialogsTest, TheTagNameModeAroundTheCheck)
{
    m_tagKind = 2;
    for (uint8_t earlier : {0, 1})
        for (int code : {DLG_ALARM_BATCH_SETTING, DLG_ALARM_ITEM_SETTING})
        {
            std::vector<LPARAM> switches;
            m_devices.SetScript(
                [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                {
                    if (message == WM_DM_TAG_ADDRESS_MODE)
                    {
                        // The message has two uses. With a pointer in wParam it asks for the
                        // current mode, and the double answers with the earlier mode as one byte;
                        // with wParam 0 it sets the mode to lParam. Only the settings are
                        // recorded, so the list holds the switches in their order.
                        if (wParam != 0)
                            *reinterpret_cast<uint8_t*>(wParam) = earlier;
                        else
                            switches.push_back(lParam);
                        return 1;
                    }
                    // The lookup returns its handle through lParam, so the 9 expected in m_BitTag
                    // at the end shows that the item received the handle from this answer.
                    if (message == WM_DM_FIND_TAG)
                        *reinterpret_cast<uint32_t*>(lParam) = 9;
                    return message == WM_DM_VALIDATE_ADDRESS || message == WM_DM_FIND_TAG ? 1 : 0;
                });
            DeviceAddressRef item = BatchItem();
            EXPECT_EQ(RunDialog(code, item,
                                [&](HWND dialog)
                                {
                                    DialogDriver::SetControlText(
                                        dialog,
                                        code == DLG_ALARM_BATCH_SETTING ? IDC_ALBATCH_ADDRESS : IDC_ALITEM_ADDRESS,
                                        "Tag1");
                                }),
                      IDOK);
            // Of the four combinations, only the item dialog with the mode already on sends no
            // switch. The other three turn it on for the check and off again, {1, 0}, so the batch
            // dialog leaves the mode off even where it was on before.
            const std::vector<LPARAM> expected = code == DLG_ALARM_ITEM_SETTING && earlier == 1
                                                     ? std::vector<LPARAM>{}
                                                     : std::vector<LPARAM>{1, 0};
            EXPECT_EQ(switches, expected) << code << " with the mode " << int(earlier) << " before";
            EXPECT_EQ(item.m_BitTag, 9u);
        }
}

// The first two arguments are the states of the two buttons and the third is the value of the
// first button. The second button gives the opposite value: 0 when the third argument is 1, and 1
// when it is 0. With neither button checked the result is -1, the mark for alarms that differ.
TEST(AlarmEntryPairs, ARadioPairGivesItsValueOrMinusOne)
{
    EXPECT_EQ(CAlarmItemSettingDlg::PairValue(true, false, 1), 1);
    EXPECT_EQ(CAlarmItemSettingDlg::PairValue(false, true, 1), 0);
    EXPECT_EQ(CAlarmItemSettingDlg::PairValue(false, true, 0), 1);
    EXPECT_EQ(CAlarmItemSettingDlg::PairValue(false, false, 0), -1);
}
} // namespace AlarmEntryDialogsTests
