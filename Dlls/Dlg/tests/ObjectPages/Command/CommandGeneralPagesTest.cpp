// The General pages of the print, script, timer and word write commands in the part sheet (code 22)
// of the installed "Seva\SevaDlg.dll": the list of each command's kind, what each page opens with,
// what OK writes and what it refuses. The script page runs beside the installed script manager, whose
// browser and editor the dialog loader plays.
#include <gtest/gtest.h>

#include <commctrl.h>

#include <memory>
#include <string>

#include "CString.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaCommandDialogIds.h"
#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/ResourceLibrary/SevaWordCommandIds.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledScriptStore.h"
#include "PartSheetPageFixture.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "WindowPicture.h"

namespace
{
// Adds a spin step and the sheet's caption to the page fixture. A test fills a record, lets
// RunOnFirstPage open the sheet on it and drives the live page in the callback, then checks locals
// and the record afterwards. Tests that press OK inside the callback pass IDCANCEL as the closing
// button, so a result of IDOK means the sheet accepted the page and IDCANCEL means it was still
// open.
class CommandGeneralPagesTest : public PartSheetPageFixture
{
protected:
    // Sends the page the notification an up-down control gives its parent before it moves, so the
    // page's own handler runs without a mouse. On these pages a delta of -1 counts up and 1 counts
    // down: the timer test goes from 5 to 6 with -1.
    void Step(HWND page, int spin, int delta)
    {
        // Zeroed, so iPos stays 0; the new number has to come from the edit's text and the delta,
        // not from a position in the notification.
        NMUPDOWN step = {};
        step.hdr.hwndFrom = ::GetDlgItem(page, spin);
        step.hdr.idFrom = static_cast<UINT_PTR>(spin);
        step.hdr.code = UDN_DELTAPOS;
        step.iDelta = delta;
        ::SendMessageA(page, WM_NOTIFY, static_cast<WPARAM>(spin), reinterpret_cast<LPARAM>(&step));
    }
    static std::string Title(CPropertySheet& sheet)
    {
        return DialogDriver::WindowText(sheet.GetSafeHwnd());
    }
    // The id of a button on the sheet itself, not on the page, so its command and its caption go
    // through the sheet's handle.
    static constexpr int kExtraButton = 100;
};

// ---- the print command

// The page opens with the stored kind, mode and option (the second kind disables the mode and the
// option), and in an older build with its note; OK writes the name and the option; the kind and the
// mode only by a click.
TEST_F(CommandGeneralPagesTest, EachBuildsPrintPageOpensWithItsSettingsAndOkWritesTheNameAndTheOption)
{
    // Both builds run the same rows; the library changes just one expectation, the page's own
    // note.
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        const struct
        {
            // These three go into the record before the sheet opens; kind and mode are also what
            // the record must still hold after OK.
            uint32_t kind, mode, option;
            // What the page must show at opening. The last one covers the mode and the option
            // together and is false only for the row of kind 1.
            bool kind1, mode2, option2, secondEnabled;
        } cases[] = {
            {0, 0, 0, false, false, false, true},
            {0, 2, 1, false, true, true, true},
            {1, 2, 1, true, true, true, false},
            {0, 5, 0, false, false, false, true}, // a mode outside the two shows the first
        };
        for (const auto& c : cases)
        {
            PrintCommandRecord record;
            record.PrintKind() = c.kind;
            record.PrintMode() = c.mode;
            record.PrintOption() = c.option;
            // noteShown and okShown start as true, the wrong answer, so the checks for hidden
            // controls fail if the callback never runs.
            bool kind1 = false, mode2 = false, option = false, modeEnabled = false, noteShown = true, okShown = true;
            std::string title, name, pageNote;
            const int result = RunOnFirstPage(
                record,
                [&](CPropertySheet& sheet, HWND page)
                {
                    title = Title(sheet);
                    name = ControlText(page, IDC_PRINTOP_NAME);
                    kind1 = Checked(page, IDC_PRINTOP_KIND_1);
                    mode2 = Checked(page, IDC_PRINTOP_MODE_2);
                    option = Checked(page, IDC_PRINTOP_OPTION);
                    // One flag for both controls; it also decides below whether the option is
                    // clicked.
                    modeEnabled = Enabled(page, IDC_PRINTOP_MODE_2) && Enabled(page, IDC_PRINTOP_OPTION);
                    noteShown = Shown(page, IDC_OPERATION_NOTE);
                    // The marker keeps a hidden note apart from one that is shown but empty.
                    pageNote = Shown(page, IDC_OLDER_PRINTOP_NOTE) ? ControlText(page, IDC_OLDER_PRINTOP_NOTE) : "<hidden>";
                    // find() == 0 tests for a leading "Lobi". With mode 2 and kind 0 a single row
                    // matches, so the picture is saved once.
                    if (std::string(library).find("Lobi") == 0 && c.mode == 2 && c.kind == 0)
                        WindowPicture::Save(sheet.GetSafeHwnd(), "older-print-command-general");
                    okShown = Shown(page, IDOK);
                    DialogDriver::SetControlText(page, IDC_PRINTOP_NAME, "Report");
                    // The click is skipped where kind 1 has disabled the box, so that row shows
                    // what OK does with an untouched option.
                    if (modeEnabled)
                        Click(page, IDC_PRINTOP_OPTION);
                },
                IDOK);
            const std::string at = "kind " + std::to_string(c.kind) + " mode " + std::to_string(c.mode);
            EXPECT_EQ(result, IDOK) << at;
            EXPECT_EQ(title, UiTextOf(177) + UiTextOf(TXT_UI_KIND_TEXT_PRINT_COMMAND)) << at;
            // The test never sets a name, so this is the one a fresh record brings; "Report"
            // replaces it at OK.
            EXPECT_EQ(name, "PrintCommand") << at;
            EXPECT_EQ(kind1, c.kind1) << at;
            EXPECT_EQ(mode2, c.mode2) << at;
            EXPECT_EQ(option, c.option2) << at;
            EXPECT_EQ(modeEnabled, c.secondEnabled) << at;
            EXPECT_FALSE(noteShown) << "the operation dialog's note is not the page's";
            EXPECT_FALSE(okShown) << "the template's own buttons belong to the dialog form";
            // only an older build's template carries the page's own note
            EXPECT_EQ(pageNote, std::string(library).find("Lobi") == 0 ? UiTextOf(TXT_UI_PRINT_PAGE_NOTE) : "<hidden>") << at;
            EXPECT_EQ(std::string(record.m_KindName), "Report") << at;
            // No kind or mode button is clicked, so OK must leave both as stored. In the last row
            // mode 5 survives although the page shows the first mode.
            EXPECT_EQ(record.PrintKind(), c.kind) << at;
            EXPECT_EQ(record.PrintMode(), c.mode) << at;
            // the option as clicked; the second kind's box is not clicked and keeps what it showed
            EXPECT_EQ(record.PrintOption(), c.secondEnabled ? (c.option == 1 ? 0u : 1u) : c.option) << at;
        }
    }
}

// The second kind resets the mode and clears the option for good; the first enables them again
// without giving them back.
TEST_F(CommandGeneralPagesTest, TheSecondPrintKindResetsTheModeAndTheOption)
{
    PrintCommandRecord record;
    // Mode and option start away from their reset values, so a reset can be told from values that
    // were never touched.
    record.PrintMode() = 2;
    record.PrintOption() = 1;
    bool disabled = false, enabledAgain = false;
    RunOnFirstPage(
        record,
        [&](CPropertySheet&, HWND page)
        {
            Click(page, IDC_PRINTOP_KIND_1);
            // The click must do all of this at once: disable both controls, move the mode to its
            // first button and clear the option.
            disabled = !Enabled(page, IDC_PRINTOP_MODE_2) && !Enabled(page, IDC_PRINTOP_OPTION) &&
                       Checked(page, IDC_PRINTOP_MODE_0) && !Checked(page, IDC_PRINTOP_OPTION);
            // Going back to the first kind shows whether the page remembered the old settings: the
            // controls come back enabled, but the option stays clear.
            Click(page, IDC_PRINTOP_KIND_0);
            enabledAgain = Enabled(page, IDC_PRINTOP_MODE_2) && Enabled(page, IDC_PRINTOP_OPTION) &&
                           !Checked(page, IDC_PRINTOP_OPTION);
        },
        IDOK);
    EXPECT_TRUE(disabled);
    EXPECT_TRUE(enabledAgain);
    EXPECT_EQ(record.PrintKind(), 0u);
    // The record came in with mode 2 and option 1, so zeros here mean OK wrote the reset values
    // although the kind ended where it began.
    EXPECT_EQ(record.PrintMode(), 0u);
    EXPECT_EQ(record.PrintOption(), 0u);
}

// ---- the script command

class ScriptCommandPageTest : public CommandGeneralPagesTest
{
protected:
    // The base runs first because the script store is built on the process and the hub handle of
    // the fixture. A failed ASSERT here makes gtest skip the test body, so no test runs without
    // the script library loaded.
    void SetUp() override
    {
        CommandGeneralPagesTest::SetUp();
        m_scripts = std::make_unique<InstalledScriptStore>(*s_process, m_hub.Handle());
        ASSERT_TRUE(m_scripts->Loaded());
    }
    // Undone in reverse order: the store goes while the process and the hub it was built on are
    // still there.
    void TearDown() override
    {
        m_scripts.reset();
        CommandGeneralPagesTest::TearDown();
    }
    // Made anew for each test, so scripts stored by one test are not known to the next.
    std::unique_ptr<InstalledScriptStore> m_scripts;
    // The page is one in the Seva build and the older ones.
    static constexpr const char* kScriptCommandBuilds[] = {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"};
};

// In each build a new command shows 1; OK takes a script the script manager keeps and refuses others with
// their message (stop icon), the focus in the number; the name is written at OK.
TEST_F(ScriptCommandPageTest, EachBuildTakesOnlyTheNumberOfAKnownScript)
{
    // Number 5 is the one script this test stores, which makes 1 and 7 valid numbers without a
    // script.
    m_scripts->Store(5, "Five", "A = 5;");
    CString range;
    // The message text is a format; filled with the bounds 1 and 32000 it must equal the box's
    // text exactly.
    range.Format(MessageTextOf(TXT_MSG_OBJLIST_SCRIPT_NUMBER_RANGE).c_str(), 1, 32000);
    CString missing1, missing7;
    // The missing-script message names the number, so each refused number needs its own expected
    // text.
    missing1.Format(MessageTextOf(TXT_MSG_PROJECT_SCRIPT_MISSING).c_str(), 1);
    missing7.Format(MessageTextOf(TXT_MSG_PROJECT_SCRIPT_MISSING).c_str(), 7);
    const struct
    {
        const char* typed; // null: as opened
        // The record's number after the sheet. Refused rows expect 0, which the new record had
        // before, although the page showed 1.
        int stored;
        // An empty message marks a row that must pass. "0", "" and "32001" fail on the range,
        // while 1 and 7 lie within it and fail because no such script is kept.
        std::string message;
    } cases[] = {{nullptr, 0, std::string(missing1)}, {"0", 0, std::string(range)},
                 {"", 0, std::string(range)},         {"32001", 0, std::string(range)},
                 {"7", 0, std::string(missing7)},     {"5", 5, ""}};
    for (const char* library : kScriptCommandBuilds)
    {
        UseSeriesLibrary(library);
        for (const auto& c : cases)
        {
            ScriptCommandRecord record;
            std::string opened, title, focused, limits;
            // The boxes add up over all rows and both builds, so each row compares with the count
            // from before its own sheet.
            const size_t boxes = m_boxes.Count();
            const int result = RunOnFirstPage(
                record,
                [&](CPropertySheet& sheet, HWND page)
                {
                    // Both limits are read from the live edits and joined as name/number, giving
                    // "20/5".
                    limits = std::to_string(
                                 ::SendDlgItemMessageA(page, IDC_SCRIPTOP_NAME, EM_GETLIMITTEXT, 0, 0)) +
                             "/" +
                             std::to_string(
                                 ::SendDlgItemMessageA(page, IDC_SCRIPTOP_NUMBER, EM_GETLIMITTEXT, 0, 0));
                    opened = ControlText(page, IDC_SCRIPTOP_NUMBER);
                    title = Title(sheet);
                    DialogDriver::SetControlText(page, IDC_SCRIPTOP_NAME, "Run");
                    // A null row leaves the 1 the page opened with, so pressing OK at once on a
                    // new command is refused for the missing script 1.
                    if (c.typed != nullptr)
                        DialogDriver::SetControlText(page, IDC_SCRIPTOP_NUMBER, c.typed);
                    ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
                    // Read straight after OK, while a refused sheet is still open. For an accepted
                    // row the value is not checked.
                    focused = std::to_string(::GetDlgCtrlID(::GetFocus()));
                },
                IDCANCEL);
            const std::string at = std::string(library) + ": " + (c.typed != nullptr ? c.typed : "<opened>");
            EXPECT_EQ(opened, "1") << at;
            EXPECT_EQ(limits, "20/5") << "the name takes 20 characters, the number 5";
            EXPECT_EQ(title, UiTextOf(177) + UiTextOf(TXT_UI_SCRIPT_COMMAND_TITLE)) << at;
            EXPECT_EQ(record.m_ScriptNumber, c.stored) << at;
            if (c.message.empty())
            {
                EXPECT_EQ(result, IDOK) << at;
                EXPECT_EQ(m_boxes.Count(), boxes) << at;
                EXPECT_EQ(std::string(record.m_KindName), "Run") << at;
            }
            else
            {
                // OK left the sheet open, so it was the closing Cancel that gave the result.
                EXPECT_EQ(result, IDCANCEL) << at;
                // ASSERT stops here if no box came up, because Last() below would otherwise
                // describe the box of an earlier row.
                ASSERT_EQ(m_boxes.Count(), boxes + 1) << at;
                EXPECT_EQ(m_boxes.Last().text, c.message) << at;
                EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONSTOP)) << at;
                EXPECT_EQ(focused, std::to_string(IDC_SCRIPTOP_NUMBER)) << at;
                EXPECT_EQ(std::string(record.m_KindName), "ScriptCommand") << at << ": the name waits for OK";
            }
        }
    }
}

// In each build typing shows the script of the number at once; the browser starts on the typed number and its
// choice is stored; a double click edits the typed script with bit 9 and shows it without storing.
TEST_F(ScriptCommandPageTest, EachBuildShowsTheScriptsOfTypedBrowsedAndEditedNumbers)
{
    // Scripts 3 and 4 exist and 9 does not: 3 is opened, 9 typed and 4 chosen in the browser.
    m_scripts->Store(3, "Three", "C = 3;");
    m_scripts->Store(4, "Four", "D = 4;");
    for (const char* library : kScriptCommandBuilds)
    {
        UseSeriesLibrary(library);
        // The store serves both builds. Without this the second pass would still hold the first
        // one's browser start and edit, and the size checks of 1 would fail.
        m_scripts->ClearRecords();
        ScriptCommandRecord record;
        record.m_ScriptNumber = 3;
        std::string shownName, shownText, unknownName, chosenName, editedText, stepped;
        bool taken = false;
        // The number the played browser hands back when the page opens it.
        m_scripts->m_browserChoice = 4;
        RunOnFirstPage(
            record,
            [&](CPropertySheet& sheet, HWND page)
            {
                shownName = ControlText(page, IDC_SCRIPTOP_SCRIPT_NAME);
                shownText = ControlText(page, IDC_SCRIPTOP_TEXT);
                DialogDriver::SetControlText(page, IDC_SCRIPTOP_NUMBER, "9");
                // Joined with a bar, so the expected "|" means that both the name and the text
                // went empty for the unknown number 9.
                unknownName =
                    ControlText(page, IDC_SCRIPTOP_SCRIPT_NAME) + "|" + ControlText(page, IDC_SCRIPTOP_TEXT);
                // The browser must receive the typed 9, not the stored 3. Its answer 4 then
                // appears in the number edit, together with that script's name.
                Click(page, IDC_SCRIPTOP_CHOOSE);
                chosenName = ControlText(page, IDC_SCRIPTOP_NUMBER) + ":" +
                             ControlText(page, IDC_SCRIPTOP_SCRIPT_NAME);
                // Set before the double click, since the played editor answers with these. The
                // text differs from the stored "D = 4;", so the page can show it only by taking
                // the editor's result.
                m_scripts->m_editorName = "Four";
                m_scripts->m_editorText = "D = 44;";
                // the sheet's loop offers the message to the active page
                MSG click = {};
                click.hwnd = ::GetDlgItem(page, IDC_SCRIPTOP_TEXT);
                click.message = WM_LBUTTONDBLCLK;
                click.wParam = MK_LBUTTON;
                // Client coordinates near the upper left corner of the script text.
                click.lParam = MAKELPARAM(4, 4);
                // TRUE means the message was used up and would not be dispatched to the edit as
                // well.
                taken = sheet.PreTranslateMessage(&click) != FALSE;
                editedText = ControlText(page, IDC_SCRIPTOP_TEXT);
                // The step starts at the upper limit and -1 counts up, so a page without a bound
                // would show 32001.
                DialogDriver::SetControlText(page, IDC_SCRIPTOP_NUMBER, "32000");
                Step(page, IDC_SCRIPTOP_NUMBER_SPIN, -1);
                stepped = ControlText(page, IDC_SCRIPTOP_NUMBER);
                // The stepped 32000 names no stored script and OK would refuse it, so a known
                // number is typed again before the sheet closes.
                DialogDriver::SetControlText(page, IDC_SCRIPTOP_NUMBER, "4");
            },
            IDOK);
        EXPECT_EQ(shownName, "Three");
        EXPECT_EQ(shownText, "C = 3;");
        EXPECT_EQ(unknownName, "|");
        // ASSERT, because the next line reads the first entry.
        ASSERT_EQ(m_scripts->m_browserStarts.size(), 1u) << library;
        EXPECT_EQ(m_scripts->m_browserStarts[0], 9u) << "the browser starts on the typed number";
        EXPECT_EQ(chosenName, "4:Four");
        ASSERT_EQ(m_scripts->m_editFlags.size(), 1u);
        // Masked, so the check holds whatever other flags the page sends along.
        EXPECT_EQ(m_scripts->m_editFlags[0] & SCRIPT_STATE_EDIT_9,
                  static_cast<uint32_t>(SCRIPT_STATE_EDIT_9));
        EXPECT_EQ(m_scripts->m_editModes[0], static_cast<int32_t>(SCRIPT_EDIT_CHANGE));
        EXPECT_TRUE(taken);
        EXPECT_EQ(editedText, "D = 44;");
        EXPECT_EQ(stepped, "32000") << "the spin stays within 1 to 32000";
        EXPECT_EQ(record.m_ScriptNumber, 4);
    }
}

// ---- the timer

// What Apply refuses, with its message and the field it leaves the focus in, and what it takes.
TEST_F(CommandGeneralPagesTest, EachBuildsTimerPageChecksTheNumberAndTheTime)
{
    // Each row types a number and a time in one of the two forms. The edges sit at 0 to 31 for the
    // number and 1 to 65535 seconds for the time.
    const struct
    {
        const char* number;
        // Chooses the form: false fills the minutes and seconds edits, true clicks the seconds
        // form and fills its single edit, leaving minutes null.
        bool secondsOnly;
        // Separators are accepted: "1,00" counts as 100 minutes, which is 6000 seconds. "1x" is
        // refused.
        const char* minutes;
        const char* seconds;
        int message; // 0: passes
        // The edit at fault. 1092 minutes are 65520 seconds and leave room for 15 more, so with 16
        // the seconds are blamed; 1093 minutes are 65580 and too many on their own, so the minutes
        // are. A time of 0:0 also goes to the minutes.
        int focus;
        // The time in seconds as the record must hold it: 1092 * 60 + 15 = 65535, the largest a
        // 16-bit field can take. Refused rows leave it 0 and do not use it.
        uint16_t time;
    } cases[] = {
        {"", false, "0", "5", TXT_MSG_TIMER_NUMBER_RANGE, IDC_TIMER_NUMBER, 0},
        {"32", false, "0", "5", TXT_MSG_TIMER_NUMBER_RANGE, IDC_TIMER_NUMBER, 0},
        {"31", false, "1092", "15", 0, 0, 65535},
        {"0", false, "1092", "16", TXT_MSG_TIMER_TIME_RANGE, IDC_TIMER_SECONDS, 0},
        {"0", false, "0", "0", TXT_MSG_TIMER_TIME_RANGE, IDC_TIMER_MINUTES, 0},
        {"0", false, "0", "65535", 0, 0, 65535},
        {"0", false, "0", "65536", TXT_MSG_TIMER_TIME_RANGE, IDC_TIMER_SECONDS, 0},
        {"0", false, "1093", "0", TXT_MSG_TIMER_TIME_RANGE, IDC_TIMER_MINUTES, 0},
        {"0", false, "1,00", "0", 0, 0, 6000},
        {"0", false, "1x", "0", TXT_MSG_TIMER_TIME_RANGE, IDC_TIMER_MINUTES, 0},
        {"0", true, nullptr, "0", TXT_MSG_TIMER_TIME_RANGE, IDC_TIMER_SECONDS_ONLY, 0},
        {"0", true, nullptr, "65535", 0, 0, 65535},
        {"0", true, nullptr, "65536", TXT_MSG_TIMER_TIME_RANGE, IDC_TIMER_SECONDS_ONLY, 0},
    };
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
        for (const auto& c : cases)
        {
            UseSeriesLibrary(library);
            TimerRecord record;
            std::string focused, shownNumber, title, limits;
            const size_t boxes = m_boxes.Count();
            const int result = RunOnFirstPage(
                record,
                [&](CPropertySheet& sheet, HWND page)
                {
                    title = Title(sheet);
                    shownNumber = ControlText(page, IDC_TIMER_NUMBER);
                    // The order fixes the expected string "21 2 4 5 5 ": name, number, minutes,
                    // seconds and the single seconds edit.
                    for (int edit : {IDC_TIMER_NAME, IDC_TIMER_NUMBER, IDC_TIMER_MINUTES, IDC_TIMER_SECONDS,
                                     IDC_TIMER_SECONDS_ONLY})
                        limits += std::to_string(::SendDlgItemMessageA(page, edit, EM_GETLIMITTEXT, 0, 0)) + " ";
                    DialogDriver::SetControlText(page, IDC_TIMER_NUMBER, c.number);
                    if (c.secondsOnly)
                    {
                        // The page writes the form to the record at this click, not at OK, so
                        // refused rows change it too.
                        Click(page, IDC_TIMER_FORM_SECONDS);
                        DialogDriver::SetControlText(page, IDC_TIMER_SECONDS_ONLY, c.seconds);
                    }
                    else
                    {
                        DialogDriver::SetControlText(page, IDC_TIMER_MINUTES, c.minutes);
                        DialogDriver::SetControlText(page, IDC_TIMER_SECONDS, c.seconds);
                    }
                    ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
                    focused = std::to_string(::GetDlgCtrlID(::GetFocus()));
                },
                IDCANCEL);
            // minutes is null in the seconds form, and a null pointer must not be added to a
            // string, hence the dash.
            const std::string at = std::string(library) + " " + c.number + " " + (c.minutes != nullptr ? c.minutes : "-") + " " + c.seconds;
            EXPECT_EQ(shownNumber, "-1") << "a new timer has no number yet";
            EXPECT_EQ(limits, "21 2 4 5 5 ");
            EXPECT_EQ(title, UiTextOf(177) + UiTextOf(TXT_UI_KIND_TEXT_TIMER));
            EXPECT_EQ(record.m_TimeForm, c.secondsOnly ? 1u : 0u) << at << ": the form is the record's at its click";
            if (c.message == 0)
            {
                EXPECT_EQ(result, IDOK) << at;
                EXPECT_EQ(m_boxes.Count(), boxes) << at;
                EXPECT_EQ(record.m_TimerValue, c.time) << at;
                // Cast to a signed 16-bit value, so that it compares with the int from atoi.
                EXPECT_EQ(static_cast<int16_t>(record.m_TimerNumber), std::atoi(c.number)) << at;
            }
            else
            {
                EXPECT_EQ(result, IDCANCEL) << at;
                ASSERT_EQ(m_boxes.Count(), boxes + 1) << at;
                EXPECT_EQ(m_boxes.Last().text, MessageTextOf(static_cast<UINT>(c.message))) << at;
                EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONSTOP)) << at;
                EXPECT_EQ(focused, std::to_string(c.focus)) << at;
                // 1 is the time of a fresh record, since the test sets none.
                EXPECT_EQ(record.m_TimerValue, 1u) << at << ": nothing is written";
            }
        }
}

// An older timer's address edit types in upper case where its text names no tag, the address it opens
// with and a browsed one alike; the Seva build's keeps the case typed.
TEST_F(CommandGeneralPagesTest, AnOlderTimersAddressTypesInUpperCaseWithoutATagBesideItsEnabledCaption)
{
    // 700 is the number a registered address receives; the same number in the record below refers
    // to the text held in m_stored.
    KeepStoredAddresses(700);
    m_devices.SetScript(
        [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // The name comes in lParam and the answer goes out through the pointer in wParam.
            // "Tank" is the one tag that exists.
            if (message == WM_DM_TAG_NAME_EXISTS)
            {
                *reinterpret_cast<int32_t*>(wParam) = *reinterpret_cast<CString*>(lParam) == "Tank" ? 1 : 0;
                return 1;
            }
            // The browser's choice is in lower case and names no tag, so the edit must switch to
            // upper case even when it opened with a tag or empty.
            if (message == WM_DM_SHOW_ADDRESS_HELP)
            {
                reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText = "d7";
                return 1;
            }
            // All other device messages get the fixture's usual answers, so the stored address can
            // still be read.
            return AnswerStoredAddresses(message, wParam, lParam);
        });
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
        for (const char* opened : {"d5", "Tank", ""})
        {
            UseSeriesLibrary(library);
            // An entry is the address usage, a colon and the text; 6 is the usage the timer asks
            // with. The record reaches this text through its address 700.
            m_stored = {std::string("6:") + opened};
            TimerRecord record;
            record.m_TimerNumber = 1;
            // For the empty row both the flag and the address stay 0, so that timer opens without
            // a device address.
            record.m_ValueFlag = *opened != '\0' ? 1 : 0;
            record.m_ValueAddress = *opened != '\0' ? 700 : 0;
            bool upperAtOpening = false;
            bool upperAfterBrowse = false;
            bool captionEnabled = false;
            RunOnFirstPage(
                record,
                [&](CPropertySheet&, HWND page)
                {
                    auto upper = [page] {
                        // Reads the style of the live edit at each call, because the page can
                        // change it while it is open.
                        return (::GetWindowLongA(::GetDlgItem(page, IDC_TIMER_ADDRESS), GWL_STYLE) & ES_UPPERCASE) != 0;
                    };
                    upperAtOpening = upper();
                    // The empty row opens without a device address, so the address choice is made
                    // before the browse button is pressed.
                    Click(page, IDC_TIMER_FROM_ADDRESS);
                    Click(page, IDC_TIMER_ADDRESS_BROWSE);
                    upperAfterBrowse = upper();
                    captionEnabled = ::IsWindowEnabled(::GetDlgItem(page, IDC_TIMER_SECONDS_ONLY_CAPTION)) != FALSE;
                },
                IDCANCEL);
            const bool older = std::string(library) != "Seva\\SevaDlg.dll";
            const std::string at = std::string(library) + " opened with '" + opened + "'";
            // "Tank" is a tag and keeps its case, and the empty row has no address to judge, which
            // leaves "d5" in an older build.
            EXPECT_EQ(upperAtOpening, older && std::string(opened) == "d5") << at;
            // True for all three openings of an older build, since the browsed "d7" replaces the
            // text in each.
            EXPECT_EQ(upperAfterBrowse, older) << at;
            EXPECT_EQ(captionEnabled, older) << at << ": the seconds caption beside its disabled edit";
        }
}

// A stored time opens in its form; a device address disables the time, is checked and registered at
// Apply, and keeps the stored time; the seconds spins step one second within 0 to 65535.
TEST_F(CommandGeneralPagesTest, TheTimerTakesItsTimeFromADeviceAddressOrSteppedSeconds)
{
    KeepStoredAddresses(700);
    TimerRecord record;
    record.m_TimerNumber = 3;
    // 125 seconds open as 2 minutes and 5 seconds, because 2 * 60 + 5 = 125.
    record.m_TimerValue = 125;
    std::string minutes, seconds, up, down, atTop;
    bool timeDisabled = false, addressEnabled = false;
    const int result = RunOnFirstPage(
        record,
        [&](CPropertySheet&, HWND page)
        {
            minutes = ControlText(page, IDC_TIMER_MINUTES);
            seconds = ControlText(page, IDC_TIMER_SECONDS);
            // One step up gives 6, and the two steps down that follow give 4, so each notification
            // moves the time by exactly one second.
            Step(page, IDC_TIMER_SECONDS_SPIN, -1);
            up = ControlText(page, IDC_TIMER_SECONDS);
            Step(page, IDC_TIMER_SECONDS_SPIN, 1);
            Step(page, IDC_TIMER_SECONDS_SPIN, 1);
            down = ControlText(page, IDC_TIMER_SECONDS);
            DialogDriver::SetControlText(page, IDC_TIMER_SECONDS, "65535");
            // A step up from the largest time must leave 65535 standing.
            Step(page, IDC_TIMER_SECONDS_SPIN, -1);
            atTop = ControlText(page, IDC_TIMER_SECONDS);
            // Choosing the address closes the time edits and opens the address edit, where the
            // address can then be typed.
            Click(page, IDC_TIMER_FROM_ADDRESS);
            timeDisabled = !Enabled(page, IDC_TIMER_MINUTES) && !Enabled(page, IDC_TIMER_SECONDS);
            addressEnabled = Enabled(page, IDC_TIMER_ADDRESS) && Enabled(page, IDC_TIMER_ADDRESS_BROWSE);
            DialogDriver::SetControlText(page, IDC_TIMER_ADDRESS, "D200");
        },
        IDOK);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(minutes, "2");
    EXPECT_EQ(seconds, "5");
    EXPECT_EQ(up, "6");
    EXPECT_EQ(down, "4");
    EXPECT_EQ(atTop, "65535");
    EXPECT_TRUE(timeDisabled);
    EXPECT_TRUE(addressEnabled);
    EXPECT_EQ(record.m_ValueFlag, 1u);
    // The edits held other values by then, with 65535 in the seconds, so 125 shows that OK did not
    // read them while the address is in use.
    EXPECT_EQ(record.m_TimerValue, 125u) << "the address keeps the stored time";
    ASSERT_EQ(m_stored.size(), 1u);
    EXPECT_EQ(m_stored[0], "6:D200");
    EXPECT_EQ(record.m_ValueAddress, 700u);
    EXPECT_EQ(record.m_TimerNumber, 3u);
}

// The address help offers the typed text with the time's usage and writes the chosen address back;
// a refused address keeps the sheet open on the page with the address's message.
TEST_F(CommandGeneralPagesTest, TheTimersAddressIsCheckedBeforeItIsStored)
{
    KeepStoredAddresses(700);
    std::vector<std::string> offered;
    m_devices.SetScript(
        [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // Only the address help is played here; the check at OK gets the fixture's usual
            // answers.
            if (message != WM_DM_SHOW_ADDRESS_HELP)
                return AnswerStoredAddresses(message, wParam, lParam);
            // The request works both ways: it brings the usage and the typed text, and the text
            // left in it is what the page takes over.
            auto* request = reinterpret_cast<AddressTextRequest*>(lParam);
            offered.push_back(std::to_string(request->m_Usage) + ":" + static_cast<LPCSTR>(request->m_AddressText));
            // The help's own choice is one that the later check refuses, so a browsed address must
            // pass the same check as a typed one.
            request->m_AddressText = "BAD";
            return 1;
        });
    TimerRecord record;
    record.m_TimerNumber = 1;
    // The flag opens the page with the device address already chosen, so the edit can be filled
    // without a click.
    record.m_ValueFlag = 1;
    std::string focused, chosen;
    const int result = RunOnFirstPage(
        record,
        [&](CPropertySheet& sheet, HWND page)
        {
            DialogDriver::SetControlText(page, IDC_TIMER_ADDRESS, "D5");
            Click(page, IDC_TIMER_ADDRESS_BROWSE);
            chosen = ControlText(page, IDC_TIMER_ADDRESS);
            ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
            focused = std::to_string(::GetDlgCtrlID(::GetFocus()));
        },
        IDCANCEL);
    EXPECT_EQ(offered, (std::vector<std::string>{"6:D5"}));
    EXPECT_EQ(chosen, "BAD");
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ADDRESS_INVALID));
    EXPECT_EQ(focused, std::to_string(IDC_TIMER_ADDRESS));
    // A refused address must not be registered, or the device manager would keep an entry that no
    // record uses.
    EXPECT_TRUE(m_stored.empty());
}

// In a project of controller-native tags the address is checked with the tag-name mode switched on
// and off around the check, and registered only at OK; Cancel keeps the time but not the form, which
// reached the record at its click.
TEST_F(CommandGeneralPagesTest, ATagProjectRegistersTheTimersAddressAtOkOnly)
{
    KeepStoredAddresses(800);
    // Plays the project manager and answers just the settings request. It is a local of the test,
    // so it outlives both sheets that may ask it.
    RecordingWindow projects(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_GET_PROJECT_SETTINGS)
                return 0;
            reinterpret_cast<ProjectSettings*>(lParam)->m_TagProtocolKind = 2;
            return 1;
        });
    // Registered before the first sheet opens, so the page finds this window when it asks for the
    // project's settings.
    RegisterSlot(SLOT_PROJECT_MANAGER, projects.Handle());
    TimerRecord record;
    record.m_TimerNumber = 2;
    record.m_ValueFlag = 1;
    // Starts at 9, so the check for 0 fails if the callback ends before it reads the count.
    size_t storedAtApply = 9;
    const int result = RunOnFirstPage(
        record,
        [&](CPropertySheet& sheet, HWND page)
        {
            DialogDriver::SetControlText(page, IDC_TIMER_ADDRESS, "Tank.Level");
            // Calls the page's Apply directly: the address is checked while the sheet stays open,
            // which separates the check from the registration at OK.
            ASSERT_TRUE(sheet.GetActivePage()->OnApply());
            storedAtApply = m_stored.size();
        },
        IDOK);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(storedAtApply, 0u);
    // A single entry, so the check in Apply and the closing OK together registered the address
    // once.
    EXPECT_EQ(m_stored, (std::vector<std::string>{"6:Tank.Level"}));
    EXPECT_EQ(record.m_ValueAddress, 800u);
    // Collects the on and off switches in the order they were sent, 1 for on and 0 for off.
    std::vector<LPARAM> modes;
    for (const auto& received : m_devices.Received())
        if (received.message == WM_DM_TAG_ADDRESS_MODE && received.wParam == 0)
            modes.push_back(received.lParam);
    // One check needs at least an on and an off; ASSERT also protects the reads of the first and
    // last entry.
    ASSERT_GE(modes.size(), 2u);
    EXPECT_EQ(modes[0], 1);
    EXPECT_EQ(modes.back(), 0) << "the mode is off after every check";

    // A second timer in the same project, left by Cancel, shows which change reaches the record
    // before OK.
    TimerRecord cancelled;
    cancelled.m_TimerValue = 90;
    RunOnFirstPage(
        cancelled,
        [&](CPropertySheet&, HWND page)
        {
            Click(page, IDC_TIMER_FORM_SECONDS);
            DialogDriver::SetControlText(page, IDC_TIMER_SECONDS_ONLY, "30");
        },
        IDCANCEL);
    EXPECT_EQ(cancelled.m_TimeForm, 1u);
    // The typed 30 is dropped with Cancel, so the record ends with the new form but its old time.
    EXPECT_EQ(cancelled.m_TimerValue, 90u);
}

// ---- the word write command

// The word write command's sheet holds this page on template 169 with the word command's steps: the
// stored operation opens, a constant outside its type is refused, and OK writes the operation and the
// addresses.
TEST_F(CommandGeneralPagesTest, TheWordWritePageRunsTheWordCommandsSettings)
{
    KeepStoredAddresses(900);
    // 65536 is one more than an unsigned 16-bit word can hold, and 65535 is the largest that fits.
    for (const char* constant : {"65536", "65535"})
    {
        // Emptied for each constant, so that the sizes below count the registrations of this pass
        // alone.
        m_stored.clear();
        WordCommandRecord record;
        std::string title;
        bool noteShown = true;
        const size_t boxes = m_boxes.Count();
        const int result = RunOnFirstPage(
            record,
            [&](CPropertySheet& sheet, HWND page)
            {
                title = Title(sheet);
                noteShown = Shown(page, IDC_WORDCMD_NOTE);
                DialogDriver::SetControlText(page, IDC_WORDCMD_VALUE, constant);
                DialogDriver::SetControlText(page, IDC_WORDCMD_DESTINATION, "D10");
                DialogDriver::SetControlText(page, IDC_WORDCMD_NAME, "Write");
                ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
            },
            IDCANCEL);
        EXPECT_EQ(title, UiTextOf(177) + UiTextOf(TXT_UI_KIND_TEXT_WORD_COMMAND));
        EXPECT_FALSE(noteShown);
        if (std::string(constant) == "65536")
        {
            EXPECT_EQ(result, IDCANCEL);
            ASSERT_EQ(m_boxes.Count(), boxes + 1);
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_WORD_CONSTANT_INVALID));
            // The destination D10 was typed as well, but a refused constant keeps it from being
            // registered.
            EXPECT_TRUE(m_stored.empty());
        }
        else
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(record.FirstValue(), 65535.0);
            EXPECT_EQ(std::string(record.m_KindName), "Write");
            ASSERT_EQ(m_stored.size(), 1u);
            // The word command's destination is registered with usage 2, where the timer's address
            // has 6.
            EXPECT_EQ(m_stored[0], "2:D10");
            EXPECT_EQ(record.m_TargetAddress, 900u);
            // The extra button was not pressed, so the command stays in the simple view it opened
            // with.
            EXPECT_EQ(static_cast<int>(record.m_CommentFlag), 0);
        }
    }
}

// Hiding the extended settings after the extra button was pressed asks at OK: Cancel keeps the sheet
// open, OK resets the counts and the extension addresses and stores the simple view.
TEST_F(CommandGeneralPagesTest, HidingTheWordWritesExtendedSettingsAsksBeforeResettingThem)
{
    KeepStoredAddresses(900);
    for (int answer : {IDCANCEL, IDOK})
    {
        WordCommandRecord record;
        // In spite of its name this flag selects the extended view: 1 opens it, and 0 is stored
        // when the simple view is confirmed.
        record.m_CommentFlag = 1;
        // A count other than 1, so that the reset to 1 can be seen.
        record.m_Kind0RepeatCount = 5;
        // The answer has to be waiting before OK is pressed, since the question comes up inside
        // that call.
        m_boxes.Queue(answer);
        const size_t boxes = m_boxes.Count();
        std::string caption, openedCaption;
        bool countShown = false;
        const int result = RunOnFirstPage(
            record,
            [&](CPropertySheet& sheet, HWND page)
            {
                openedCaption = DialogDriver::WindowText(::GetDlgItem(sheet.GetSafeHwnd(), kExtraButton));
                countShown = Shown(page, IDC_WORDCMD_COUNT2);
                // A valid destination, so that an empty address is not what keeps the sheet open.
                DialogDriver::SetControlText(page, IDC_WORDCMD_DESTINATION, "D10");
                ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, kExtraButton, 0);
                ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
                // Read after the question was answered. It is checked only for Cancel, where the
                // sheet is still there.
                caption = DialogDriver::WindowText(::GetDlgItem(sheet.GetSafeHwnd(), 100));
            },
            IDCANCEL);
        EXPECT_EQ(openedCaption, UiTextOf(TXT_UI_SHOW_SIMPLE_VIEW)) << "the record's extension flag opens extended";
        EXPECT_TRUE(countShown);
        // Exactly one box: the view is switched without a question, and OK asks once.
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << answer;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE)) << answer;
        if (answer == IDCANCEL)
        {
            EXPECT_EQ(result, IDCANCEL);
            // Cancel does not bring the extended view back: the button still offers it, while the
            // record keeps its flag of 1.
            EXPECT_EQ(caption, UiTextOf(TXT_UI_SHOW_DETAIL_VIEW));
            EXPECT_EQ(static_cast<int>(record.m_CommentFlag), 1) << "nothing is written";
        }
        else
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(static_cast<int>(record.m_CommentFlag), 0);
            EXPECT_EQ(record.m_Kind0RepeatCount, 1u);
            EXPECT_EQ(record.m_FirstExtraAddressFlag, 0);
            EXPECT_EQ(record.m_SecondExtraAddressFlag, 0);
        }
    }
}
// In a project that names controller data by tag, the Seva build's word pages ask the device manager
// to read each checked address as the project's tag kind, and the word write command switches the
// tag-name mode on around its checks; an older build passes the usage and the text alone.
TEST_F(CommandGeneralPagesTest, EachBuildsWordPagesCheckTheirAddressesInItsOwnAddressMode)
{
    // Set before either build opens a page, because the project's kind decides how the addresses
    // are checked.
    UseTagNameProject();
    struct Build
    {
        const char* library;
        // The text kind expected in each check request: 2 for the Seva build and 0 for the older
        // one, which leaves it unset.
        int32_t textKind;
        bool tagModeSwitched;
    };
    for (const Build& build : {Build{"Seva\\SevaDlg.dll", 2, true}, Build{"Lobi\\LobiDlg.dll", 0, false}})
    {
        UseSeriesLibrary(build.library);
        // Collects the kinds from the command's sheet and then from the button's sheet, in that
        // order.
        std::vector<int32_t> kinds;
        bool tagModeSwitched = false;
        m_devices.SetScript(
            [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_DM_VALIDATE_ADDRESS)
                    kinds.push_back(reinterpret_cast<AddressTextRequest*>(lParam)->m_TextKind);
                // Switching on or off both count; the test asks only whether the mode was used at
                // all.
                if (message == WM_DM_TAG_ADDRESS_MODE)
                    tagModeSwitched = true;
                // The tag search writes a number other than 0 as its result, and together with the
                // return value 1 the address passes as found.
                if (message == WM_DM_FIND_TAG)
                    *reinterpret_cast<uint32_t*>(lParam) = 1;
                return message == WM_DM_VALIDATE_ADDRESS || message == WM_DM_FIND_TAG ? 1 : 0;
            });
        WordCommandRecord command;
        EXPECT_EQ(RunOnFirstPage(
                      command,
                      [&](CPropertySheet& sheet, HWND page)
                      {
                          DialogDriver::SetControlText(page, IDC_WORDCMD_DESTINATION, "D10");
                          if (std::string(build.library).find("Lobi") == 0)
                              WindowPicture::Save(sheet.GetSafeHwnd(), "older-word-write-command-general");
                      },
                      IDOK),
                  IDOK)
            << build.library;
        // Checked before the word button's sheet runs, so the messages of that page cannot affect
        // it.
        EXPECT_EQ(tagModeSwitched, build.tagModeSwitched) << build.library;
        // Marks where the command's checks end, so the button's own checks can be told apart
        // below.
        const size_t commandChecks = kinds.size();
        WordButtonRecord button;
        EXPECT_EQ(RunOnFirstPage(
                      button, [](CPropertySheet&, HWND page)
                      { DialogDriver::SetControlText(page, IDC_WORD_DESTINATION, "D20"); },
                      IDOK),
                  IDOK)
            << build.library;
        // Without these two the loop below would pass on an empty list, or with one of the two
        // pages never checking its address.
        ASSERT_GT(commandChecks, 0u) << build.library;
        ASSERT_GT(kinds.size(), commandChecks) << build.library;
        for (int32_t kind : kinds)
            EXPECT_EQ(kind, build.textKind) << build.library;
    }
}

} // namespace
