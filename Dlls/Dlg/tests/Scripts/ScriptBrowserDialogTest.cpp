// The script browser (code 73) of the installed "Seva\SevaDlg.dll" on a request as the script manager
// builds it, beside the installed script manager, which runs the library's own script editor (74)
// for New and Edit, and the library's confirmation dialog (11).
#include "ScreenDialogsFixture.h"

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "CDialog.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLibrary/ScriptEditorMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/ResourceLibrary/SevaScriptDialogIds.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Scripts/ScriptItemList.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "UiText.h"

namespace ScriptBrowserDialogTests
{
// The text is copied out of the CString, so expectations compare by content. A message with
// placeholders comes back unfilled, and the tests fill it through CString::Format before they
// compare, which keeps them independent of the wording.
std::string MessageOf(int number)
{
    CString text;
    FetchMessageText(static_cast<UINT>(number), text);
    return static_cast<LPCSTR>(text);
}

// BM_CLICK is sent, not posted, so the button's handler has finished when the call returns. A
// click that opens a modal dialog comes back only after that dialog has closed, so the driver's
// answer to it must be queued before the click.
void ClickNow(HWND dialog, int control)
{
    ::SendMessageA(::GetDlgItem(dialog, control), BM_CLICK, 0, 0);
}

HWND ListOf(HWND browser)
{
    return ::GetDlgItem(browser, IDC_SCRBR_LIST);
}

// Reads column 0 from the top row to the bottom one, so the result proves the display order as
// well as the numbers. An empty list gives an empty vector.
std::vector<std::string> RowNumbers(HWND browser)
{
    std::vector<std::string> numbers;
    const int count = static_cast<int>(::SendMessageA(ListOf(browser), LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row)
    {
        // Zeroed again for each row, so a row that delivers no text adds an empty string and not
        // the number of the row before it.
        char text[32] = {};
        LVITEMA item = {};
        item.iSubItem = 0;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        ::SendMessageA(ListOf(browser), LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
        numbers.push_back(text);
    }
    return numbers;
}

// Replaces the selection. The values are row indexes from 0, not script numbers: {0, 2} on a list
// showing 1, 2, 3 selects scripts 1 and 3. The focus ends on the last row given.
void SelectRows(HWND browser, std::initializer_list<int> rows)
{
    // The item index -1 addresses every row, and a state left at 0 under this mask clears both
    // bits. Without this step rows selected earlier would stay part of a multiple selection.
    LVITEMA none = {};
    none.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageA(ListOf(browser), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
    for (int row : rows)
    {
        LVITEMA item = {};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageA(ListOf(browser), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    }
}

// Each run nests modal dialogs: RunBrowser queues the action for the browser, and what that action
// queues answers the dialogs its clicks open, in the order they open. The dialog loader window
// makes those inner dialogs real ones, while the project manager window supplies the one setting
// the deletion depends on. The request record stays with the test, which reads the outcome from it
// after the run.
class ScriptBrowserDialogTest : public ScreenDialogsFixture
{
protected:
    void SetUp() override
    {
        ScreenDialogsFixture::SetUp();
        // The hub slot holds the process's hub window while the library loads and the test's own
        // hub right after. TearDown switches back before the library is freed, so loading and
        // freeing meet the same window.
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        m_scripts = AfxLoadLibrary(InstalledFile("Seva\\SevaScriptManager.dll").c_str());
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        // Checked only after the slot is back on m_hub, so a failed load does not leave the switch
        // half done. TearDown still runs then and skips the missing library.
        ASSERT_NE(m_scripts, nullptr);
        // Passes the dialog code and its record on to m_createDialog and returns that dialog's
        // result, so New, Edit and the confirmation run for real. Other messages get 0.
        m_loader.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DLGLOADER_RUN_DIALOG)
                    return 0;
                return m_createDialog(static_cast<int>(wParam), reinterpret_cast<void*>(lParam));
            });
        // The member is read at each request, so a test changes the answer by setting m_hostScript
        // before a run. Only this one field of the caller's settings is written.
        m_projectManager.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PM_GET_PROJECT_SETTINGS)
                    return 0;
                reinterpret_cast<ProjectSettings*>(lParam)->m_SettingsScriptNumber = m_hostScript;
                return 1;
            });
        s_process->Table().RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
    }
    void TearDown() override
    {
        // The slot holds the window of a member that ends with the test, so it is emptied before
        // the fixture goes away.
        s_process->Table().RegisterSlot(SLOT_DIALOG_LOADER, nullptr);
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        if (m_scripts != nullptr)
            AfxFreeLibrary(m_scripts);
        ScreenDialogsFixture::TearDown();
    }

    // A request of scripts of these numbers, as the script manager lists its store.
    static void Fill(ScriptItemList& request, std::initializer_list<int> numbers, uint32_t mode = SCRIPT_QUERY_MODE)
    {
        for (int number : numbers)
        {
            // The record is passed on through TakeOwnership, so nothing is deleted here. Numbers
            // are added in the order given and repeats are kept: {4, 2, 9, 2} adds four entries,
            // which the test of damaged lists needs.
            auto* script = new ScriptItemRecord;
            script->m_ScriptNumber = static_cast<uint32_t>(number);
            script->m_Name.Format("Script %d", number);
            // Every script starts with the same source, so a different text seen later shows that
            // an edit or an import got through.
            script->m_SourceText = "x = 1;";
            request.Add(TakeOwnership(script));
        }
        request.m_Mode = mode;
    }
    // Compares the number alone, so entries marked deleted are found too and their flags can be
    // examined. Of repeated numbers the first one wins. The result is null for an unknown number,
    // and several callers use it unchecked, so they must ask for a number the list holds.
    static ScriptItemRecord* Entry(ScriptItemList& request, uint32_t number)
    {
        for (int i = 0; i < request.GetCount(); ++i)
            if (request.At(i).m_ScriptNumber == number)
                return &request.At(i);
        return nullptr;
    }
    // The action is queued first because Run comes back only when the browser has closed. It must
    // therefore end with a click that closes the browser, Close or an accepted Choose.
    int RunBrowser(ScriptItemList& request, std::function<void(HWND)> action)
    {
        m_driver.Queue([action](CDialog& dialog) { action(dialog.GetSafeHwnd()); });
        return Run(DLG_SCRIPT_BROWSER, &request);
    }
    // The order is the one in which the boxes appeared, so comparing the whole vector also catches
    // a box too many. It covers the whole test so far, not just the last run.
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxAnswerer::Box& box : m_boxes.Boxes())
            texts.push_back(box.text);
        return texts;
    }

    HINSTANCE m_scripts = nullptr;
    RecordingWindow m_loader;
    // The script number the project settings report as the host-communication script. With 0 the
    // tests expect no deletion to be stopped.
    uint32_t m_hostScript = 0;
};

// An edited script's row goes back to its place in number order, not to the index of its number.
TEST_F(ScriptBrowserDialogTest, AnEditedScriptKeepsItsPlaceInNumberOrder)
{
    ScriptItemList request;
    Fill(request, {1, 2, 3});
    std::vector<std::string> rows;
    std::string preview;
    ASSERT_EQ(RunBrowser(request,
                         [&](HWND browser)
                         {
                             SelectRows(browser, {0});
                             m_driver.Queue(DialogDriver::FillAndPress({{IDC_SCRED_NAME, "Pump"}, {IDC_SCRED_TEXT, "y = 2;"}}, IDOK));
                             ClickNow(browser, IDC_SCRBR_EDIT);
                             // Rows and preview are read while the browser is still open, since
                             // its controls are gone after Close.
                             rows = RowNumbers(browser);
                             preview = DialogDriver::WindowText(::GetDlgItem(browser, IDC_SCRBR_PREVIEW));
                             ClickNow(browser, IDC_SCRBR_CLOSE);
                         }),
              SCRIPT_BROWSER_CHANGED);
    // Script 1 sits at index 0. Put back at the index of its number it would land at 1, behind
    // script 2, and the rows would read 2, 1, 3.
    EXPECT_EQ(rows, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(preview, "y = 2;");
    ScriptItemRecord* edited = Entry(request, 1);
    ASSERT_NE(edited, nullptr);
    EXPECT_STREQ(edited->m_Name, "Pump");
    // The changed bit is tested through a mask, so other bits may be set beside it, whereas the
    // untouched script 2 must have no bit at all.
    EXPECT_NE(edited->m_StateFlags & SCRIPT_STATE_CHANGED, 0u);
    EXPECT_EQ(Entry(request, 2)->m_StateFlags, 0u);
}

// New proposes the number after the highest; at 32000 the editor refuses it as taken by asking the
// browser, and a number deleted in the same run is taken again by one entry only.
TEST_F(ScriptBrowserDialogTest, NewProposesTheNextNumberAndTheEditorAsksTheBrowserWhetherItIsTaken)
{
    // The highest number is already the upper limit, so there is no next one to propose: the
    // editor offers 32000 itself, which the list holds.
    ScriptItemList full;
    Fill(full, {4, 32000});
    std::string proposed;
    RunBrowser(full,
               [&](HWND browser)
               {
                   m_driver.Queue([&](CDialog& editor)
                                  {
                                      proposed = DialogDriver::WindowText(::GetDlgItem(editor.GetSafeHwnd(), IDC_SCRED_NUMBER));
                                      ::SetDlgItemTextA(editor.GetSafeHwnd(), IDC_SCRED_TEXT, "v = 1;");
                                      // This OK is refused, so the editor is still open afterwards
                                      // and the Cancel below has to end it. Without that the
                                      // browser's New would not return.
                                      ClickNow(editor.GetSafeHwnd(), IDOK);
                                      DialogDriver::PressButton(editor.GetSafeHwnd(), IDCANCEL);
                                  });
                   ClickNow(browser, IDC_SCRBR_NEW);
                   ClickNow(browser, IDC_SCRBR_CLOSE);
               });
    EXPECT_EQ(proposed, "32000");
    CString taken;
    taken.Format(MessageOf(TXT_MSG_SCRIPT_NUMBER_IN_LIST).c_str(), 32000);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{static_cast<LPCSTR>(taken)});
    // The cancelled editor adds no entry, so the two scripts of the start remain.
    EXPECT_EQ(full.GetCount(), 2);

    ScriptItemList request;
    Fill(request, {2, 5});
    std::vector<std::string> rows;
    ASSERT_EQ(RunBrowser(request,
                         [&](HWND browser)
                         {
                             // Row 1 is script 5, the highest. Once it is deleted the highest live
                             // number is 2, so the first New proposes 3 and the second 4. No
                             // number is typed into either editor, so each entry takes the
                             // proposal.
                             SelectRows(browser, {1});
                             m_driver.Queue(DialogDriver::Press(IDC_CONFIRM_YES));
                             ClickNow(browser, IDC_SCRBR_DELETE);
                             m_driver.Queue(DialogDriver::FillAndPress({{IDC_SCRED_TEXT, "z = 3;"}}, IDOK));
                             ClickNow(browser, IDC_SCRBR_NEW);
                             m_driver.Queue(DialogDriver::FillAndPress({{IDC_SCRED_TEXT, "w = 4;"}}, IDOK));
                             ClickNow(browser, IDC_SCRBR_NEW);
                             rows = RowNumbers(browser);
                             ClickNow(browser, IDC_SCRBR_CLOSE);
                         }),
              SCRIPT_BROWSER_CHANGED);
    EXPECT_EQ(rows, (std::vector<std::string>{"2", "3", "4"}));
    // Four entries for three rows: a deleted script keeps its entry and carries the deleted flag,
    // while only its row disappears.
    ASSERT_EQ(request.GetCount(), 4);
    EXPECT_EQ(Entry(request, 5)->m_StateFlags, static_cast<uint32_t>(SCRIPT_STATE_DELETED));
    EXPECT_NE(Entry(request, 3)->m_StateFlags & SCRIPT_STATE_NEW, 0u);
    EXPECT_STREQ(Entry(request, 4)->m_SourceText, "w = 4;");
}

// Rows are handled from the last: the host-communication script stops the deletion without a word;
// yes to all deletes without asking, still skipping a used script with its message.
TEST_F(ScriptBrowserDialogTest, DeletingStopsAtTheHostScriptAndSkipsUsedOnes)
{
    // Going from the last row, script 3 is confirmed and deleted, script 2 is the host script and
    // ends the loop, and script 1 is not reached. One queued answer is therefore enough for three
    // selected rows.
    m_hostScript = 2;
    ScriptItemList request;
    Fill(request, {1, 2, 3});
    RunBrowser(request,
               [&](HWND browser)
               {
                   SelectRows(browser, {0, 1, 2});
                   m_driver.Queue(DialogDriver::Press(IDC_CONFIRM_YES));
                   ClickNow(browser, IDC_SCRBR_DELETE);
                   ClickNow(browser, IDC_SCRBR_CLOSE);
               });
    EXPECT_EQ(Entry(request, 3)->m_StateFlags, static_cast<uint32_t>(SCRIPT_STATE_DELETED));
    EXPECT_EQ(Entry(request, 2)->m_StateFlags, 0u);
    EXPECT_EQ(Entry(request, 1)->m_StateFlags, 0u);
    EXPECT_TRUE(BoxTexts().empty());

    m_hostScript = 0;
    ScriptItemList used;
    Fill(used, {1, 2, 3, 4});
    // A recorded use is what holds script 2 back in the run below.
    Entry(used, 2)->AddUse(0, 7, 1, "Lamp");
    std::vector<std::string> rows;
    // The driver also counts the dialogs of the first half, so the number so far is kept and
    // subtracted at the end.
    const size_t opened = m_driver.Opened().size();
    RunBrowser(used,
               [&](HWND browser)
               {
                   SelectRows(browser, {0, 1, 2, 3});
                   m_driver.Queue(DialogDriver::Press(IDC_CONFIRM_YES_TO_ALL));
                   ClickNow(browser, IDC_SCRBR_DELETE);
                   rows = RowNumbers(browser);
                   ClickNow(browser, IDC_SCRBR_CLOSE);
               });
    // Scripts 4 and 3 go, 2 is skipped with its message, and 1 still goes after it: being in use
    // skips one row and does not end the loop as the host script does.
    EXPECT_EQ(rows, std::vector<std::string>{"2"});
    CString inUse;
    inUse.Format(MessageOf(TXT_MSG_SCRIPT_IN_USE).c_str(), 2);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{static_cast<LPCSTR>(inUse)});
    EXPECT_EQ(m_driver.Opened().size() - opened, 2u) << "the browser, then one question";
}

// A stored width below 10 comes back as 60; widths are stored on Close only, one for each column the
// build's list has.
TEST_F(ScriptBrowserDialogTest, EachBuildsColumnWidthsAreCheckedAndStoredOnCloseOnly)
{
    // the older builds' list has no "used in" column
    const struct
    {
        const char* library;
        // The expected widths follow from the stored 5, 120 and -3: 5 and -3 are below 10 and
        // become 60, 120 stays, and a fourth column, for which nothing is stored, gets 60 as well.
        std::vector<int> widths;
    } builds[] = {{"Seva\\SevaDlg.dll", {60, 120, 60, 60}}, {"Lobi\\LobiDlg.dll", {60, 120, 60}}};
    for (const auto& build : builds)
    {
        m_series = build.library;
        // Set again for each build, because the Close at the end of the pass before has
        // overwritten the stored widths with corrected ones.
        m_storedWidths["SCRIPT_BROWSER"] = {5, 120, -3};
        m_widthSaves = 0;
        ScriptItemList request;
        Fill(request, {1}, SCRIPT_BROWSE_PRESELECT);
        // The preselect mode marks this script on opening, so Choose can return it although the
        // test selects no row.
        request.m_SelectedNumber = 1;
        std::vector<int> widths;
        std::string name;
        ASSERT_EQ(RunBrowser(request,
                             [&](HWND browser)
                             {
                                 HWND header = reinterpret_cast<HWND>(
                                     ::SendMessageA(ListOf(browser), LVM_GETHEADER, 0, 0));
                                 const int columns =
                                     static_cast<int>(::SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
                                 for (int column = 0; column < columns; ++column)
                                     widths.push_back(static_cast<int>(
                                         ::SendMessageA(ListOf(browser), LVM_GETCOLUMNWIDTH, column, 0)));
                                 char text[64] = {};
                                 LVITEMA item = {};
                                 item.iSubItem = 2;
                                 item.pszText = text;
                                 item.cchTextMax = sizeof text;
                                 ::SendMessageA(ListOf(browser), LVM_GETITEMTEXTA, 0,
                                                reinterpret_cast<LPARAM>(&item));
                                 name = text;
                                 // This run leaves through Choose and must save no widths. The
                                 // same request is then opened once more and left through Close,
                                 // which accounts for the single save.
                                 ClickNow(browser, IDC_SCRBR_CHOOSE);
                             }),
                  SCRIPT_BROWSER_CHOSEN)
            << build.library;
        EXPECT_EQ(widths, build.widths) << build.library;
        EXPECT_EQ(name, "Script 1") << build.library;
        EXPECT_EQ(m_widthSaves, 0) << build.library;
        EXPECT_EQ(request.m_SelectedNumber, 1u) << build.library;
        RunBrowser(request, [&](HWND browser) { ClickNow(browser, IDC_SCRBR_CLOSE); });
        EXPECT_EQ(m_widthSaves, 1) << build.library;
        EXPECT_EQ(m_storedWidths["SCRIPT_BROWSER"], build.widths) << build.library;
    }
}

// The new number of an incoming script: a taken or out-of-range number keeps the browser open.
TEST_F(ScriptBrowserDialogTest, AnIncomingScriptTakesAFreeNumber)
{
    ScriptItemList request;
    Fill(request, {1, 3}, SCRIPT_BROWSE_NEW_NUMBER);
    request.m_SelectedNumber = 3;
    request.m_Text = "incoming = 1;";
    // Neither expected answer is -1, so a value the browser never wrote fails the comparison.
    int32_t hasThree = -1;
    int32_t hasTwo = -1;
    ASSERT_EQ(RunBrowser(request,
                         [&](HWND browser)
                         {
                             ::SendMessageA(browser, WM_SCRIPT_BROWSER_HAS_NUMBER, 3, reinterpret_cast<LPARAM>(&hasThree));
                             ::SendMessageA(browser, WM_SCRIPT_BROWSER_HAS_NUMBER, 2, reinterpret_cast<LPARAM>(&hasTwo));
                             // Three attempts on a list of 1 and 3: 1 is taken, 32001 lies above
                             // the upper limit of 32000, and 2 is free. The first two each show a
                             // box and leave the browser open for the next attempt; the third
                             // closes it.
                             DialogDriver::SetControlText(browser, IDC_SCRBR_NUMBER, "1");
                             ClickNow(browser, IDC_SCRBR_CHOOSE);
                             DialogDriver::SetControlText(browser, IDC_SCRBR_NUMBER, "32001");
                             ClickNow(browser, IDC_SCRBR_CHOOSE);
                             DialogDriver::SetControlText(browser, IDC_SCRBR_NUMBER, "2");
                             ClickNow(browser, IDC_SCRBR_CHOOSE);
                         }),
              SCRIPT_BROWSER_CHOSEN);
    EXPECT_EQ(hasThree, 1);
    EXPECT_EQ(hasTwo, 0);
    CString taken;
    taken.Format(MessageOf(TXT_MSG_SCRIPT_NUMBER_IN_LIST).c_str(), 1);
    CString range;
    range.Format(MessageOf(TXT_MSG_OBJLIST_SCRIPT_NUMBER_RANGE).c_str(), 1, 32000);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{static_cast<LPCSTR>(taken), static_cast<LPCSTR>(range)}));
    EXPECT_EQ(request.m_SelectedNumber, 2u);
    ASSERT_EQ(request.GetCount(), 3);
    // The new script is added behind the existing entries, at index 2, and is not sorted in
    // between 1 and 3. Its source is the text that came with the request.
    EXPECT_EQ(request.At(2).m_ScriptNumber, 2u);
    EXPECT_STREQ(request.At(2).m_SourceText, "incoming = 1;");
    EXPECT_NE(request.At(2).m_StateFlags & SCRIPT_STATE_NEW, 0u);
}

// A list with a deleted entry and a repeated number: the deleted one gets no row, the repeated ones
// each their row in number order, and a used script's row names its screens.
TEST_F(ScriptBrowserDialogTest, DamagedListsShowEveryLiveEntryInNumberOrder)
{
    ScriptItemList request;
    Fill(request, {4, 2, 9, 2});
    // Marked before the browser opens, so the entry arrives as deleted instead of being deleted in
    // the run.
    Entry(request, 9)->m_StateFlags = SCRIPT_STATE_DELETED;
    Entry(request, 4)->AddUse(0, 3, 1, "Lamp");
    Entry(request, 4)->AddUse(1, 2, 1, "Key");
    std::vector<std::string> rows;
    std::string usedIn;
    RunBrowser(request,
               [&](HWND browser)
               {
                   rows = RowNumbers(browser);
                   char text[128] = {};
                   LVITEMA item = {};
                   // Column 3 names the screens, and it is read from row 2, which is script 4 once
                   // the rows are sorted as 2, 2, 4.
                   item.iSubItem = 3;
                   item.pszText = text;
                   item.cchTextMax = sizeof text;
                   ::SendMessageA(ListOf(browser), LVM_GETITEMTEXTA, 2, reinterpret_cast<LPARAM>(&item));
                   usedIn = text;
                   ClickNow(browser, IDC_SCRBR_CLOSE);
               });
    EXPECT_EQ(rows, (std::vector<std::string>{"2", "2", "4"}));
    CString expected;
    // The first argument of AddUse separates the two lists: the use with 0 puts screen 3 into the
    // base part and the use with 1 puts screen 2 into the pop-up part. Each number is preceded by
    // a blank.
    expected.Format(MessageOf(TXT_MSG_SCRIPT_USED_BASE_POPUP).c_str(), " 3", " 2");
    EXPECT_EQ(usedIn, static_cast<LPCSTR>(expected));
}
} // namespace ScriptBrowserDialogTests
