// The print (code 125) and script (code 127) operation dialogs of the installed "Seva\SevaDlg.dll",
// run through its dispatcher on their templates of "Seva\LexiroEn.dll", beside the installed script
// manager; the dialog loader is a double that plays the script browser (73) and the script editor (74)
// for the script manager, as the engineer would.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaCommandDialogIds.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "InstalledScriptStore.h"
#include "Module.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/Scripts/ScriptEditRecord.h"
#include "Records/Scripts/ScriptItemList.h"
#include "ScreenDialogsFixture.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "UiText.h"

namespace
{
// Gives the expected text by number from the text resources, so a test holds no literal wording.
// The std::string return makes a copy, which is needed because the local CString ends with the
// function.
std::string UiOf(int number)
{
    CString text;
    FetchUiText(static_cast<UINT>(number), text);
    return static_cast<LPCSTR>(text);
}

// The text comes back as stored, with its placeholders still in it. Tests whose message names a
// number pass it through CString::Format before comparing.
std::string MessageOf(int number)
{
    CString text;
    FetchMessageText(static_cast<UINT>(number), text);
    return static_cast<LPCSTR>(text);
}

// Compares with BST_CHECKED exactly, so an indeterminate button counts as not checked, and so does
// a missing control, for which the call returns 0.
bool IsChecked(HWND dialog, int control)
{
    return ::SendDlgItemMessageA(dialog, control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// A click as the user makes it, handled before the call returns.
void ClickNow(HWND dialog, int control)
{
    ::SendMessageA(::GetDlgItem(dialog, control), BM_CLICK, 0, 0);
}

// The script action of the Seva build and of an older one, which share their rules.
const char* const kBuilds[] = {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"};

// Each test queues an action first and then runs the dialog, since Run returns only once the
// dialog is closed. The action therefore copies what it sees into locals captured by reference,
// and the checks follow after Run, when the controls no longer exist.
class PrintAndScriptOperationsTest : public ScreenDialogsFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because LoadScriptManager builds on the process and on the
        // hub's window.
        ScreenDialogsFixture::SetUp();
        LoadScriptManager();
        // Only the help request is taken here. Every other message goes on to the fixture's
        // AnswerHub, so the dialogs and the script manager still get their usual answers.
        m_hub.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_HUB_SHOW_HELP)
                {
                    // Stored by value, because the structure behind lParam belongs to the sender
                    // and need not outlive this message.
                    m_help.push_back(*reinterpret_cast<const HELPINFO*>(lParam));
                    return 1;
                }
                return AnswerHub(message, wParam, lParam);
            });
    }
    void TearDown() override
    {
        // The script manager goes before the base tear-down, in the reverse order of SetUp, as it
        // was built on the process and the hub window the base looks after.
        m_scripts.reset();
        ScreenDialogsFixture::TearDown();
    }

    // A fresh script manager, without scripts.
    void LoadScriptManager()
    {
        // Without this reset, make_unique would build the new manager while the old one still
        // existed, and the assignment would destroy the old one only afterwards. Dropping it first
        // keeps the two from overlapping.
        m_scripts.reset();
        m_scripts = std::make_unique<InstalledScriptStore>(*s_process, m_hub.Handle());
        ASSERT_TRUE(m_scripts->Loaded());
        ASSERT_NE(GetSlotWindow(SLOT_SCRIPT_MANAGER), nullptr);
    }

    // A script the script manager keeps from now on, made as the engineer makes one in its editor.
    void StoreScript(int number, const char* name, const char* text) { m_scripts->Store(number, name, text); }

    // Sends the notification an up-down control gives its parent before it moves. No real arrow is
    // pressed, so whatever then stands in the number field was written by the dialog's own
    // handler. The structure may live on the stack because SendMessage returns only after the
    // dialog has handled it.
    static void Step(HWND dialog, int spin, int delta)
    {
        NMUPDOWN step = {};
        step.hdr.hwndFrom = ::GetDlgItem(dialog, spin);
        step.hdr.idFrom = static_cast<UINT_PTR>(spin);
        step.hdr.code = UDN_DELTAPOS;
        // A positive delta lowers the number and a negative one raises it: in the spin test, 7
        // with 1 gives 6, and 5 with -1 also gives 6.
        step.iDelta = delta;
        ::SendMessageA(dialog, WM_NOTIFY, static_cast<WPARAM>(spin), reinterpret_cast<LPARAM>(&step));
    }

    std::unique_ptr<InstalledScriptStore> m_scripts;
    // Help requests in the order they arrived. GoogleTest makes a new fixture object for each
    // test, so the list starts empty.
    std::vector<HELPINFO> m_help;
};

// ---- the print operation

// What opens for each stored kind, mode and option, and what OK then stores with a new name.
TEST_F(PrintAndScriptOperationsTest, ThePrintOperationOpensWithItsSettingsAndOkStoresTheNameAndTheOption)
{
    const struct
    {
        // The values stored in the record before the dialog opens; the next row of fields holds
        // what its controls must then show.
        uint32_t kind, mode, option;
        // The third case expects the second mode and the option still checked although both are
        // disabled. Opening a record of the second kind resets nothing; only a click on that kind
        // does, as the next test shows.
        bool kind1, mode2, optionShown, secondEnabled;
    } cases[] = {
        {0, 0, 0, false, false, false, true},
        {0, 2, 1, false, true, true, true},
        {1, 2, 1, true, true, true, false},
        {0, 5, 0, false, false, false, true}, // a mode outside the two shows the first
        {7, 0, 1, false, false, true, true},  // a kind outside the two counts as the first
    };
    for (const auto& c : cases)
    {
        PrintCommandRecord record;
        record.PrintKind() = c.kind;
        record.PrintMode() = c.mode;
        record.PrintOption() = c.option;
        bool kind1 = false, kind0 = false, mode2 = false, mode0 = false, option = false, modeEnabled = false,
             optionEnabled = false;
        std::string title, note, name;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                kind0 = IsChecked(window, IDC_PRINTOP_KIND_0);
                kind1 = IsChecked(window, IDC_PRINTOP_KIND_1);
                mode0 = IsChecked(window, IDC_PRINTOP_MODE_0);
                mode2 = IsChecked(window, IDC_PRINTOP_MODE_2);
                option = IsChecked(window, IDC_PRINTOP_OPTION);
                modeEnabled = IsEnabled(window, IDC_PRINTOP_MODE_2);
                optionEnabled = IsEnabled(window, IDC_PRINTOP_OPTION);
                char text[128] = {};
                ::GetWindowTextA(window, text, sizeof text);
                title = text;
                note = Text(window, IDC_OPERATION_NOTE);
                name = Text(window, IDC_PRINTOP_NAME);
                // Typed only after the stored name has been read above, so one run covers both the
                // name shown on opening and the name OK stores.
                DialogDriver::SetControlText(window, IDC_PRINTOP_NAME, "Report run");
                Click(window, IDOK);
            });
        EXPECT_EQ(Run(DLG_PRINT_COMMAND_OPERATION, &record), IDOK);
        EXPECT_EQ(m_driver.Opened().back(), static_cast<UINT>(IDD_SEVA_PRINT_COMMAND_OPERATION));
        const std::string at = "kind " + std::to_string(c.kind) + " mode " + std::to_string(c.mode);
        EXPECT_EQ(kind1, c.kind1) << at;
        // The two kind buttons exclude each other, so exactly one is checked even for the stored
        // kind 7, which shows the first.
        EXPECT_EQ(kind0, !c.kind1) << at;
        EXPECT_EQ(mode2, c.mode2) << at;
        EXPECT_EQ(mode0, !c.mode2) << at;
        EXPECT_EQ(option, c.optionShown) << at;
        EXPECT_EQ(modeEnabled, c.secondEnabled) << at;
        EXPECT_EQ(optionEnabled, c.secondEnabled) << at;
        EXPECT_EQ(title, UiOf(TXT_UI_PRINT_OPERATION_TITLE));
        EXPECT_EQ(note, UiOf(TXT_UI_OPERATION_NOTE));
        EXPECT_EQ(name, "PrintCommand");
        EXPECT_EQ(std::string(record.m_KindName), "Report run");
        EXPECT_EQ(record.PrintKind(), c.kind) << at << ": the kind is written only by a click";
        // The mode 5 of the fourth case is still 5 after OK, although the dialog showed the first
        // mode. Showing a fallback does not correct the record.
        EXPECT_EQ(record.PrintMode(), c.mode) << at;
        EXPECT_EQ(record.PrintOption(), c.optionShown ? 1u : 0u) << at;
    }
}

// The second kind resets the mode and clears the option, both disabled; the first kind enables them
// again without giving them back.
TEST_F(PrintAndScriptOperationsTest, TheSecondPrintKindResetsTheModeAndTheOptionForGood)
{
    PrintCommandRecord record;
    record.PrintMode() = 2;
    record.PrintOption() = 1;
    bool disabledAfterKind1 = false, enabledAfterKind0 = false, mode0 = false, optionClear = false;
    // Starts at 9 so that the 0 expected below can only come from reading the record inside the
    // action.
    uint32_t modeAfterKind1 = 9;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            ClickNow(window, IDC_PRINTOP_KIND_1);
            // Read while the dialog is still open, so the 0 found here was written by the click
            // itself and not by OK. ClickNow is needed for this, as it returns only after the
            // click has been handled.
            modeAfterKind1 = record.PrintMode();
            disabledAfterKind1 =
                !IsEnabled(window, IDC_PRINTOP_MODE_2) && !IsEnabled(window, IDC_PRINTOP_OPTION);
            ClickNow(window, IDC_PRINTOP_KIND_0);
            enabledAfterKind0 =
                IsEnabled(window, IDC_PRINTOP_MODE_2) && IsEnabled(window, IDC_PRINTOP_OPTION);
            // Enabled again, the controls show the first mode and no option, not the 2 and 1 the
            // record came with: the click on the second kind had already overwritten them.
            mode0 = IsChecked(window, IDC_PRINTOP_MODE_0) && !IsChecked(window, IDC_PRINTOP_MODE_2);
            optionClear = !IsChecked(window, IDC_PRINTOP_OPTION);
            Click(window, IDOK);
        });
    EXPECT_EQ(Run(DLG_PRINT_COMMAND_OPERATION, &record), IDOK);
    EXPECT_EQ(modeAfterKind1, 0u);
    EXPECT_TRUE(disabledAfterKind1);
    EXPECT_TRUE(enabledAfterKind0);
    EXPECT_TRUE(mode0);
    EXPECT_TRUE(optionClear);
    EXPECT_EQ(record.PrintKind(), 0u);
    EXPECT_EQ(record.PrintMode(), 0u);
    EXPECT_EQ(record.PrintOption(), 0u);
}

// Cancel keeps the name and the option; Help shows the dialog's help for the button.
TEST_F(PrintAndScriptOperationsTest, CancelKeepsThePrintOperationsNameAndOptionAndHelpNamesTheDialogsContext)
{
    PrintCommandRecord record;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            DialogDriver::SetControlText(window, IDC_PRINTOP_NAME, "Other");
            // A new record has the option at 0, so this click checks it. The 0 expected after
            // Cancel shows that the option, unlike the kind, waits for OK.
            ClickNow(window, IDC_PRINTOP_OPTION);
            ClickNow(window, IDC_OPERATION_HELP);
            Click(window, IDCANCEL);
        });
    EXPECT_EQ(Run(DLG_PRINT_COMMAND_OPERATION, &record), IDCANCEL);
    EXPECT_EQ(std::string(record.m_KindName), "PrintCommand");
    EXPECT_EQ(record.PrintOption(), 0u);
    ASSERT_EQ(m_help.size(), 1u);
    // 28 is the size of HELPINFO in a 32-bit process: five fields of 4 bytes and a POINT of 8.
    // With 64-bit handles and pointer-sized fields the structure would be larger.
    EXPECT_EQ(m_help[0].cbSize, 28u);
    EXPECT_EQ(m_help[0].iContextType, HELPINFO_WINDOW);
    EXPECT_EQ(m_help[0].iCtrlId, IDC_OPERATION_HELP);
    EXPECT_EQ(m_help[0].dwContextId, 204676u);
}

// ---- the script operation

// A new operation shows script 1 where the script manager keeps one; OK stores it, or refuses with
// message 298 when there is none.
TEST_F(PrintAndScriptOperationsTest, ANewScriptOperationOffersScriptOneAndStoresItOnlyWhenItExists)
{
    // The round with the script has to come first: the reload at the end of the loop body leaves
    // the store empty, which is what the second round needs.
    for (bool scriptOneExists : {true, false})
    {
        if (scriptOneExists)
            StoreScript(1, "Start", "X = 1;");
        ScriptCommandRecord record;
        std::string number, name, text;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                number = Text(window, IDC_SCRIPTOP_NUMBER);
                name = Text(window, IDC_SCRIPTOP_SCRIPT_NAME);
                text = Text(window, IDC_SCRIPTOP_TEXT);
                DialogDriver::SetControlText(window, IDC_SCRIPTOP_NAME, "Run start");
                Click(window, IDOK);
            });
        // Both counters run on across the rounds, so each round compares with the values taken
        // just before its own run.
        const size_t boxes = m_boxes.Count();
        const int refused = m_driver.Refused();
        const int result = Run(DLG_SCRIPT_COMMAND_OPERATION, &record);
        EXPECT_EQ(m_driver.Opened().back(), static_cast<UINT>(IDD_SEVA_SCRIPT_COMMAND_OPERATION));
        EXPECT_EQ(number, "1");
        EXPECT_EQ(std::string(record.m_KindName), "Run start")
            << "the name is taken before the number's check";
        if (scriptOneExists)
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(name, "Start");
            EXPECT_EQ(text, "X = 1;");
            EXPECT_EQ(record.m_ScriptNumber, 1);
            EXPECT_EQ(m_boxes.Count(), boxes);
        }
        else
        {
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_EQ(m_driver.Refused(), refused + 1);
            EXPECT_EQ(name, "");
            // The dialog showed "1", but the record keeps its initial 0: the proposed number
            // reaches it only through an accepted OK.
            EXPECT_EQ(record.m_ScriptNumber, 0);
            // An ASSERT, because the checks below read the last box, which would belong to another
            // run, or not exist, if none had been shown here.
            ASSERT_EQ(m_boxes.Count(), boxes + 1);
            CString expected;
            expected.Format(MessageOf(TXT_MSG_PROJECT_SCRIPT_MISSING).c_str(), 1);
            EXPECT_EQ(m_boxes.Last().text, std::string(expected));
            // No icon bits are set, so the message is a plain box without an icon.
            EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, 0u);
        }
        LoadScriptManager(); // none for the second round
    }
}

// OK with numbers outside 1 to 32000 (compared unsigned) shows message 299, an unknown one 298; a
// known one is stored. Both builds alike.
TEST_F(PrintAndScriptOperationsTest, OkTakesOnlyTheNumberOfAScriptTheScriptManagerKeeps)
{
    StoreScript(5, "Five", "A = 5;");
    // A script at the upper bound itself, so that 32000 is accepted while 32001, one further, gets
    // the range message.
    StoreScript(32000, "Last", "A = 0;");
    CString range;
    range.Format(MessageOf(TXT_MSG_OBJLIST_SCRIPT_NUMBER_RANGE).c_str(), 1, 32000);
    CString missing;
    // Filled with 7, the one case below that lies within the range but has no script.
    missing.Format(MessageOf(TXT_MSG_PROJECT_SCRIPT_MISSING).c_str(), 7);
    const struct
    {
        const char* typed;
        int stored;
        // An empty message marks a case that OK accepts. The empty input is refused with the range
        // message, just as "0" is.
        std::string message;
    } cases[] = {{"0", 0, std::string(range)},
                 {"", 0, std::string(range)},
                 {"32001", 0, std::string(range)},
                 {"99999", 0, std::string(range)},
                 {"7", 0, std::string(missing)},
                 {"5", 5, ""},
                 {"32000", 32000, ""}};
    for (const char* library : kBuilds)
        for (const auto& c : cases)
        {
            ScriptCommandRecord record;
            bool focused = false;
            m_driver.Queue(
                [&](CDialog& dialog)
                {
                    HWND window = dialog.GetSafeHwnd();
                    DialogDriver::SetControlText(window, IDC_SCRIPTOP_NUMBER, c.typed);
                    ::SendMessageA(window, WM_COMMAND, IDOK, 0);
                    // The OK above was sent, not posted, so its check is over by now and the focus
                    // can be read at once. A refusal must leave it in the number field, ready for
                    // correction.
                    focused = ::GetFocus() == ::GetDlgItem(window, IDC_SCRIPTOP_NUMBER);
                    // A refused OK leaves the dialog open, so the action has to close it; an
                    // accepted one has already ended it.
                    if (!c.message.empty())
                        Click(window, IDCANCEL);
                });
            const size_t boxes = m_boxes.Count();
            const int result = RunInSeries(library, DLG_SCRIPT_COMMAND_OPERATION, &record);
            // For the refused cases the expected 0 is simply the new record's value, which shows
            // that a rejected number is never written.
            EXPECT_EQ(record.m_ScriptNumber, c.stored) << library << " " << c.typed;
            if (c.message.empty())
            {
                EXPECT_EQ(result, IDOK) << c.typed;
                EXPECT_EQ(m_boxes.Count(), boxes) << c.typed;
            }
            else
            {
                EXPECT_EQ(result, IDCANCEL) << c.typed;
                ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.typed;
                EXPECT_EQ(m_boxes.Last().text, c.message) << c.typed;
                EXPECT_TRUE(focused) << c.typed;
            }
        }
}

// Typing shows the script of the number or nothing; the spin stays within 1 to 32000 and suppresses
// its own move.
TEST_F(PrintAndScriptOperationsTest, TypingAndTheSpinShowTheScriptOfTheNumberWithinItsRange)
{
    StoreScript(6, "Six", "B = 6;");
    ScriptCommandRecord record;
    record.m_ScriptNumber = 6;
    std::vector<std::string> numbers;
    std::string nameAt6, nameAt9, textAt9;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            nameAt6 = Text(window, IDC_SCRIPTOP_SCRIPT_NAME);
            // Script 9 does not exist, so the name and text of script 6 must disappear rather than
            // stay beside a number they do not belong to.
            DialogDriver::SetControlText(window, IDC_SCRIPTOP_NUMBER, "9");
            nameAt9 = Text(window, IDC_SCRIPTOP_SCRIPT_NAME);
            textAt9 = Text(window, IDC_SCRIPTOP_TEXT);
            const struct
            {
                const char* from;
                int delta;
            } steps[] = {{"1", 1}, {"5", -1}, {"32000", -1}, {"7", 1}, {"-3", 1}};
            // The steps in turn: 1 cannot go lower, 5 rises to 6, 32000 cannot go higher and 7
            // falls to 6. The -3 ends at 32000 and not at 1, because a negative number taken as
            // unsigned lies far above the range.
            for (const auto& s : steps)
            {
                DialogDriver::SetControlText(window, IDC_SCRIPTOP_NUMBER, s.from);
                Step(window, IDC_SCRIPTOP_NUMBER_SPIN, s.delta);
                numbers.push_back(Text(window, IDC_SCRIPTOP_NUMBER));
            }
            Click(window, IDCANCEL);
        });
    EXPECT_EQ(Run(DLG_SCRIPT_COMMAND_OPERATION, &record), IDCANCEL);
    EXPECT_EQ(nameAt6, "Six");
    EXPECT_EQ(nameAt9, "");
    EXPECT_EQ(textAt9, "");
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "6", "32000", "6", "32000"}));
    // Neither typing nor the spin writes the record; the number it came with is still there after
    // Cancel.
    EXPECT_EQ(record.m_ScriptNumber, 6);
}

// The browser starts on the typed number; a choice (5068) goes into the record at once, a browser
// closed with changes only (5069) changes nothing. Both builds alike.
TEST_F(PrintAndScriptOperationsTest, TheBrowserStartsOnTheTypedNumberAndItsChoiceIsStoredAtOnce)
{
    StoreScript(3, "Three", "C = 3;");
    StoreScript(8, "Eight", "C = 8;");
    for (const char* library : kBuilds)
        for (LRESULT answer : {SCRIPT_BROWSER_CHOSEN, SCRIPT_BROWSER_CHANGED})
        {
            ScriptCommandRecord record;
            record.m_ScriptNumber = 3;
            // The choice is 8 in both rounds, so only the browser's answer code can make the
            // difference between them.
            m_scripts->m_browserChoice = 8;
            m_scripts->m_browserAnswer = answer;
            // Emptied for each run, so that the comparison with a single start at 4 sees this
            // run's browser only.
            m_scripts->m_browserStarts.clear();
            std::string number, name;
            m_driver.Queue(
                [&](CDialog& dialog)
                {
                    HWND window = dialog.GetSafeHwnd();
                    // Differs from the record's 3, so the browser's start at 4 can only come from
                    // the field. No script 4 exists, which does not keep the browser from opening.
                    DialogDriver::SetControlText(window, IDC_SCRIPTOP_NUMBER, "4");
                    ClickNow(window, IDC_SCRIPTOP_CHOOSE);
                    number = Text(window, IDC_SCRIPTOP_NUMBER);
                    name = Text(window, IDC_SCRIPTOP_SCRIPT_NAME);
                    // The dialog is cancelled in both rounds, so the 8 in the record after a
                    // choice cannot have come from OK.
                    Click(window, IDCANCEL);
                });
            EXPECT_EQ(RunInSeries(library, DLG_SCRIPT_COMMAND_OPERATION, &record), IDCANCEL) << library;
            EXPECT_EQ(m_scripts->m_browserStarts, (std::vector<uint32_t>{4})) << library;
            if (answer == SCRIPT_BROWSER_CHOSEN)
            {
                EXPECT_EQ(number, "8") << library;
                EXPECT_EQ(name, "Eight") << library;
                EXPECT_EQ(record.m_ScriptNumber, 8) << library;
            }
            else
            {
                EXPECT_EQ(number, "4") << library;
                EXPECT_EQ(record.m_ScriptNumber, 3) << library;
            }
        }
}

// A double click on the text edits the typed script (135) or makes a new one (134), flag word 512;
// the dialog then shows it, and only OK stores its number.
TEST_F(PrintAndScriptOperationsTest, ADoubleClickOnTheTextEditsOrMakesTheTypedScript)
{
    StoreScript(2, "Two", "D = 2;");
    m_scripts->m_editorName = "Edited";
    m_scripts->m_editorText = "E = 1;";
    // the known script, the click handed to the dialog as its loop hands it: shown, not stored
    ScriptCommandRecord record;
    std::string name, text;
    BOOL taken = FALSE;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            DialogDriver::SetControlText(window, IDC_SCRIPTOP_NUMBER, "2");
            // Built by hand and given straight to PreTranslateMessage, so that its return value
            // can be checked; the dialog's own loop would keep that to itself.
            MSG click = {};
            click.hwnd = ::GetDlgItem(window, IDC_SCRIPTOP_TEXT);
            click.message = WM_LBUTTONDBLCLK;
            click.wParam = MK_LBUTTON;
            click.lParam = MAKELPARAM(5, 5);
            taken = dialog.PreTranslateMessage(&click);
            name = Text(window, IDC_SCRIPTOP_SCRIPT_NAME);
            text = Text(window, IDC_SCRIPTOP_TEXT);
            Click(window, IDCANCEL);
        });
    EXPECT_EQ(Run(DLG_SCRIPT_COMMAND_OPERATION, &record), IDCANCEL);
    EXPECT_TRUE(taken);
    // An ASSERT, since the checks below index the first entry of lists that would be empty if no
    // editor had opened.
    ASSERT_EQ(m_scripts->m_editModes.size(), 1u);
    EXPECT_EQ(m_scripts->m_editModes[0], static_cast<int32_t>(SCRIPT_EDIT_CHANGE));
    EXPECT_EQ(m_scripts->m_editFlags[0], 512u);
    EXPECT_EQ(m_scripts->m_editedNumbers[0], 2u);
    EXPECT_EQ(name, "Edited");
    EXPECT_EQ(text, "E = 1;");
    EXPECT_EQ(record.m_ScriptNumber, 0);

    // a new number, a real double click through the dialog's loop, then OK: made, then stored
    m_scripts->m_editModes.clear();
    // The three lists describe the same edits by index and are emptied together, so that entry 0
    // is again the next edit in each.
    m_scripts->m_editFlags.clear();
    m_scripts->m_editedNumbers.clear();
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            // No script 12 exists yet, which is what makes the double click open the editor for a
            // new script instead of a change.
            DialogDriver::SetControlText(window, IDC_SCRIPTOP_NUMBER, "12");
            // The double click is posted to this control, not sent: a sent message goes straight
            // to the window procedure and would pass by the dialog's PreTranslateMessage.
            HWND edit = ::GetDlgItem(window, IDC_SCRIPTOP_TEXT);
            ::PostMessageA(edit, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
            // OK has to be handled after the double click. Until the editor has made script 12,
            // the number is unknown and OK would be refused with message 298.
            Click(window, IDOK);
        });
    // The same record is used again; it still holds 0 from the cancelled run, so the 12 below
    // comes from this OK.
    EXPECT_EQ(Run(DLG_SCRIPT_COMMAND_OPERATION, &record), IDOK);
    ASSERT_EQ(m_scripts->m_editModes.size(), 1u);
    EXPECT_EQ(m_scripts->m_editModes[0], static_cast<int32_t>(SCRIPT_EDIT_NEW));
    EXPECT_EQ(m_scripts->m_editFlags[0], 512u);
    EXPECT_EQ(m_scripts->m_editedNumbers[0], 12u);
    EXPECT_EQ(record.m_ScriptNumber, 12);
    DataBlockRecord made;
    // The number goes in as the key and the script manager fills in the rest, which proves that
    // the new script is in its store and not just shown in the dialog.
    made.m_ScriptNumber = 12;
    EXPECT_EQ(SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_GET_SCRIPT, 0, reinterpret_cast<LPARAM>(&made)), 1);
    EXPECT_EQ(std::string(made.m_Name), "Edited");
}
} // namespace
