// The project script sheet (code 141), the colour palette (code 14), the drive and folder dialog (code
// 61) and the script format options (code 78) of the installed "Seva\SevaDlg.dll", run through its
// dispatcher on their templates of "Seva\LexiroEn.dll". The sheet runs beside the installed script
// manager (its browser and editor played by the dialog loader) and a trigger-condition library double
// that records what it is asked; the palette beside the installed project database.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "CString.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "InstallationFolder.h"
#include "InstalledScriptStore.h"
#include "Module.h"
#include "Records/Project/DriveFolderRecord.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "Records/Scripts/ScriptEditorSettings.h"
#include "Records/Values/TextItemRecord.h"
#include "ScreenDialogsFixture.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// Returns the text as a std::string, so tests can append to it and EXPECT_EQ compares contents,
// not pointers. Expected captions are built from the text numbers, so no wording is fixed in the
// tests.
std::string UiOf(int number)
{
    CString text;
    FetchUiText(static_cast<UINT>(number), text);
    return static_cast<LPCSTR>(text);
}

// Works as UiOf does, but for message texts. Some of these are format strings: the script tests
// pass the result through CString::Format to put in the limits or the script number before
// comparing.
std::string MessageOf(int number)
{
    CString text;
    FetchMessageText(static_cast<UINT>(number), text);
    return static_cast<LPCSTR>(text);
}

// Gives the control id as text, ready to compare with std::to_string of an IDC constant. GetFocus
// sees only the calling thread's windows, so this must run on the dialog's thread; with no focus
// there the id is 0 and the result "0".
std::string FocusedId()
{
    return std::to_string(::GetDlgCtrlID(::GetFocus()));
}

// Plays one click on a spin by sending the parent the notification the spin itself would send. A
// negative delta counts up and a positive one down: with "5" in the tab size field, -1 gives "6".
void Step(HWND window, int spin, int delta)
{
    // Zeroing leaves iPos at 0, so the expected results hold only if the dialog counts from the
    // text in its edit field and not from the position in the notification.
    NMUPDOWN step = {};
    step.hdr.hwndFrom = ::GetDlgItem(window, spin);
    step.hdr.idFrom = static_cast<UINT_PTR>(spin);
    step.hdr.code = UDN_DELTAPOS;
    step.iDelta = delta;
    ::SendMessageA(window, WM_NOTIFY, static_cast<WPARAM>(spin), reinterpret_cast<LPARAM>(&step));
}

// ---- the project script sheet

class ProjectScriptSheetTest : public ScreenDialogsFixture
{
protected:
    // Puts the script store and the two answering windows in place before a sheet runs. The
    // lambdas capture this and read the members when a message arrives, so a test can change
    // m_accepts or m_tagProtocolKind after SetUp and still affect the next run.
    void SetUp() override
    {
        // The base comes first, since the store below is built on s_process and m_hub.
        ScreenDialogsFixture::SetUp();
        m_scripts = std::make_unique<InstalledScriptStore>(*s_process, m_hub.Handle());
        // A fatal failure here skips the test body, but TearDown still runs; its steps work too
        // when the slot was never registered.
        ASSERT_TRUE(m_scripts->Loaded());
        m_triggers.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // Only these two messages are read as carrying a trigger in wParam and a request
                // in lParam, so the casts must stay inside this branch.
                if (message == WM_TRIG_CHECK_CONDITION || message == WM_TRIG_STORE_CONDITION)
                {
                    auto* trigger = reinterpret_cast<TriggerConditionSetting*>(wParam);
                    auto* request = reinterpret_cast<FigureTextRecord*>(lParam);
                    // One entry per question, as message, kind and text: a check of kind 4 with
                    // the text M0 becomes "1025:4:M0", and the commit that follows it "1026:4:M0".
                    // The order of the entries is the order of the calls.
                    m_asked.push_back(std::to_string(message) + ":" + std::to_string(trigger->m_ConditionKind) + ":" +
                                      static_cast<LPCSTR>(request->m_FirstConditionText));
                    // Committing gives the condition the handle 77, which the tests then find
                    // through ConditionHandle(). A check must leave the trigger unchanged, so a
                    // handle of 77 shows that the commit took place.
                    if (message == WM_TRIG_STORE_CONDITION)
                        trigger->m_ConditionNumbers[0] = 77;
                    // Only the check can be refused, through m_accepts; a commit succeeds every
                    // time.
                    return message == WM_TRIG_CHECK_CONDITION ? m_accepts : 1;
                }
                // The reverse way, from handle to text: 77 is the only handle known here and reads
                // "M9". That differs from the texts the tests type, so a shown "M9" can only have
                // come from this answer.
                if (message == WM_TRIG_GET_TEXT && wParam == 77)
                {
                    *reinterpret_cast<CString*>(lParam) = "M9";
                    return 1;
                }
                // Zero stands for "not answered"; for an unknown handle the caller's string is
                // left as it was.
                return 0;
            });
        m_projectManager.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // Other questions to the project manager get 0, so the sheet sees a project
                // manager that knows nothing but the settings.
                if (message != WM_PM_GET_PROJECT_SETTINGS)
                    return 0;
                // Only this one field is filled; the rest of the settings stay as the caller
                // prepared them.
                reinterpret_cast<ProjectSettings*>(lParam)->m_TagProtocolKind = m_tagProtocolKind;
                return 1;
            });
        // The dispatcher's table belongs to s_process, not to this test object, which is why
        // TearDown has to take the entry out again.
        s_process->Table().RegisterSlot(SLOT_TRIGGER_CONDITIONS, m_triggers.Handle());
    }
    // Undoes SetUp in reverse. The slot is cleared while the window of m_triggers still exists, so
    // the table never keeps a handle to a destroyed window, and the store goes before the base
    // fixture it was built on.
    void TearDown() override
    {
        s_process->Table().RegisterSlot(SLOT_TRIGGER_CONDITIONS, nullptr);
        m_scripts.reset();
        ScreenDialogsFixture::TearDown();
    }

    // Runs the sheet on the entry: the action on each page in turn (General first), then OK, and
    // Cancel when OK left the sheet open. An older library given runs it under its code 72.
    int RunSheet(ProjectTriggerSetting& entry, const std::function<void(CPropertySheet&, HWND general)>& onGeneral,
                 const std::function<void(CPropertySheet&, HWND trigger)>& onTrigger, const char* olderLibrary = nullptr)
    {
        // The action is queued first and runs while the modal sheet is up. Capturing by reference
        // is sound because the run below ends before RunSheet returns.
        m_driver.QueueSheet(
            [&](CPropertySheet& sheet)
            {
                // The page has to be shown before GetActivePage can give its window to the
                // callback.
                DialogDriver::ShowPage(sheet, 0);
                if (onGeneral)
                    onGeneral(sheet, sheet.GetActivePage()->GetSafeHwnd());
                // Without an onTrigger callback the second page is not brought up here, and OK is
                // pressed from the General page.
                if (onTrigger)
                {
                    DialogDriver::ShowPage(sheet, 1);
                    onTrigger(sheet, sheet.GetActivePage()->GetSafeHwnd());
                }
                ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
                // Read between OK and Cancel, because a refused OK is expected to move the focus
                // to the field at fault and closing the sheet would lose it.
                m_focusAfterOk = FocusedId();
                // A refused OK leaves the modal sheet running, and without this Cancel the run
                // would not return. A result of IDCANCEL therefore tells the tests that OK was
                // refused.
                if (::IsWindow(sheet.GetSafeHwnd()))
                    DialogDriver::PressSheetButton(sheet, IDCANCEL);
            });
        // The library and the code change together: a given library is run under the older code,
        // otherwise the default one under the current code. The entry is passed the same way in
        // both.
        return olderLibrary != nullptr ? RunInSeries(olderLibrary, DLG_OLDER_PROJECT_SCRIPT_SETTING_PSHEET, &entry)
                                       : Run(DLG_PROJECT_SCRIPT_SETTING_PSHEET, &entry);
    }

    // Held by pointer so that it can be made after the base SetUp and released before the base
    // TearDown.
    std::unique_ptr<InstalledScriptStore> m_scripts;
    // Plays the trigger-condition library; its window handle is what the dispatcher's slot holds
    // during a test.
    RecordingWindow m_triggers;
    // The checks and commits asked so far, oldest first. Tests that run several sheets clear it
    // before each one, or the comparison would include the runs before.
    std::vector<std::string> m_asked;
    // The answer to a condition check: 1 passes it, 0 refuses it.
    LRESULT m_accepts = 1;
    // Handed out as the project's tag protocol kind. With 1 the current sheet commits a passed
    // condition, with 2 it only keeps the text; the older libraries commit with 2 as well.
    uint32_t m_tagProtocolKind = 1;
    // The id of the focused control as text, taken right after OK. It says something about the
    // sheet only when OK was refused.
    std::string m_focusAfterOk;
};

// A new entry shows 1 and its title; with the script off OK passes at once and the condition is reset,
// as the entry still has no script.
TEST_F(ProjectScriptSheetTest, ANewEntryWithTheScriptOffPassesAndResetsItsCondition)
{
    // The entry's switch is not set here, so the sheet opens with the script off.
    ProjectTriggerSetting entry;
    entry.m_EntryNumber = 3;
    // A kind and a handle are filled in beforehand, so that the zeros expected at the end prove a
    // reset and not just untouched defaults.
    entry.m_Condition.m_ConditionKind = 4;
    entry.m_Condition.m_ConditionNumbers[0] = 12;
    std::string number, title, caption;
    // Both start as true, the opposite of what is expected, so the test fails if a page's callback
    // did not run.
    bool numberEnabled = true, kindEnabled = true;
    const int result = RunSheet(
        entry,
        [&](CPropertySheet& sheet, HWND general)
        {
            number = DialogDriver::WindowText(::GetDlgItem(general, IDC_PSCRIPT_NUMBER));
            title = DialogDriver::WindowText(sheet.GetSafeHwnd());
            caption = DialogDriver::WindowText(::GetDlgItem(general, IDC_PSCRIPT_ENABLE));
            numberEnabled = ::IsWindowEnabled(::GetDlgItem(general, IDC_PSCRIPT_NUMBER)) != FALSE;
        },
        [&](CPropertySheet&, HWND trigger) { kindEnabled = ::IsWindowEnabled(::GetDlgItem(trigger, IDC_PTRIG_KIND)) != FALSE; });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(number, "1");
    EXPECT_EQ(title, UiOf(TXT_UI_PROJECT_SCRIPT_TITLE) + " 3");
    EXPECT_EQ(caption, UiOf(TXT_UI_PROJECT_SCRIPT_ENABLE) + " 3");
    EXPECT_FALSE(numberEnabled);
    EXPECT_FALSE(kindEnabled);
    // The "1" on the page is for display only: with the script off, OK does not write it into the
    // entry.
    EXPECT_EQ(entry.m_ScriptNumber, 0u);
    EXPECT_EQ(entry.m_Condition.m_ConditionKind, 0u);
    EXPECT_EQ(entry.m_Condition.ConditionHandle(), 0u);
    EXPECT_TRUE(m_asked.empty()) << "a condition without a script is not checked";
}

// With the script on, OK takes a known script only; then the library checks and commits the
// condition typed on the trigger page.
TEST_F(ProjectScriptSheetTest, OkChecksTheScriptThenTheConditionAndCommitsIt)
{
    // The three numbers typed below meet three rules: 40000 lies above the limit of 32000, 7 is in
    // range but not stored by this test, and 5 is stored here.
    m_scripts->Store(5, "Five", "A = 5;");
    CString range;
    // The expected text is the message resource with the limits filled in, so a change of the
    // limits in the dialog shows up as a different text.
    range.Format(MessageOf(TXT_MSG_OBJLIST_SCRIPT_NUMBER_RANGE).c_str(), 1, 32000);
    CString missing;
    missing.Format(MessageOf(TXT_MSG_PROJECT_SCRIPT_MISSING).c_str(), 7);
    // An empty message marks the case that must pass; the others name the text of the one box
    // expected.
    const struct
    {
        const char* typed;
        std::string message;
    } cases[] = {{"40000", std::string(range)}, {"7", std::string(missing)}, {"5", ""}};
    for (const auto& c : cases)
    {
        m_asked.clear();
        ProjectTriggerSetting entry;
        entry.m_Condition.m_ConditionKind = 4;
        // The count before the run lets the check below require exactly one new box, whatever
        // earlier cases left behind.
        const size_t boxes = m_boxes.Count();
        std::string shownName;
        const int result = RunSheet(
            entry,
            [&](CPropertySheet&, HWND general)
            {
                ::SendMessageA(::GetDlgItem(general, IDC_PSCRIPT_ENABLE), BM_CLICK, 0, 0);
                // The switch was clicked just before, because the number field is disabled while
                // the script is off.
                DialogDriver::SetControlText(general, IDC_PSCRIPT_NUMBER, c.typed);
                // Read straight after typing and before OK, so the name must follow the number
                // field by itself.
                shownName = DialogDriver::WindowText(::GetDlgItem(general, IDC_PSCRIPT_SCRIPT_NAME));
            },
            [&](CPropertySheet&, HWND trigger) { DialogDriver::SetControlText(trigger, IDC_PTRIG_CONDITION, "M0"); });
        // Checked for the refused cases too: Cancel does not take the switch back.
        EXPECT_EQ(entry.m_EnableFlag, 1u) << c.typed << ": the switch is the entry's at its click";
        if (c.message.empty())
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(shownName, "Five");
            EXPECT_EQ(entry.m_ScriptNumber, 5u);
            // The check must come before the commit, and both must carry the kind from the entry
            // and the text from the page.
            EXPECT_EQ(m_asked, (std::vector<std::string>{"1025:4:M0", "1026:4:M0"}));
            // 77 is the number the double writes on a commit, so this shows that the sheet handed
            // over the entry's condition or copied the result back to it.
            EXPECT_EQ(entry.m_Condition.ConditionHandle(), 77u);
            EXPECT_EQ(std::string(entry.m_Condition.m_Note), "M0");
        }
        else
        {
            EXPECT_EQ(result, IDCANCEL) << c.typed;
            // Fatal on purpose, as Last() below needs a box to read.
            ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.typed;
            EXPECT_EQ(m_boxes.Last().text, c.message) << c.typed;
            EXPECT_EQ(m_focusAfterOk, std::to_string(IDC_PSCRIPT_NUMBER)) << c.typed;
            // The trigger page was filled with a valid condition, so an empty list shows that its
            // check was not reached.
            EXPECT_TRUE(m_asked.empty()) << c.typed << ": the General page refused first";
            EXPECT_EQ(entry.m_ScriptNumber, 0u) << c.typed;
        }
    }
}

// Every older library runs the sheet under code 72 with its two pages, its title and no Apply button;
// OK checks the script, then the condition, and commits it, in a project that names controller data by
// tag too: the older libraries keep no tag names, so the trigger library holds the condition the
// project file stores.
TEST_F(ProjectScriptSheetTest, EveryOlderLibraryRunsTheSheetUnderCode72)
{
    m_scripts->Store(5, "Five", "A = 5;");
    // This value makes the current sheet keep a condition as text only; with it, the commits
    // expected below tell the older behaviour from the current one.
    m_tagProtocolKind = 2;
    for (const char* library : {"Lobi\\LobiDlg.dll", "Mivo\\MivoDlg.dll", "Brax\\BraxDlg.dll", "Cimo\\CimoDlg.dll",
                                "Tavo\\TavoDlg.dll"})
    {
        m_asked.clear();
        ProjectTriggerSetting entry;
        entry.m_EntryNumber = 2;
        entry.m_Condition.m_ConditionKind = 4;
        std::vector<std::string> pages;
        std::string title;
        // Starts as true so that a callback that did not run fails the check.
        bool apply = true;
        const int result = RunSheet(
            entry,
            [&](CPropertySheet& sheet, HWND general)
            {
                // The runtime class names show both which pages the library built and in which
                // order.
                for (int i = 0; i < sheet.GetPageCount(); ++i)
                    pages.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
                // The button counts as absent whether the control is missing or merely hidden.
                const HWND button = ::GetDlgItem(sheet.GetSafeHwnd(), 12321);
                apply = button != nullptr && ::IsWindowVisible(button);
                title = DialogDriver::WindowText(sheet.GetSafeHwnd());
                ::SendMessageA(::GetDlgItem(general, IDC_PSCRIPT_ENABLE), BM_CLICK, 0, 0);
                DialogDriver::SetControlText(general, IDC_PSCRIPT_NUMBER, "5");
            },
            [&](CPropertySheet&, HWND trigger) { DialogDriver::SetControlText(trigger, IDC_PTRIG_CONDITION, "M0"); },
            library);
        EXPECT_EQ(result, IDOK) << library;
        EXPECT_EQ(pages, (std::vector<std::string>{"CProjectScriptGeneralPPage", "CProjectScriptTriggerConditionPPage"}))
            << library;
        EXPECT_FALSE(apply) << library;
        EXPECT_EQ(title, UiOf(TXT_UI_PROJECT_SCRIPT_TITLE) + " 2") << library;
        EXPECT_EQ(entry.m_ScriptNumber, 5u) << library;
        // The same two questions as for the current sheet with protocol kind 1, although the kind
        // is 2 here.
        EXPECT_EQ(m_asked, (std::vector<std::string>{"1025:4:M0", "1026:4:M0"})) << library;
        EXPECT_EQ(entry.m_Condition.ConditionHandle(), 77u) << library;
    }
}

// The browser starts on the entry's stored script, not the typed one, and its choice is the entry's;
// a double click edits the typed script with bit 10 and leaves the entry's number alone.
TEST_F(ProjectScriptSheetTest, TheBrowserStartsOnTheStoredScriptAndTheEditorIsAskedWithBitTen)
{
    // Scripts 6 and 8 are stored, while 3, typed later, is not. Each number has one role: 6 is the
    // entry's, 3 the typed one and 8 the browser's choice.
    m_scripts->Store(6, "Six", "F = 6;");
    m_scripts->Store(8, "Eight", "H = 8;");
    ProjectTriggerSetting entry;
    entry.m_EnableFlag = 1;
    entry.m_ScriptNumber = 6;
    // Set before the run, since the browser is answered while the click on the choose button is
    // still being handled.
    m_scripts->m_browserChoice = 8;
    std::string chosen, edited;
    bool taken = false;
    uint32_t afterEdit = 0;
    RunSheet(entry,
             [&](CPropertySheet& sheet, HWND general)
             {
                 // Differs from the entry's 6, so the start number recorded by the store shows
                 // which of the two the browser was given.
                 DialogDriver::SetControlText(general, IDC_PSCRIPT_NUMBER, "3");
                 ::SendMessageA(::GetDlgItem(general, IDC_PSCRIPT_CHOOSE), BM_CLICK, 0, 0);
                 // Number and name are joined, so one comparison proves that both fields took the
                 // choice: "8:Eight".
                 chosen = DialogDriver::WindowText(::GetDlgItem(general, IDC_PSCRIPT_NUMBER)) + ":" +
                          DialogDriver::WindowText(::GetDlgItem(general, IDC_PSCRIPT_SCRIPT_NAME));
                 // The editor's answer is set before the double click that opens it. The name
                 // stays "Eight" and only the text changes, from "H = 8;" to "H = 88;".
                 m_scripts->m_editorName = "Eight";
                 m_scripts->m_editorText = "H = 88;";
                 // The message is built by hand and given to PreTranslateMessage, because a
                 // message sent with SendMessage bypasses that filter, and the sheet takes the
                 // double click there.
                 MSG click = {};
                 click.hwnd = ::GetDlgItem(general, IDC_PSCRIPT_TEXT);
                 click.message = WM_LBUTTONDBLCLK;
                 click.wParam = MK_LBUTTON;
                 taken = sheet.PreTranslateMessage(&click) != FALSE;
                 edited = DialogDriver::WindowText(::GetDlgItem(general, IDC_PSCRIPT_TEXT));
                 // Read before RunSheet presses OK, so an 8 here can come from the browser's
                 // choice but not from OK.
                 afterEdit = entry.m_ScriptNumber;
             },
             nullptr);
    // Fatal, because the next line reads the first element; the same holds for the edit flags
    // below.
    ASSERT_EQ(m_scripts->m_browserStarts.size(), 1u);
    EXPECT_EQ(m_scripts->m_browserStarts[0], 6u);
    EXPECT_EQ(chosen, "8:Eight");
    EXPECT_TRUE(taken);
    ASSERT_EQ(m_scripts->m_editFlags.size(), 1u);
    EXPECT_EQ(m_scripts->m_editFlags[0], static_cast<uint32_t>(SCRIPT_STATE_EDIT_10));
    EXPECT_EQ(m_scripts->m_editModes[0], static_cast<int32_t>(SCRIPT_EDIT_CHANGE));
    EXPECT_EQ(edited, "H = 88;");
    EXPECT_EQ(afterEdit, 8u) << "the choice is the entry's, the edit changes no number";
    EXPECT_EQ(entry.m_ScriptNumber, 8u);
}

// A refused condition keeps the sheet open with the focus in the condition; in a project of
// controller-native tags a passed one is kept as text and not committed.
TEST_F(ProjectScriptSheetTest, ARefusedConditionKeepsTheSheetAndTagProjectsKeepTheText)
{
    m_scripts->Store(2, "Two", "B = 2;");
    // The two rounds differ in two settings at once: a refusing library with protocol kind 1, then
    // an accepting one with kind 2.
    for (bool refused : {true, false})
    {
        m_asked.clear();
        m_accepts = refused ? 0 : 1;
        m_tagProtocolKind = refused ? 1 : 2;
        ProjectTriggerSetting entry;
        // The entry already has its switch on and a stored script, so the General page passes
        // without a callback and only the condition decides.
        entry.m_EnableFlag = 1;
        entry.m_ScriptNumber = 2;
        entry.m_Condition.m_ConditionKind = 5;
        const int result = RunSheet(
            entry, nullptr,
            [&](CPropertySheet&, HWND trigger) { DialogDriver::SetControlText(trigger, IDC_PTRIG_CONDITION, "Tag1"); });
        if (refused)
        {
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_EQ(m_focusAfterOk, std::to_string(IDC_PTRIG_CONDITION));
            // A single entry: after a refusal the commit is not asked.
            EXPECT_EQ(m_asked, (std::vector<std::string>{"1025:5:Tag1"}));
        }
        else
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(m_asked, (std::vector<std::string>{"1025:5:Tag1"})) << "checked, not committed";
            // Without a commit the condition's text lives on in the note, so the sheet must write
            // it there itself.
            EXPECT_EQ(std::string(entry.m_Condition.m_Note), "Tag1");
        }
    }
}

// The kinds offered and the interval: an empty or zero text shows 1, the spin stops at 1 and 3600; a
// stored condition's text comes from the library by its handle.
TEST_F(ProjectScriptSheetTest, TheTriggerPageOffersItsKindsAndKeepsTheIntervalInRange)
{
    ProjectTriggerSetting entry;
    entry.m_EnableFlag = 1;
    // With the switch on and no script chosen, the outcome of OK is not the subject: the result is
    // ignored and every check below is on what the trigger page showed.
    entry.m_ScriptNumber = 0;
    entry.m_Condition.m_ConditionKind = 4;
    // The only handle the double can turn into text; it must show as "M9" when the page opens.
    entry.m_Condition.m_ConditionNumbers[0] = 77;
    std::vector<std::string> kinds;
    std::string stored, interval, low, high, caption;
    // Both start opposite to what is expected once the interval kind is chosen.
    bool spinEnabled = false, browseShown = true;
    RunSheet(entry, nullptr,
             [&](CPropertySheet&, HWND trigger)
             {
                 stored = DialogDriver::WindowText(::GetDlgItem(trigger, IDC_PTRIG_CONDITION));
                 HWND combo = ::GetDlgItem(trigger, IDC_PTRIG_KIND);
                 for (int i = 0; i < ::SendMessageA(combo, CB_GETCOUNT, 0, 0); ++i)
                 {
                     // CB_GETLBTEXT takes no buffer size, so each kind's text has to fit in these
                     // 128 bytes with its terminator.
                     char text[128] = {};
                     ::SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
                     kinds.push_back(text);
                 }
                 ::SendMessageA(combo, CB_SETCURSEL, 3, 0);
                 ::SendMessageA(trigger, WM_COMMAND, MAKEWPARAM(IDC_PTRIG_KIND, CBN_SELCHANGE),
                                reinterpret_cast<LPARAM>(combo));
                 // CB_SETCURSEL raises no notification, so CBN_SELCHANGE was sent by hand to make
                 // the page react. The field still held "M9" at that moment; as this is no number,
                 // "1" must replace it.
                 interval = DialogDriver::WindowText(::GetDlgItem(trigger, IDC_PTRIG_CONDITION));
                 caption = DialogDriver::WindowText(::GetDlgItem(trigger, IDC_PTRIG_TEXT_CAPTION));
                 spinEnabled = ::IsWindowEnabled(::GetDlgItem(trigger, IDC_PTRIG_SPIN)) != FALSE;
                 browseShown = ::IsWindowVisible(::GetDlgItem(trigger, IDC_PTRIG_BROWSE)) != FALSE;
                 // A delta of 1 counts down; from 1 the text must stay at "1".
                 Step(trigger, IDC_PTRIG_SPIN, 1);
                 low = DialogDriver::WindowText(::GetDlgItem(trigger, IDC_PTRIG_CONDITION));
                 DialogDriver::SetControlText(trigger, IDC_PTRIG_CONDITION, "3600");
                 // A delta of -1 counts up; from 3600 the text must stay at "3600".
                 Step(trigger, IDC_PTRIG_SPIN, -1);
                 high = DialogDriver::WindowText(::GetDlgItem(trigger, IDC_PTRIG_CONDITION));
             });
    EXPECT_EQ(stored, "M9");
    // The order matters as well as the content, because the selection above picks the interval by
    // its index, 3.
    EXPECT_EQ(kinds, (std::vector<std::string>{UiOf(TXT_UI_TRIGGER_WHILE_ON), UiOf(TXT_UI_TRIGGER_WHILE_OFF),
                                               UiOf(TXT_UI_TRIGGER_1_NONE), UiOf(TXT_UI_TRIGGER_INTERVAL)}));
    EXPECT_EQ(interval, "1") << "a text that is no interval shows 1";
    EXPECT_EQ(caption, UiOf(TXT_UI_TRIGGER_INTERVAL_CAPTION));
    EXPECT_TRUE(spinEnabled);
    EXPECT_FALSE(browseShown);
    EXPECT_EQ(low, "1");
    EXPECT_EQ(high, "3600");
}

// ---- the colour palette

class ColourPaletteTest : public ScreenDialogsFixture
{
protected:
    // The hub slot holds the process's own hub window while Ambrel.dll is loaded, then gets the
    // test's double back. The check comes after the swap, so a failed load does not leave the
    // wrong hub registered.
    void SetUp() override
    {
        ScreenDialogsFixture::SetUp();
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        m_palette = AfxLoadLibrary(InstalledFile("PLUGINS\\Ambrel.dll").c_str());
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        ASSERT_NE(m_palette, nullptr);
    }
    // Also runs after a failed load, hence the null check. A library taken with AfxLoadLibrary has
    // to be given back with AfxFreeLibrary, and this happens before the base fixture is taken
    // down.
    void TearDown() override
    {
        if (m_palette != nullptr)
            AfxFreeLibrary(m_palette);
        ScreenDialogsFixture::TearDown();
    }
    // Measures the whole window with its frame, which is enough to compare folded and unfolded. If
    // the rectangle cannot be read, the height is 0.
    static int WindowHeight(HWND window)
    {
        RECT rect = {};
        ::GetWindowRect(window, &rect);
        return rect.bottom - rect.top;
    }
    // Stays null until SetUp has loaded the library, which TearDown relies on.
    HINSTANCE m_palette = nullptr;
};

// The first run opens folded; unfolded, the next run opens unfolded, and folding it again restores
// the first state. Cancel leaves the record as it was.
TEST_F(ColourPaletteTest, TheFoldCarriesOverToTheNextRun)
{
    StyledTextItemRecord record;
    // An arbitrary starting colour; finding it unchanged after both runs shows that cancelling
    // writes nothing.
    record.m_Colour = 0x123456;
    std::string firstCaption, secondCaption;
    int foldedHeight = 0, unfoldedHeight = 0, secondHeight = 0;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            firstCaption = Text(window, IDC_PALETTE_SIZE);
            // Measured before the click; the click is sent and not posted, so the window has its
            // new size when the next measurement is taken.
            foldedHeight = WindowHeight(window);
            ::SendMessageA(::GetDlgItem(window, IDC_PALETTE_SIZE), BM_CLICK, 0, 0);
            unfoldedHeight = WindowHeight(window);
            Click(window, IDCANCEL);
        });
    EXPECT_EQ(Run(DLG_COLOR_PALETTE, &record), IDCANCEL);
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            // Read before any click in this run, so it shows the state in which the dialog opened.
            secondCaption = Text(window, IDC_PALETTE_SIZE);
            secondHeight = WindowHeight(window);
            ::SendMessageA(::GetDlgItem(window, IDC_PALETTE_SIZE), BM_CLICK, 0, 0);
            // The click before this one folded the palette again, so the unfolded state is not
            // carried into later runs.
            Click(window, IDCANCEL);
        });
    EXPECT_EQ(Run(DLG_COLOR_PALETTE, &record), IDCANCEL);
    // The caption names what the button would do next: "expand" while folded, "collapse" while
    // unfolded.
    EXPECT_EQ(firstCaption, UiOf(TXT_UI_PALETTE_EXPAND));
    EXPECT_EQ(secondCaption, UiOf(TXT_UI_PALETTE_COLLAPSE));
    EXPECT_LT(foldedHeight, unfoldedHeight);
    EXPECT_EQ(secondHeight, unfoldedHeight);
    EXPECT_EQ(record.m_Colour, 0x123456u);
}

// A pick ends the dialog with the cell's colour and entry; the special cells show as the record
// offers them.
TEST_F(ColourPaletteTest, APickWritesTheColourAndItsEntry)
{
    // The colours are COLORREF values with red in the lowest byte, so 0x0000FF is pure red. The
    // default cell's 0xFF000000 has its top byte set, which no RGB() value has, so it cannot be
    // mistaken for black.
    const struct
    {
        int cell;
        // These go into m_OptionC and m_OptionD of the record and decide whether the face cell and
        // the white cell are visible. They are switched on one at a time, so mixed-up options
        // would show.
        uint8_t offerFace, offerWhite;
        uint32_t colour;
    } cases[] = {
        {IDC_PALETTE_FIRST_CELL + 9, 0, 0, 0x0000FF},
        {IDC_PALETTE_FIRST_CELL + 15, 0, 0, 0xFFFFFF},
        {IDC_PALETTE_DEFAULT_CELL, 0, 0, 0xFF000000},
        {IDC_PALETTE_FACE_CELL, 1, 0, 0xC8D0D4},
        {IDC_PALETTE_WHITE_CELL, 0, 1, 0xFEFEFE},
    };
    for (const auto& c : cases)
    {
        StyledTextItemRecord record;
        record.m_OptionC = c.offerFace;
        record.m_OptionD = c.offerWhite;
        bool faceShown = false, whiteShown = false;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                // Both cells are looked at in every case, so the ordinary picks also prove that
                // the special cells stay hidden when not offered.
                faceShown = ::IsWindowVisible(::GetDlgItem(window, IDC_PALETTE_FACE_CELL)) != FALSE;
                whiteShown = ::IsWindowVisible(::GetDlgItem(window, IDC_PALETTE_WHITE_CELL)) != FALSE;
                ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(c.cell, BN_CLICKED),
                               reinterpret_cast<LPARAM>(::GetDlgItem(window, c.cell)));
            });
        // The pick was posted and not sent, so the queued action had returned before the dialog
        // handled the click and ended.
        EXPECT_EQ(Run(DLG_COLOR_PALETTE, &record), IDOK) << c.cell;
        EXPECT_EQ(record.m_Colour, c.colour) << c.cell;
        // The colour is stored twice, in the record and in its text item, and the two must agree.
        EXPECT_EQ(record.m_TextItem.m_ColourValue, c.colour) << c.cell;
        EXPECT_FALSE(CString(record.m_TextItem.m_Text).IsEmpty()) << c.cell << ": the entry names the colour";
        EXPECT_EQ(faceShown, c.offerFace != 0) << c.cell;
        EXPECT_EQ(whiteShown, c.offerWhite != 0) << c.cell;
    }
}

// ---- the drive and folder dialog

class DriveFolderDialogTest : public ScreenDialogsFixture
{
protected:
    void SetUp() override
    {
        ScreenDialogsFixture::SetUp();
        // the folder names are checked by the program hub's rule (TheApp's TextChecksTest): letters and
        // digits only
        m_hub.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // Only the name check is replaced; every other question still gets the fixture's
                // usual hub answer.
                if (message != WM_HUB_VALIDATE_ALNUM)
                    return AnswerHub(message, wParam, lParam);
                const CString& text = *reinterpret_cast<const CString*>(wParam);
                // An empty text leaves this at 1, so the hub does not refuse it. The empty name
                // has to be caught by the dialog, which has a message of its own for it.
                int32_t valid = 1;
                // The cast matters: isalnum is undefined for negative values, and a byte such as
                // 0x82 is negative in a signed char. For "A_1" the underscore sets valid to 0.
                for (LPCSTR c = text; *c != '\0'; ++c)
                    if (!::isalnum(static_cast<unsigned char>(*c)))
                        valid = 0;
                *reinterpret_cast<int32_t*>(lParam) = valid;
                // The return value says only that the question was answered; the verdict itself
                // travels through lParam.
                return 1;
            });
    }
    // Returns the text of the selected drive item, or an empty string when nothing is selected.
    static std::string Selected(HWND window)
    {
        HWND combo = ::GetDlgItem(window, IDC_DRIVE_COMBO);
        char text[MAX_PATH] = {};
        const LRESULT item = ::SendMessageA(combo, CB_GETCURSEL, 0, 0);
        if (item != CB_ERR)
            ::SendMessageA(combo, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text));
        return text;
    }
};

// Folder names other than single-byte letters and digits are refused with their message; the first
// run preselects the usual drive, a later one the drive confirmed last.
TEST_F(DriveFolderDialogTest, OkTakesALetterAndDigitFolderAndTheNextRunStartsOnTheChosenDrive)
{
    // the item of the usual drive's letter
    const std::string usual = UiOf(TXT_UI_DEFAULT_DRIVE).substr(0, 1) + UiOf(TXT_UI_DRIVE_SUFFIX);
    // Each name fails in its own way: no characters, an underscore, a blank, and two bytes that
    // are not ASCII letters or digits. Only the empty one gets the separate message.
    const struct
    {
        const char* folder;
        int message;
    } refused[] = {{"", TXT_MSG_FOLDER_NAME_EMPTY}, {"A_1", TXT_MSG_FOLDER_NAME_INVALID},
                   {"A 1", TXT_MSG_FOLDER_NAME_INVALID}, {"\x82\xa0", TXT_MSG_FOLDER_NAME_INVALID}};
    DriveFolderRecord record;
    std::string first;
    std::vector<std::string> messages;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            first = Selected(window);
            // All refused names are tried in one run, which works only because a refused OK leaves
            // the dialog open.
            for (const auto& r : refused)
            {
                DialogDriver::SetControlText(window, IDC_DRIVE_FOLDER, r.folder);
                const size_t boxes = m_boxes.Count();
                ::SendMessageA(window, WM_COMMAND, IDOK, 0);
                // The placeholder keeps one entry per name, so a missing box shows up at its own
                // index and does not shift the later ones.
                messages.push_back(m_boxes.Count() == boxes + 1 ? m_boxes.Last().text : "<no box>");
            }
            DialogDriver::SetControlText(window, IDC_DRIVE_FOLDER, "Recipe01");
            Click(window, IDOK);
        });
    ASSERT_EQ(Run(DLG_DRIVE_FOLDER, &record), IDOK);
    EXPECT_EQ(first, usual);
    // Fatal, since the loop below uses the same index for messages and refused.
    ASSERT_EQ(messages.size(), 4u);
    for (size_t i = 0; i < messages.size(); ++i)
        EXPECT_EQ(messages[i], MessageOf(refused[i].message)) << refused[i].folder;
    EXPECT_EQ(std::string(record.m_DriveText), usual);
    EXPECT_EQ(std::string(record.m_FolderText), "Recipe01");

    // The record's drive is changed between the runs, so the selection of the second run tells
    // whether it comes from the record or is the usual drive again.
    record.m_DriveText = "Z:\\";
    std::string second;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            second = Selected(dialog.GetSafeHwnd());
            Click(dialog.GetSafeHwnd(), IDCANCEL);
        });
    EXPECT_EQ(Run(DLG_DRIVE_FOLDER, &record), IDCANCEL);
    EXPECT_EQ(second, "Z:\\") << "a confirmed run makes the next start on the record's drive";
}

// The user's default path is the first item and the project's folder name for written data fills the
// folder; once a run was confirmed, a record without a drive starts on the default path.
TEST_F(DriveFolderDialogTest, TheDefaultPathComesFirstAndTheProjectNamesTheFolder)
{
    m_core.SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // WM_CORE_GET_VALUE serves many values, so the value id has to match too; everything
            // else goes to the fixture's usual core.
            if (message != WM_CORE_GET_VALUE || wParam != WSV_ALL_SETTINGS)
                return AnswerCore(message, wParam, lParam);
            reinterpret_cast<ProjectFlagsSetting*>(lParam)->m_DefaultProjectFolder = "C:\\Panel Data";
            return 1;
        });
    m_projectManager.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_GET_PROJECT_SETTINGS)
                return 0;
            // MemoryCardFolder() is assigned to directly, so the name lands in the caller's
            // settings. "CARD7" is made of letters and digits only and so passes the hub's check
            // when OK is pressed without typing.
            reinterpret_cast<ProjectSettings*>(lParam)->MemoryCardFolder() = "CARD7";
            return 1;
        });
    std::string firstItem, folder, later;
    DriveFolderRecord record;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            // Item 0 is read by its index and not through the selection, because this checks the
            // order of the list and not which item is preselected.
            char text[MAX_PATH] = {};
            ::SendDlgItemMessageA(window, IDC_DRIVE_COMBO, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
            firstItem = text;
            folder = Text(window, IDC_DRIVE_FOLDER);
            Click(window, IDOK);
        });
    ASSERT_EQ(Run(DLG_DRIVE_FOLDER, &record), IDOK);
    // Takes away the drive that the confirmed run wrote, so the next start cannot come from the
    // record.
    record.m_DriveText.Empty();
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            later = Selected(dialog.GetSafeHwnd());
            Click(dialog.GetSafeHwnd(), IDCANCEL);
        });
    EXPECT_EQ(Run(DLG_DRIVE_FOLDER, &record), IDCANCEL);
    EXPECT_EQ(firstItem, "C:\\Panel Data");
    EXPECT_EQ(folder, "CARD7");
    EXPECT_EQ(std::string(record.m_FolderText), "CARD7");
    EXPECT_EQ(later, "C:\\Panel Data");
}

// Without the hub's answer no folder name passes the letters-and-digits check, in the Seva build and
// in an older one: "..\\x" is refused with its message, the dialog stays open and the record keeps
// what it had.
TEST_F(DriveFolderDialogTest, EachBuildRefusesEveryFolderTheHubDoesNotCheck)
{
    // Returns 0 for the name check and leaves the verdict behind lParam unwritten, so the dialog
    // has to treat a missing answer as a refusal.
    m_hub.SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        { return message == WM_HUB_VALIDATE_ALNUM ? 0 : AnswerHub(message, wParam, lParam); });
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        // Chooses the library that Run uses, so the same test body covers both builds.
        m_series = library;
        DriveFolderRecord record;
        // A known text in the record, so that a folder name written despite the refusal would be
        // noticed.
        record.m_FolderText = "KEPT";
        std::string message;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                DialogDriver::SetControlText(window, IDC_DRIVE_FOLDER, "..\\x");
                const size_t boxes = m_boxes.Count();
                ::SendMessageA(window, WM_COMMAND, IDOK, 0);
                message = m_boxes.Count() == boxes + 1 ? m_boxes.Last().text : "<no box>";
                // Ends the dialog that the refused OK left open; the IDCANCEL expected below
                // depends on it.
                Click(window, IDCANCEL);
            });
        EXPECT_EQ(Run(DLG_DRIVE_FOLDER, &record), IDCANCEL) << library << ": the refused OK kept it open";
        EXPECT_EQ(message, MessageOf(TXT_MSG_FOLDER_NAME_INVALID)) << library;
        EXPECT_EQ(std::string(record.m_FolderText), "KEPT") << library;
    }
}

// ---- the script format options

class ScriptFormatOptionsTest : public ScreenDialogsFixture
{
protected:
    // The system colour dialog the format options open, answered as the engineer would: the colour
    // typed into its red, green and blue fields (dlgs.h numbers them), then OK or Cancel.
    static void AnswerColourDialogSoon(COLORREF colour, int button)
    {
        // Must be called before the click that opens the colour dialog, because that click does
        // not return until the dialog is closed. The timer has no window, so the dialog's own
        // message loop delivers it.
        s_colour = colour;
        s_button = button;
        ::SetTimer(nullptr, 0, 50, AnswerColourDialog);
    }
    // Called every 50 ms until the active window has field 706, so a tick that comes before the
    // colour dialog is up is simply skipped. The timer is stopped before the dialog is answered,
    // so it answers once only. RGB(10, 20, 30) puts 10, 20 and 30 into fields 706, 707 and 708.
    static void CALLBACK AnswerColourDialog(HWND, UINT, UINT_PTR timer, DWORD)
    {
        HWND box = ::GetActiveWindow();
        if (box == nullptr || ::GetDlgItem(box, 706) == nullptr)
            return;
        ::KillTimer(nullptr, timer);
        ::SetDlgItemInt(box, 706, GetRValue(s_colour), FALSE);
        ::SetDlgItemInt(box, 707, GetGValue(s_colour), FALSE);
        ::SetDlgItemInt(box, 708, GetBValue(s_colour), FALSE);
        ::PostMessageA(box, WM_COMMAND, s_button, reinterpret_cast<LPARAM>(::GetDlgItem(box, s_button)));
    }
    // Static, because a timer procedure gets no pointer to the test object. Each call of
    // AnswerColourDialogSoon overwrites both values, so only one answer can be pending at a time.
    static COLORREF s_colour;
    static int s_button;
};
COLORREF ScriptFormatOptionsTest::s_colour = 0;
int ScriptFormatOptionsTest::s_button = IDOK;

// A colour confirmed in the colour dialog is the record's at once and stays when the options are
// cancelled; a cancelled colour dialog changes nothing.
TEST_F(ScriptFormatOptionsTest, AConfirmedColourStaysEvenWhenTheOptionsAreCancelled)
{
    // The defaults serve as reference values: the comment colour 0x008000 and the tab width 4 must
    // still be there at the end.
    ScriptEditorSettings settings;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            // Two rounds on two different colours: the keyword colour is confirmed and the comment
            // colour is cancelled, so each result can be read from its own field.
            AnswerColourDialogSoon(RGB(10, 20, 30), IDOK);
            ::SendMessageA(::GetDlgItem(window, IDC_FORMAT_KEYWORD_COLOUR), BM_CLICK, 0, 0);
            AnswerColourDialogSoon(RGB(40, 50, 60), IDCANCEL);
            ::SendMessageA(::GetDlgItem(window, IDC_FORMAT_COMMENT_COLOUR), BM_CLICK, 0, 0);
            Click(window, IDCANCEL);
        });
    EXPECT_EQ(Run(DLG_SCRIPT_FORMAT_OPTIONS, &settings), IDCANCEL);
    EXPECT_EQ(settings.m_KeywordColour, RGB(10, 20, 30));
    EXPECT_EQ(settings.m_CommentColour, static_cast<COLORREF>(0x008000)) << "a cancelled colour is not taken";
    EXPECT_EQ(settings.m_TabWidth, 4) << "the tab size only at OK";
}

// In each build the tab size must lie from 1 to 20 (the spin keeps it there); OK writes it with the
// font.
TEST_F(ScriptFormatOptionsTest, EachBuildsTabSizeLiesFromOneToTwenty)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        m_series = library;
        ScriptEditorSettings settings;
        // The settings start with a real font, so the options have a face and a size to open with.
        // A negative lfHeight asks for a character height, not a cell height.
        lstrcpyA(settings.m_EditorFont.lfFaceName, "Courier New");
        settings.m_EditorFont.lfHeight = -13;
        std::vector<std::string> messages;
        std::string shown, up, low, high, focused;
        bool styleShown = true;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                shown = Text(window, IDC_FORMAT_TAB_SIZE);
                styleShown = ::IsWindowVisible(::GetDlgItem(window, IDC_FORMAT_STYLE)) != FALSE;
                // The first values outside each end of the range; both must be refused with the
                // same message and leave the dialog open.
                for (const char* typed : {"0", "21"})
                {
                    DialogDriver::SetControlText(window, IDC_FORMAT_TAB_SIZE, typed);
                    const size_t boxes = m_boxes.Count();
                    ::SendMessageA(window, WM_COMMAND, IDOK, 0);
                    messages.push_back(m_boxes.Count() == boxes + 1 ? m_boxes.Last().text : "<no box>");
                    // Overwritten in each round, so the check below sees the focus after "21".
                    focused = FocusedId();
                }
                DialogDriver::SetControlText(window, IDC_FORMAT_TAB_SIZE, "5");
                // A step inside the range, from 5 to 6, proves that the spin works at all; without
                // it the two steps at the limits would also pass with a dead spin.
                Step(window, IDC_FORMAT_TAB_SPIN, -1);
                up = Text(window, IDC_FORMAT_TAB_SIZE);
                DialogDriver::SetControlText(window, IDC_FORMAT_TAB_SIZE, "1");
                // Counts down at the lower limit, where the text must stay "1".
                Step(window, IDC_FORMAT_TAB_SPIN, 1);
                low = Text(window, IDC_FORMAT_TAB_SIZE);
                DialogDriver::SetControlText(window, IDC_FORMAT_TAB_SIZE, "20");
                // Counts up at the upper limit, where the text must stay "20".
                Step(window, IDC_FORMAT_TAB_SPIN, -1);
                high = Text(window, IDC_FORMAT_TAB_SIZE);
                // Differs from the initial 4 and from every value tried before, so an 8 in the
                // settings can only come from this OK.
                DialogDriver::SetControlText(window, IDC_FORMAT_TAB_SIZE, "8");
                Click(window, IDOK);
            });
        ASSERT_EQ(Run(DLG_SCRIPT_FORMAT_OPTIONS, &settings), IDOK) << library;
        EXPECT_EQ(shown, "4");
        EXPECT_FALSE(styleShown);
        EXPECT_EQ(messages, (std::vector<std::string>{MessageOf(TXT_MSG_TAB_SIZE_RANGE), MessageOf(TXT_MSG_TAB_SIZE_RANGE)}));
        EXPECT_EQ(focused, std::to_string(IDC_FORMAT_TAB_SIZE));
        EXPECT_EQ(up, "6");
        EXPECT_EQ(low, "1");
        EXPECT_EQ(high, "20") << library;
        EXPECT_EQ(settings.m_TabWidth, 8) << library;
        // Asks only for some face name and not for "Courier New", so the test does not depend on
        // which font the dialog selected.
        EXPECT_NE(settings.m_EditorFont.lfFaceName[0], '\0') << library << ": OK writes the chosen font";
    }
}
} // namespace
