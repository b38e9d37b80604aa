// The system page of the project settings sheet (code 20) from the installed library: the switch
// rules, the range checks of its values on OK, the addresses checked and registered each with its kinds,
// the sound number, the details view with its reset question, and list 1302 by host type.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <iterator>
#include <utility>

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaProjectPageIds.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/ProjectSettings.h"

namespace SystemPageTests
{
// Runs the project settings sheet on its system page while two scripted windows answer as the
// project database and the sound manager. A test sets the answer members and a ProjectSettings
// record, opens the sheet through RunOnSystemPage with an action that works on the live controls,
// and then compares the result, the message boxes, the registered addresses and the record. The
// database script reads the members when a message arrives, so a test may change them between two
// runs of the sheet but not expect a change to reach answers already given.
class SystemPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // The first address registered gets handle 40 and the next ones 41 and 42, which is what
        // the tests compare with m_Addr80, m_Addr100 and m_Addr36. Clearing m_stored starts the
        // count at 40 again.
        KeepStoredAddresses(40);
        // The answer goes through the pointer in lParam, and a result of 1 tells the page that
        // there is one. The lambda holds this and not copies of the members, so values set after
        // SetUp still count.
        m_database.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PDB_GET_PROTOCOL_TEXT)
                {
                    *reinterpret_cast<CString*>(lParam) = m_hostText.c_str();
                    return 1;
                }
                // Only wParam 0 is answered. With m_screenBound at -1 the message gets 0 and
                // lParam stays untouched, and the tests that leave it so expect the page to bound
                // the number at 3000.
                if (message == WM_PDB_GET_SCREEN_NUMBER_LIMIT && wParam == 0 && m_screenBound >= 0)
                {
                    *reinterpret_cast<int32_t*>(lParam) = m_screenBound;
                    return 1;
                }
                // There is no return here: the kind is written, the message matches none of the
                // later tests and leaves with 0 at the text kind check. The host kind tests
                // therefore rest on the written value, not on the result.
                if (message == WM_PDB_GET_HOST_KIND)
                    *reinterpret_cast<int32_t*>(lParam) = m_hostKind;
                // The target is a single byte, so the write must stay one byte wide; an int32_t
                // written here would run over what follows it in the caller.
                if (message == WM_PDB_GET_PROTOCOL_MODEL_BYTE && m_modelByte >= 0)
                {
                    *reinterpret_cast<uint8_t*>(lParam) = static_cast<uint8_t>(m_modelByte);
                    return 1;
                }
                // With m_colour at -1 the result is 0 and the caller's word keeps what it held.
                // The test of button 1283 needs this to tell an unanswered question from the
                // answer 0.
                if (message == WM_PDB_IS_COLOUR_DISPLAY && m_colour >= 0)
                {
                    *reinterpret_cast<int32_t*>(lParam) = m_colour;
                    return 1;
                }
                // This must stay the last test, since it turns away each message not handled above
                // with 0. A new answer belongs before it.
                if (message != WM_PDB_GET_TEXT_KIND)
                    return 0;
                *reinterpret_cast<int32_t*>(lParam) = 1; // the model's text kind
                return 1;
            });
        RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_sounds.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // Sounds up to number 10 have a name and higher ones have none, so 7 gives "Sound
                // 7" while 1024 leaves the name empty.
                if (message != WM_SND_GET_SOUND_NAME || wParam > 10)
                    return 0;
                reinterpret_cast<CString*>(lParam)->Format("Sound %u", static_cast<unsigned>(wParam));
                return 1;
            });
        RegisterSlot(SLOT_SOUND_MANAGER, m_sounds.Handle());
    }
    // Runs the sheet on its system page with the action, then presses the button (and Cancel after a
    // button that leaves the sheet open).
    int RunOnSystemPage(ProjectSettings& record, const PageAction& action, int button = IDOK)
    {
        // The work is queued before the sheet is created, because the call that opens the sheet
        // returns only when it has closed. The lambda holds the action by copy and runs while the
        // sheet is open.
        m_driver.QueueSheet(
            [action, button](CPropertySheet& sheet)
            {
                ASSERT_TRUE(ShowPageOfClass(sheet, "CSystemPPage"));
                // The action runs before the button is pressed, so what it reads is the page's
                // state ahead of OK. An action that needs the state after OK calls Press itself
                // and then passes IDCANCEL as the button.
                action(sheet, sheet.GetActivePage()->GetSafeHwnd());
                DialogDriver::PressSheetButton(sheet, button);
                // A refused OK leaves the sheet open, and without this Cancel the run would not
                // end. It also makes the result telling: IDOK means that OK was accepted, IDCANCEL
                // that it was refused or not pressed.
                if (button != IDCANCEL)
                    DialogDriver::PressSheetButton(sheet, IDCANCEL);
            });
        // The sheet works on the caller's record through this pointer, so the test reads what was
        // written straight from its own variable after the return.
        return m_createDialog(DLG_PROJECT_SETTING_PSHEET, &record);
    }
    // Presses a sheet button and returns once the sheet has handled it.
    static void Press(CPropertySheet& sheet, int button)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), button)));
    }
    // Builds the text a range refusal should show. The message must hold two integer places,
    // lowest first: the screen number message with 0 and 3000 gives the text expected for an entry
    // of 3001.
    static std::string Formatted(int message, int lowest, int highest)
    {
        CString text;
        text.Format(MessageTextOf(message).c_str(), lowest, highest);
        return std::string(text);
    }

    RecordingWindow m_database;
    RecordingWindow m_sounds;
    // The answer to WM_PDB_GET_PROTOCOL_TEXT. It can decide whether list 1302 shows: for the host
    // type "Simple Serial" the text "serial;2 words" brings the list up and "serial" leaves it
    // hidden.
    std::string m_hostText;
    // Unlike the three members after it, this has no value for an unanswered question: the script
    // writes it each time the host kind is asked for.
    int32_t m_hostKind = 0;
    int32_t m_colour = -1; // -1: the database leaves the colour question unanswered
    int32_t m_screenBound = -1; // -1: the database leaves the highest screen number unanswered
    int m_modelByte = -1;       // -1: the database gives no default entry of list 1302
};

// Switch 1284 puts 10 into edit 1291 and switch 1304 puts 3 into edit 1305. Once both are off
// again, the wake switch 1286 must be disabled and must have lost its tick.
TEST_F(SystemPageTest, TheValueSwitchesSetTheirValuesAndTheWakeSwitchFollowsThem)
{
    ProjectSettings record;
    std::string shown1291, shown1305;
    // Each flag starts as the opposite of what is expected, so the test also fails if the action
    // never ran.
    bool wakeEnabled = true, wakeChecked = true, edit1291Enabled = true;
    RunOnSystemPage(record,
                    [&](CPropertySheet&, HWND page)
                    {
                        Click(page, IDC_SYS_CHECK_1284);
                        Click(page, IDC_SYS_CHECK_1304);
                        shown1291 = ControlText(page, IDC_SYS_EDIT_1291);
                        shown1305 = ControlText(page, IDC_SYS_EDIT_1305);
                        // The wake switch is ticked while both value switches are on. Without this
                        // click its cleared state at the end would prove nothing.
                        Click(page, IDC_SYS_CHECK_1286);
                        Click(page, IDC_SYS_CHECK_1284);
                        Click(page, IDC_SYS_CHECK_1304);
                        wakeEnabled = Enabled(page, IDC_SYS_CHECK_1286);
                        wakeChecked = Checked(page, IDC_SYS_CHECK_1286);
                        edit1291Enabled = Enabled(page, IDC_SYS_EDIT_1291);
                    });
    EXPECT_EQ(shown1291, "10");
    EXPECT_EQ(shown1305, "3");
    EXPECT_FALSE(wakeEnabled);
    EXPECT_FALSE(wakeChecked);
    EXPECT_FALSE(edit1291Enabled);
    // Switch 1284 is off again by the time OK is pressed, so the 10 it had put into the edit must
    // not reach the record.
    EXPECT_EQ(record.m_Value1291, 0) << "stored only on OK";
}

// Each typed value against its range: a refusal names the range, keeps the sheet open and writes
// nothing; an accepted one is stored.
TEST_F(SystemPageTest, TypedValuesAreCheckedAgainstTheirRangesOnOk)
{
    // The cases sit on the edges of the ranges: 3000 passes and 3001 does not, 65535 passes, and 0
    // fails where the range starts at 1. An empty edit and "1x" are refused as well, so neither
    // may be read as a number, such as 0 or 1.
    const struct
    {
        int check; // the switch turned on first, 0 for none
        int edit;
        const char* text;
        std::string refusal; // empty: accepted
    } cases[] = {
        {0, IDC_SYS_EDIT_1288, "3001", Formatted(TXT_MSG_SCREEN_NUMBER_RANGE, 0, 3000)},
        {0, IDC_SYS_EDIT_1288, "", Formatted(TXT_MSG_SCREEN_NUMBER_RANGE, 0, 3000)},
        {0, IDC_SYS_EDIT_1288, "3000", ""},
        {0, IDC_SYS_EDIT_1293, "10000", Formatted(TXT_MSG_VALUE_RANGE_FORMAT, 0, 9999)},
        {0, IDC_SYS_EDIT_1293, "1x", Formatted(TXT_MSG_VALUE_RANGE_FORMAT, 0, 9999)},
        {IDC_SYS_CHECK_1284, IDC_SYS_EDIT_1291, "0", Formatted(TXT_MSG_VALUE_RANGE_FORMAT, 1, 9999)},
        {IDC_SYS_CHECK_1304, IDC_SYS_EDIT_1305, "9999", ""},
        {IDC_SYS_CHECK_1015, IDC_SYS_EDIT_1016, "0", Formatted(TXT_MSG_VALUE_RANGE_FORMAT, 1, 65535)},
        {IDC_SYS_CHECK_1015, IDC_SYS_EDIT_1016, "65535", ""},
    };
    for (const auto& c : cases)
    {
        ProjectSettings record;
        record.m_ShowDetails = 1; // value 1016 belongs to the details view
        // The boxes of earlier cases stay counted in m_boxes, so each case compares with the count
        // at its own start and not with zero.
        const size_t boxesBefore = m_boxes.Count();
        int focused = 0;
        const int result = RunOnSystemPage(
            record,
            [&](CPropertySheet& sheet, HWND page)
            {
                if (c.check != 0)
                    Click(page, c.check);
                // Switch 1015 brings address 1132 into use along with value 1016. The address
                // needs a text, or the case with 65535 would be refused for its empty address
                // although the value is in range.
                if (c.check == IDC_SYS_CHECK_1015)
                    DialogDriver::SetControlText(page, IDC_SYS_ADDRESS_1132, "D20");
                // The text is set after the switch is clicked, since switching a value on can fill
                // its edit, as 1284 does with edit 1291.
                DialogDriver::SetControlText(page, c.edit, c.text);
                // OK is pressed here so that the focus can be read straight after the refusal,
                // before the closing Cancel. If this OK is accepted, the result stays IDOK in
                // spite of the Cancel pressed afterwards.
                Press(sheet, IDOK);
                focused = ::GetDlgCtrlID(::GetFocus());
            },
            IDCANCEL);
        if (c.refusal.empty())
        {
            EXPECT_EQ(result, IDOK) << c.text;
            EXPECT_EQ(m_boxes.Count(), boxesBefore) << c.text;
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << c.text;
        // A fatal check, because Last() is read next and would otherwise give the box of an
        // earlier case, or none at all.
        ASSERT_GT(m_boxes.Count(), boxesBefore) << c.text;
        EXPECT_EQ(m_boxes.Last().text, c.refusal) << c.text;
        EXPECT_EQ(m_boxes.Last().type & MB_ICONSTOP, static_cast<UINT>(MB_ICONSTOP));
        EXPECT_EQ(focused, c.edit) << c.text;
    }
}

// One pass over the different kinds of control: edits, a radio button, check boxes, an address and
// a list. Both views' fields are set in one run, so a field that OK leaves out shows up as its old
// value in the record.
TEST_F(SystemPageTest, StoredValuesReachTheRecordOnOk)
{
    ProjectSettings record;
    record.m_ShowDetails = 1;
    EXPECT_EQ(RunOnSystemPage(record,
                              [&](CPropertySheet&, HWND page)
                              {
                                  Click(page, IDC_SYS_CHECK_1284);
                                  DialogDriver::SetControlText(page, IDC_SYS_EDIT_1291, "250");
                                  DialogDriver::SetControlText(page, IDC_SYS_EDIT_1288, "12");
                                  Click(page, IDC_SYS_RADIO_1298);
                                  Click(page, IDC_SYS_CHECK_1015);
                                  DialogDriver::SetControlText(page, IDC_SYS_EDIT_1016, "40000");
                                  DialogDriver::SetControlText(page, IDC_SYS_ADDRESS_1132, "D20");
                                  ::SendDlgItemMessageA(page, IDC_SYS_LIST_1290, CB_SETCURSEL, 1, 0);
                                  Click(page, IDC_SYS_CHECK_5123);
                              }),
              IDOK);
    EXPECT_EQ(record.m_Value1291, 250);
    EXPECT_EQ(record.m_StartScreenNumber, 12);
    EXPECT_EQ(record.m_Choice1280, 1);
    EXPECT_EQ(record.m_Addr56Set, 1);
    // 40000 lies above 32767, the highest signed 16-bit number, so the case covers the upper half
    // of the range of 1 to 65535.
    EXPECT_EQ(record.m_Opt52, 40000u);
    // The record holds the handle given at registration and not the text: D20 is the first address
    // stored, so it gets 40.
    EXPECT_EQ(record.m_Addr56, 40u);
    // CB_SETCURSEL sends no CBN_SELCHANGE to the page, so entry 1 arrives here only if the page
    // reads the list itself. One selection must fill both this field and its copy.
    EXPECT_EQ(record.m_List1290, 1);
    EXPECT_EQ(record.m_List1290Copy, 1);
    EXPECT_EQ(record.m_Switch5123, 1);
    // An entry is the kind, a colon and the text. The comparison of the whole list also shows that
    // no other address was registered.
    EXPECT_EQ(m_stored, (std::vector<std::string>{"2:D20"}));
}

// Each address in use is checked and registered with its kinds, in each build: the operation control
// address is checked as a bit address and registered as a word; the status address counts only while
// its switch is enabled (system messages on): switched off that way, a text it refuses neither stops OK
// nor is registered.
TEST_F(SystemPageTest, EachAddressIsCheckedAndRegisteredWithItsKinds)
{
    std::vector<int> checkedKinds;
    // This takes the place of the script set in SetUp, so it passes each message on to
    // AnswerStoredAddresses; without that no handles would be given out and the record checks
    // below would fail.
    m_devices.SetScript(
        [this, &checkedKinds](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // The kind is noted before the answer is known, so a check that ends in a refusal
            // would be listed too. That is how the test can tell that the disabled status address
            // is not even checked.
            if (message == WM_DM_VALIDATE_ADDRESS)
                checkedKinds.push_back(reinterpret_cast<AddressTextRequest*>(lParam)->m_Usage);
            return AnswerStoredAddresses(message, wParam, lParam);
        });
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        for (bool statusOn : {true, false})
        {
            checkedKinds.clear();
            m_stored.clear(); // handles from 40 again
            ProjectSettings record;
            record.m_ShowDetails = 1;
            // Switch 5149 can be used only while system messages are on, so the record starts with
            // them on. The later click on 1281 then turns them off, with 5149 already ticked and
            // its text already typed.
            record.m_Opt34 = 1;
            EXPECT_EQ(RunOnSystemPage(record,
                                      [&](CPropertySheet&, HWND page)
                                      {
                                          Click(page, IDC_SYS_CHECK_1012);
                                          DialogDriver::SetControlText(page, IDC_SYS_ADDRESS_1135, "M5");
                                          Click(page, IDC_SYS_CHECK_1019);
                                          DialogDriver::SetControlText(page, IDC_SYS_ADDRESS_1134, "D7");
                                          Click(page, IDC_SYS_CHECK_5149);
                                          DialogDriver::SetControlText(page, IDC_SYS_ADDRESS_5150,
                                                                       statusOn ? "D9" : "BAD");
                                          if (!statusOn)
                                              Click(page, IDC_SYS_CHECK_1281);
                                      }),
                      IDOK)
                << library << " " << statusOn;
            const std::string label = std::string(library) + (statusOn ? " status on" : " status disabled");
            EXPECT_EQ(record.m_Addr80, 40u) << label;
            EXPECT_EQ(record.m_Addr100, 41u) << label;
            if (statusOn)
            {
                // The first number differs from the one registered for the same address: M5 is
                // checked with 2 and stored with 6. D7 uses 5 both times and D9 uses 6 both times.
                EXPECT_EQ(checkedKinds, (std::vector<int>{2, 5, 6})) << label;
                EXPECT_EQ(m_stored, (std::vector<std::string>{"6:M5", "5:D7", "6:D9"})) << label;
                // The status address is the third one stored, after M5 with 40 and D7 with 41, and
                // so gets 42.
                EXPECT_EQ(record.m_Addr36, 42u) << label;
                EXPECT_EQ(record.m_Opt34b6, 1) << label;
                continue;
            }
            EXPECT_EQ(checkedKinds, (std::vector<int>{2, 5})) << label;
            EXPECT_EQ(m_stored, (std::vector<std::string>{"6:M5", "5:D7"})) << label;
            // The stored handle and the status switch both stay at 0, although 5149 was ticked
            // before it was disabled.
            EXPECT_EQ(record.m_Addr36, 0u) << label;
            EXPECT_EQ(record.m_Opt34b6, 0) << label;
        }
    }
}

// OK checks the values and then the addresses in the page's order and stops at the first refusal,
// with its message and the focus on its edit; once each is mended in turn, OK writes them all.
TEST_F(SystemPageTest, EachBuildChecksItsValuesAndAddressesInOrder)
{
    const std::string emptyAddress = MessageTextOf(TXT_MSG_ADDRESS_EMPTY);
    // The order of the rows is the order of the checks that is expected: row i must be the refusal
    // of press i. Moving a row, or a check in the page, makes the test fail at that step.
    const struct
    {
        int edit;
        std::string message;
        const char* mended;
    } steps[] = {
        {IDC_SYS_EDIT_1288, Formatted(TXT_MSG_SCREEN_NUMBER_RANGE, 0, 3000), "5"},
        {IDC_SYS_EDIT_1293, Formatted(TXT_MSG_VALUE_RANGE_FORMAT, 0, 9999), "10"},
        {IDC_SYS_EDIT_1291, Formatted(TXT_MSG_VALUE_RANGE_FORMAT, 1, 9999), "250"},
        {IDC_SYS_EDIT_1016, Formatted(TXT_MSG_VALUE_RANGE_FORMAT, 1, 65535), "7"},
        {IDC_SYS_ADDRESS_1135, emptyAddress, "M5"},
        {IDC_SYS_ADDRESS_1132, emptyAddress, "D20"},
        {IDC_SYS_ADDRESS_1134, emptyAddress, "D7"},
        {IDC_SYS_ADDRESS_5150, emptyAddress, "D9"},
    };
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        m_stored.clear(); // handles from 40 again
        ProjectSettings record;
        record.m_ShowDetails = 1;
        // The record starts with each of these values and addresses in use, so their edits can be
        // spoiled without clicking a switch. One that was not in use would not be refused, and its
        // step would fail.
        record.m_Value1291 = 100;
        record.m_Opt52 = 3;
        record.m_Addr56Set = 1;
        record.m_Opt76 = 1;
        record.m_Opt98 = 1;
        record.m_Opt34 = 1;
        record.m_Opt34b6 = 1;
        std::vector<std::pair<int, std::string>> refusals;
        const size_t boxesBefore = m_boxes.Count();
        size_t boxesAfterMending = 0;
        const int result = RunOnSystemPage(
            record,
            [&](CPropertySheet& sheet, HWND page)
            {
                // All eight edits are made wrong before the first OK. The order of the refusals
                // then shows the order of the checks, since each later field is already wrong as
                // well.
                DialogDriver::SetControlText(page, IDC_SYS_EDIT_1288, "3001");
                DialogDriver::SetControlText(page, IDC_SYS_EDIT_1293, "");
                DialogDriver::SetControlText(page, IDC_SYS_EDIT_1291, "0");
                DialogDriver::SetControlText(page, IDC_SYS_EDIT_1016, "0");
                for (int edit : {IDC_SYS_ADDRESS_1135, IDC_SYS_ADDRESS_1132, IDC_SYS_ADDRESS_1134,
                                 IDC_SYS_ADDRESS_5150})
                    DialogDriver::SetControlText(page, edit, "");
                for (const auto& step : steps)
                {
                    const size_t before = m_boxes.Count();
                    Press(sheet, IDOK);
                    const int focused = ::GetDlgCtrlID(::GetFocus());
                    // If a press brings no new box, an empty text is noted and not the last box's
                    // text; otherwise a missing refusal could pass for a repeat of the one before.
                    refusals.emplace_back(focused, m_boxes.Count() > before ? m_boxes.Last().text : "");
                    // The edit mended is the one of this row, whether or not the focus went there,
                    // so a wrong order shows as a mismatch in the list of refusals.
                    DialogDriver::SetControlText(page, step.edit, step.mended);
                }
                boxesAfterMending = m_boxes.Count();
                // The ninth press meets eight mended fields. It must close the sheet with no
                // further box, which the comparison with boxesAfterMending shows.
                Press(sheet, IDOK);
            },
            IDCANCEL);
        // The loop below uses one index for both lists, so their lengths must match before it
        // starts.
        ASSERT_EQ(refusals.size(), std::size(steps));
        for (size_t i = 0; i < refusals.size(); ++i)
        {
            EXPECT_EQ(refusals[i].first, steps[i].edit) << library << " step " << i;
            EXPECT_EQ(refusals[i].second, steps[i].message) << library << " step " << i;
        }
        EXPECT_EQ(m_boxes.Count(), boxesBefore + std::size(steps)) << library << ": one message a refusal";
        EXPECT_EQ(m_boxes.Count(), boxesAfterMending) << library;
        EXPECT_EQ(result, IDOK) << library;
        EXPECT_EQ(record.m_StartScreenNumber, 5) << library;
        EXPECT_EQ(record.m_Value1293, 10) << library;
        EXPECT_EQ(record.m_Value1291, 250) << library;
        EXPECT_EQ(record.m_Opt52, 7u) << library;
        // Four entries and no more: M5 had already passed its check in the presses that stopped at
        // a later address, so registration must wait until all checks have passed. Otherwise M5
        // would be listed several times.
        EXPECT_EQ(m_stored, (std::vector<std::string>{"6:M5", "2:D20", "5:D7", "6:D9"})) << library;
    }
}

// The older page has no sound number group: it is hidden, a stored sound number is never checked,
// and OK leaves the record's sound settings as they were; the Seva page checks the number it loads.
TEST_F(SystemPageTest, OnlyThePageWithTheSoundGroupChecksAndStoresTheSound)
{
    const struct
    {
        const char* library;
        bool hasGroup;
    } cases[] = {{"Seva\\SevaDlg.dll", true}, {"Lobi\\LobiDlg.dll", false}};
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        ProjectSettings record;
        record.m_ShowDetails = 1;
        record.m_Opt34 = 1;
        record.m_Opt68 = 1;
        // Sound number 2000 lies beyond the highest allowed number, 1024. It is loaded from the
        // record and never typed, so a refusal shows that OK checks the stored number too.
        record.m_Opt70 = 2000;
        std::vector<bool> shown;
        const int result = RunOnSystemPage(
            record,
            [&](CPropertySheet& sheet, HWND page)
            {
                for (int id : {IDC_SYS_RADIO_5238, IDC_SYS_RADIO_5239, IDC_SYS_LABEL_5242, IDC_SYS_SOUND_5240,
                               IDC_SYS_SOUND_PICK_1138, IDC_SYS_SOUND_NAME_5243})
                    shown.push_back(Shown(page, id));
                Press(sheet, IDOK);
            },
            IDCANCEL);
        // The six controls must agree: all shown on the page with the group, all hidden on the
        // other. A single stray control breaks the comparison.
        EXPECT_EQ(shown, std::vector<bool>(6, c.hasGroup)) << c.library;
        EXPECT_EQ(result, c.hasGroup ? IDCANCEL : IDOK) << c.library << ": sound number 2000";
        EXPECT_EQ(record.m_Opt68, 1) << c.library;
        // The number stays at 2000 in both builds, but for different reasons: in the one OK is
        // refused and writes nothing, in the other OK goes through and passes the sound settings
        // over.
        EXPECT_EQ(record.m_Opt70, 2000) << c.library;
    }
}

TEST_F(SystemPageTest, AnAddressOutOfRangeNamesTheRangeAndAnEmptyOneIsRefused)
{
    // The device's answer picks the message: the first row's code gives the range text and 0 the
    // invalid text. The empty address is answered with 1, so its refusal has to come from the page
    // itself.
    const struct
    {
        const char* text;
        LRESULT answer;
        std::string message;
    } cases[] = {
        {"D99999", static_cast<LRESULT>(0x80004005), Formatted(TXT_MSG_ADDRESS_OUT_OF_RANGE, 65534, 65535)},
        {"", 1, MessageTextOf(TXT_MSG_ADDRESS_EMPTY)},
        {"Q1", 0, MessageTextOf(TXT_MSG_ADDRESS_INVALID)},
    };
    for (const auto& c : cases)
    {
        // Each case installs its own script, which answers messages other than the validation with
        // 0. The reference to c holds because the sheet opens and closes within the same turn of
        // the loop.
        m_devices.SetScript([&c](UINT message, WPARAM, LPARAM) -> LRESULT
                            { return message == WM_DM_VALIDATE_ADDRESS ? c.answer : 0; });
        ProjectSettings record;
        EXPECT_EQ(RunOnSystemPage(record,
                                  [&](CPropertySheet&, HWND page)
                                  {
                                      Click(page, IDC_SYS_CHECK_1012);
                                      DialogDriver::SetControlText(page, IDC_SYS_ADDRESS_1135, c.text);
                                  }),
                  IDCANCEL)
            << c.text;
        EXPECT_EQ(m_boxes.Last().text, c.message) << c.text;
        // Switch 1012 was ticked on the page, but a refused OK must not carry even that into the
        // record.
        EXPECT_EQ(record.m_Opt76, 0) << "nothing written";
    }
}

// A stored address of the details view that OK refuses while the page shows its short view: the box
// says why, and then the details view shows with the focus in the field it named.
TEST_F(SystemPageTest, ARefusedFieldOfTheDetailsViewIsShownWithTheFocusInIt)
{
    // The stored handle is turned into the text X0064, which the validation then refuses. The bad
    // address thus comes from the record and needs no typing in a field that is hidden.
    m_devices.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_DM_GET_ADDRESS_TEXT)
            {
                *reinterpret_cast<CString*>(lParam) = "X0064";
                return 1;
            }
            return 0; // the validation refuses the text
        });
    ProjectSettings record;
    record.m_ShowDetails = 0;
    // Value 1016 and its address 1132 are in use although the short view hides them. The value 3
    // is within its range, so OK gets past it and stops at the address.
    record.m_Opt52 = 3;
    record.m_Addr56Set = 1;
    record.m_Addr56 = 40;
    bool shown = false, focused = false;
    std::string caption;
    m_driver.QueueSheet(
        [&](CPropertySheet& sheet)
        {
            ASSERT_TRUE(ShowPageOfClass(sheet, "CSystemPPage"));
            HWND page = sheet.GetActivePage()->GetSafeHwnd();
            HWND edit = ::GetDlgItem(page, IDC_SYS_ADDRESS_1132);
            // Without this precondition the later check of visibility would say nothing about
            // whether OK switched the view.
            ASSERT_FALSE(::IsWindowVisible(edit)) << "the short view hides the field";
            Press(sheet, IDOK);
            // Visibility, focus and caption are read while the sheet is still open, because the
            // windows are gone once the Cancel below has been handled.
            shown = ::IsWindowVisible(edit) != FALSE;
            focused = ::GetFocus() == edit;
            char text[64] = {};
            ::GetWindowTextA(::GetDlgItem(sheet.GetSafeHwnd(), 100), text, sizeof text);
            caption = text;
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
    EXPECT_EQ(IDCANCEL, m_createDialog(DLG_PROJECT_SETTING_PSHEET, &record));
    EXPECT_EQ(MessageTextOf(TXT_MSG_ADDRESS_INVALID), m_boxes.Last().text);
    EXPECT_TRUE(shown) << "the details view shows the field";
    EXPECT_TRUE(focused) << "the focus stands in it";
    EXPECT_EQ(UiTextOf(TXT_UI_SHOW_SIMPLE_VIEW), caption) << "the details button offers the short view";
}

// Both 2000 and 0 fall back to 1 when the edit is left, but not with the same name: the number
// that is too high leaves the name empty, while 0 shows "Sound 1". 1024 is kept, and it is without
// a name because the sound script has none for it.
TEST_F(SystemPageTest, TheSoundNumberLeavesItsEditWithinOneTo1024)
{
    const struct
    {
        const char* typed;
        std::string shown, name;
    } cases[] = {{"2000", "1", ""}, {"0", "1", "Sound 1"}, {"7", "7", "Sound 7"}, {"1024", "1024", ""}};
    for (const auto& c : cases)
    {
        ProjectSettings record;
        record.m_ShowDetails = 1;
        record.m_Opt34 = 1;
        std::string shown, name;
        RunOnSystemPage(record,
                        [&](CPropertySheet&, HWND page)
                        {
                            Click(page, IDC_SYS_RADIO_5239);
                            // Setting the text does not move the focus, so the page would not
                            // learn that the edit was left. The EN_KILLFOCUS notice sent after
                            // this is what starts the correction.
                            DialogDriver::SetControlText(page, IDC_SYS_SOUND_5240, c.typed);
                            ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_SYS_SOUND_5240, EN_KILLFOCUS),
                                           reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_SYS_SOUND_5240)));
                            shown = ControlText(page, IDC_SYS_SOUND_5240);
                            name = ControlText(page, IDC_SYS_SOUND_NAME_5243);
                        });
        EXPECT_EQ(shown, c.shown) << c.typed;
        EXPECT_EQ(name, c.name) << c.typed;
        // The record takes the corrected number and not the typed one: for 2000 it holds 1.
        EXPECT_EQ(record.m_Opt70, std::stoi(c.shown)) << c.typed;
        EXPECT_EQ(record.m_Opt68, 1);
    }
}

TEST_F(SystemPageTest, TheSpinOfValue1016StaysWithinOneTo65535)
{
    // A start beyond the range is brought back before the step: 70000 becomes 65535 and one down
    // gives 65534. At the ends the value stands still, so 65535 does not wrap to 0 and 1 does not
    // reach 0.
    const struct
    {
        const char* start;
        int delta; // the spin's delta: positive upwards
        const char* after;
    } cases[] = {
        {"65535", 1, "65535"}, {"70000", -1, "65534"}, {"1", -1, "1"}, {"1", 1, "2"}, {"300", -1, "299"}};
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        for (const auto& c : cases)
        {
            ProjectSettings record;
            record.m_ShowDetails = 1;
            std::string after;
            LRESULT answer = 0;
            RunOnSystemPage(
                record,
                [&](CPropertySheet&, HWND page)
                {
                    Click(page, IDC_SYS_CHECK_1015);
                    DialogDriver::SetControlText(page, IDC_SYS_EDIT_1016, c.start);
                    // The notice is built by hand with its position left at 0, so the expected
                    // values can come only from the text in edit 1016 and the delta.
                    NMUPDOWN notice = {};
                    notice.hdr.hwndFrom = ::GetDlgItem(page, IDC_SYS_SPIN_1360);
                    notice.hdr.idFrom = IDC_SYS_SPIN_1360;
                    notice.hdr.code = UDN_DELTAPOS;
                    notice.iDelta = c.delta;
                    answer =
                        ::SendMessageA(page, WM_NOTIFY, IDC_SYS_SPIN_1360, reinterpret_cast<LPARAM>(&notice));
                    after = ControlText(page, IDC_SYS_EDIT_1016);
                },
                IDCANCEL);
            EXPECT_EQ(after, c.after) << library << " " << c.start << " " << c.delta;
            // For UDN_DELTAPOS a nonzero answer keeps the spin control from changing its own
            // position. With 0 the control would step as well, next to the value the page has
            // written.
            EXPECT_NE(answer, 0) << "the page steps the value itself";
        }
    }
}

// Leaving the details view after using it asks before its settings go back to their defaults.
TEST_F(SystemPageTest, LeavingTheDetailsViewAsksBeforeResettingItsSettings)
{
    for (int answer : {IDCANCEL, IDOK})
    {
        ProjectSettings record;
        // The three settings start away from their defaults, which are 0, 1 and 0, so a reset can
        // be told from settings left alone.
        record.m_Switch1021 = 1;
        record.m_Switch1022 = 0;
        record.m_List1301 = 1;
        // The answer is queued before the sheet opens, because the question comes up while the
        // presses below are being handled.
        m_boxes.Queue(answer);
        const size_t before = m_boxes.Count();
        std::string caption;
        const int result = RunOnSystemPage(
            record,
            [&](CPropertySheet& sheet, HWND)
            {
                // The first press opens the details view, the second goes back to the short one,
                // and then OK is pressed. The three presses together must bring up exactly one
                // question.
                Press(sheet, 100);
                Press(sheet, 100);
                Press(sheet, IDOK);
                caption = DialogDriver::WindowText(::GetDlgItem(sheet.GetSafeHwnd(), 100));
            },
            IDCANCEL);
        // The box list is indexed with the old count below, which is valid only if a box was
        // added.
        ASSERT_EQ(m_boxes.Count(), before + 1) << answer;
        EXPECT_EQ(m_boxes.Boxes()[before].text, MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE));
        if (answer == IDCANCEL)
        {
            // Cancel in the question holds back OK: the sheet stays open and ends by the closing
            // Cancel. Button 100 still offers the details view, so the page is in its short view.
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_EQ(caption, UiTextOf(TXT_UI_SHOW_DETAIL_VIEW));
            EXPECT_EQ(record.m_Switch1021, 1) << "nothing reset";
            continue;
        }
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(record.m_Switch1021, 0);
        EXPECT_EQ(record.m_Switch1022, 1);
        EXPECT_EQ(record.m_List1301, 0);
    }
}

// List 1302 by host type in each build; a stored entry beyond the list takes the database's default
// entry for the host type (1070), or the first where that is beyond the list too.
TEST_F(SystemPageTest, List1302IsOfferedByTheHostType)
{
    // The database's default entry is index 2, the third one. It exists in the list of three
    // entries, but a list of two ends at index 1 and so falls back to its first entry.
    m_modelByte = 2;
    const struct
    {
        const char* hostType;
        const char* hostText;
        bool shown;
        int entries;
        int selected; // the text of the entry the stored index 5 falls back to
    } cases[] = {
        {"MODBUS RTU", "", true, 2, TXT_UI_SYSTEM_LIST1302_FIRST},
        {"VU DURU", "duru;2 words", true, 2, TXT_UI_SYSTEM_LIST1302_FIRST},
        {"Simple Serial", "serial;2 words", true, 3, TXT_UI_SYSTEM_LIST1302_THIRD},
        {"Simple Serial", "serial", false, 0, 0},
    };
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        for (const auto& c : cases)
        {
            m_hostText = c.hostText;
            ProjectSettings record;
            record.m_ProtocolName = c.hostType;
            record.m_ShowDetails = 1;
            // Index 5 is beyond the longest list in the table, which has three entries, so the
            // fallback applies in each row that shows the list.
            record.m_List1302 = 5;
            bool shown = false;
            int entries = 0;
            std::string selected;
            RunOnSystemPage(
                record,
                [&](CPropertySheet&, HWND page)
                {
                    shown = Shown(page, IDC_SYS_LIST_1302);
                    entries =
                        static_cast<int>(::SendDlgItemMessageA(page, IDC_SYS_LIST_1302, CB_GETCOUNT, 0, 0));
                    selected = SelectedText(page, IDC_SYS_LIST_1302);
                },
                IDCANCEL);
            const std::string label = std::string(library) + " " + c.hostType + " '" + c.hostText + "'";
            EXPECT_EQ(shown, c.shown) << label;
            // For a hidden list the count and the selection are not compared, so the zeros in the
            // last row are fillers and no expectation.
            if (c.shown)
            {
                EXPECT_EQ(entries, c.entries) << label;
                EXPECT_EQ(selected, UiTextOf(c.selected)) << label;
            }
        }
    }
}

// The host kind decides the operation controls: kinds 6, 9 and 10 have neither the operation control
// nor the backlight switch, and the interlock only for kind 6, which keeps its tick; with the operation
// control on, its rule gives back the interlock that kind 2 takes away.
TEST_F(SystemPageTest, TheHostKindDecidesTheOperationControls)
{
    // Kind 0 is the plain case, with everything enabled and ticked. Kinds 6 and 9 both lose the
    // operation control and differ only in the interlock, which 6 keeps with its tick and 9 loses.
    const struct
    {
        int32_t kind;
        bool interlockEnabled, operationEnabled, operationChecked, interlockChecked;
    } cases[] = {{2, true, true, true, true},
                 {6, true, false, false, true},
                 {9, false, false, false, false},
                 {0, true, true, true, true}};
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        for (const auto& c : cases)
        {
            m_hostKind = c.kind;
            ProjectSettings record;
            // All three switches are stored as on, so a missing tick can come only from the host
            // kind.
            record.m_Opt76 = 1;
            record.m_Opt98 = 1;
            record.m_Switch1287 = 1;
            bool interlock = false, operation = false, checked = false, backlight = true, interlockTicked = false;
            RunOnSystemPage(
                record,
                [&](CPropertySheet&, HWND page)
                {
                    interlock = Enabled(page, IDC_SYS_CHECK_1287);
                    interlockTicked = Checked(page, IDC_SYS_CHECK_1287);
                    operation = Enabled(page, IDC_SYS_CHECK_1012);
                    checked = Checked(page, IDC_SYS_CHECK_1012);
                    backlight = Checked(page, IDC_SYS_CHECK_1019);
                },
                IDCANCEL);
            EXPECT_EQ(interlock, c.interlockEnabled) << library << " kind " << c.kind;
            EXPECT_EQ(operation, c.operationEnabled) << library << " kind " << c.kind;
            EXPECT_EQ(checked, c.operationChecked) << library << " kind " << c.kind;
            // The backlight switch has no column of its own, as its tick goes with that of the
            // operation control in each row.
            EXPECT_EQ(backlight, c.operationChecked) << library << " kind " << c.kind;
            EXPECT_EQ(interlockTicked, c.interlockChecked) << library << " kind " << c.kind;
        }
    }
}

// In step mode without a page selection the text kind comes from the model, into both copies; the
// switches 1287, 1012 and 1019 start off and the address edits are disabled, in each build.
TEST_F(SystemPageTest, StepModeTakesTheModelsTextKindAndStartsTheOperationSwitchesOff)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        ProjectSettings record;
        // Operation code 22 puts the page into step mode. The three switches after it are stored
        // as on, so finding them off shows that the mode overrides the record.
        record.m_OperationCode = 22;
        record.m_Opt76 = 1;
        record.m_Opt98 = 1;
        record.m_Switch1287 = 1;
        std::string selected;
        std::vector<bool> checked, editsEnabled;
        RunOnSystemPage(
            record,
            [&](CPropertySheet&, HWND page)
            {
                selected = SelectedText(page, IDC_SYS_LIST_1290);
                for (int id : {IDC_SYS_CHECK_1287, IDC_SYS_CHECK_1012, IDC_SYS_CHECK_1019})
                    checked.push_back(Checked(page, id));
                for (int id : {IDC_SYS_ADDRESS_1135, IDC_SYS_ADDRESS_1132, IDC_SYS_ADDRESS_1134})
                    editsEnabled.push_back(Enabled(page, id));
            },
            IDCANCEL);
        // The database script answers the text kind with 1, and counted from 0 that is the second
        // entry of list 1290.
        EXPECT_EQ(selected, UiTextOf(TXT_UI_SYSTEM_LIST1290_SECOND)) << library;
        EXPECT_EQ(checked, std::vector<bool>(3, false)) << library;
        EXPECT_EQ(editsEnabled, std::vector<bool>(3, false)) << library;
        // The sheet was closed with Cancel, yet both copies hold the model's 1. In step mode they
        // are therefore filled without an OK, unlike the values of the other tests.
        EXPECT_EQ(record.m_List1290, 1) << library;
        EXPECT_EQ(record.m_List1290Copy, 1) << library;
    }
}
// The Rask and older builds' page has no sound spin, value switch 1304 with its edit, or check boxes
// 5278 and 5343: they are hidden and OK leaves their settings as they were; the Seva build writes them.
TEST_F(SystemPageTest, TheLaterFiveControlsByTheBuild)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Rask\\RaskDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        // The library path begins with "Seva" only for the build that has the controls. Comparing
        // with 0 asks for a match at the very start and not just anywhere in the path.
        const bool withoutThem = std::string(library).find("Seva") != 0;
        ProjectSettings record;
        record.m_ShowDetails = 1;
        // These values differ from a fresh record, so the builds without the controls must leave
        // them visibly untouched: 77 stays 77 and both switches stay 1.
        record.m_Value1305 = 77;
        record.m_Switch5278 = 1;
        record.m_Switch5343 = 1;
        std::vector<bool> shown;
        EXPECT_EQ(RunOnSystemPage(record,
                                  [&](CPropertySheet&, HWND page)
                                  {
                                      for (int id : {IDC_SYS_SPIN_1303, IDC_SYS_CHECK_1304, IDC_SYS_EDIT_1305,
                                                     IDC_SYS_CHECK_5278, IDC_SYS_CHECK_5343})
                                          shown.push_back(Shown(page, id));
                                      if (!withoutThem)
                                      {
                                          DialogDriver::SetControlText(page, IDC_SYS_EDIT_1305, "300");
                                          // The stored 1 has ticked the box, so a click takes the
                                          // tick away and OK writes 0. That differs from the 1 the
                                          // other builds leave in place.
                                          Click(page, IDC_SYS_CHECK_5278);
                                          Click(page, IDC_SYS_CHECK_5343);
                                      }
                                  }),
                  IDOK)
            << library;
        if (withoutThem)
        {
            EXPECT_EQ(shown, std::vector<bool>(5, false));
        }
        EXPECT_EQ(record.m_Value1305, withoutThem ? 77 : 300) << library;
        EXPECT_EQ(record.m_Switch5278, withoutThem ? 1 : 0) << library;
        EXPECT_EQ(record.m_Switch5343, withoutThem ? 1 : 0) << library;
    }
}
// Switching value 1291 on puts the build's value into its edit; without 1304 the wake switch 1286
// follows 1284 alone: enabled while it is on, cleared and disabled when it goes off.
TEST_F(SystemPageTest, EachBuildsValueSwitch1284AndTheWakeSwitch)
{
    const struct
    {
        const char* library;
        const char* onValue;
    } cases[] = {{"Seva\\SevaDlg.dll", "10"}, {"Rask\\RaskDlg.dll", "10"}, {"Lobi\\LobiDlg.dll", "300"}};
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        ProjectSettings record;
        std::string shown;
        // The start values are the opposite of what is expected, so each of the four states must
        // really have been read from the page.
        bool wakeAtStart = true, wakeWhileOn = false, wakeAfter = true, wakeCheckedAfter = true;
        RunOnSystemPage(
            record,
            [&](CPropertySheet&, HWND page)
            {
                // The wake switch is read at three points: before 1284 is on, while it is on, and
                // after it has gone off. The tick set in between shows that switching off clears
                // the box as well as disabling it.
                wakeAtStart = Enabled(page, IDC_SYS_CHECK_1286);
                Click(page, IDC_SYS_CHECK_1284);
                shown = ControlText(page, IDC_SYS_EDIT_1291);
                wakeWhileOn = Enabled(page, IDC_SYS_CHECK_1286);
                Click(page, IDC_SYS_CHECK_1286);
                Click(page, IDC_SYS_CHECK_1284);
                wakeAfter = Enabled(page, IDC_SYS_CHECK_1286);
                wakeCheckedAfter = Checked(page, IDC_SYS_CHECK_1286);
            },
            IDCANCEL);
        // The value put in differs by build: 10 in two of them and 300 in the third. The range of
        // 1 to 9999 checked in the other tests holds both.
        EXPECT_EQ(shown, c.onValue) << c.library;
        EXPECT_FALSE(wakeAtStart) << c.library;
        EXPECT_TRUE(wakeWhileOn) << c.library;
        EXPECT_FALSE(wakeAfter) << c.library;
        EXPECT_FALSE(wakeCheckedAfter) << c.library;
    }
}
// Button 1283 is for a monochrome display; an unanswered question counts as monochrome, not as
// whatever the answer word held.
TEST_F(SystemPageTest, Button1283FollowsTheColourAnswerAndAnUnansweredOneCountsAsMonochrome)
{
    // Each pair is the colour answer and whether the button should be enabled. Both -1, no answer,
    // and 0 enable it, and 1 disables it.
    for (const auto& c : {std::make_pair(-1, true), std::make_pair(0, true), std::make_pair(1, false)})
    {
        m_colour = c.first;
        ProjectSettings record;
        // Starting from the opposite state makes the test fail if the page was never reached.
        bool enabled = !c.second;
        RunOnSystemPage(
            record, [&](CPropertySheet&, HWND page) { enabled = Enabled(page, IDC_SYS_HIDDEN_1283); },
            IDCANCEL);
        EXPECT_EQ(enabled, c.second) << "answer " << c.first;
    }
}

// The highest screen number of edit 1288 is the project database's: its value is accepted, the next
// one and an empty edit are refused with the message naming 0 and that value, in each build.
TEST_F(SystemPageTest, EachBuildBoundsTheScreenNumberByTheProjectDatabase)
{
    // 2000 is below the 3000 that holds when the database gives no answer, so 2001 would pass if
    // the page kept to its own bound.
    m_screenBound = 2000;
    const struct
    {
        const char* text;
        bool accepted;
    } cases[] = {{"2000", true}, {"2001", false}, {"", false}};
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        for (const auto& c : cases)
        {
            ProjectSettings record;
            const size_t boxesBefore = m_boxes.Count();
            int focused = 0;
            const int result = RunOnSystemPage(
                record,
                [&](CPropertySheet& sheet, HWND page)
                {
                    DialogDriver::SetControlText(page, IDC_SYS_EDIT_1288, c.text);
                    Press(sheet, IDOK);
                    focused = ::GetDlgCtrlID(::GetFocus());
                },
                IDCANCEL);
            const std::string label = std::string(library) + " '" + c.text + "'";
            if (c.accepted)
            {
                EXPECT_EQ(result, IDOK) << label;
                EXPECT_EQ(record.m_StartScreenNumber, 2000) << label;
                continue;
            }
            EXPECT_EQ(result, IDCANCEL) << label;
            ASSERT_GT(m_boxes.Count(), boxesBefore) << label;
            // The message must name the database's bound too: a page that checked against 2000 but
            // still spoke of 3000 would fail here.
            EXPECT_EQ(m_boxes.Last().text, Formatted(TXT_MSG_SCREEN_NUMBER_RANGE, 0, 2000)) << label;
            EXPECT_EQ(focused, IDC_SYS_EDIT_1288) << label;
            EXPECT_EQ(record.m_StartScreenNumber, 0) << label << ": nothing written";
        }
    }
}
} // namespace SystemPageTests
