// The operator account sheets of the installed "Seva\SevaDlg.dll": the account list (code 104) with
// the account settings sheet (code 105) opened through the loader's slot, which runs the library's
// own dispatcher, and the group dialogs (106, 107) the same way; the record after OK and Cancel, the
// refusals, and the mends: one account takes the single-account form, a switched-on password must be
// one, a deleted group leaves no member behind.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

#include "CPropertySheet.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/ResourceLibrary/SevaUserAccountIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/AddressListSetting.h"
#include "CustomControls/CSeparatorStatic.h"
#include "SlotTable.h"

namespace UserAccountSheetsTests
{
// One account as a test writes it down; AddAccount turns it into a PortAddressEntry. The two text
// pointers are borrowed, so they must stay valid until AddAccount has assigned them to the entry's
// members, which a string literal or a temporary in the same call does.
struct AccountSpec
{
    // Narrowed to int16_t on its way into the record, and neither checked for range nor for
    // duplicates, so a test can build lists the sheets would refuse.
    int number;
    const char* name;
    const char* password;
    // Bit n stands for group number n, not for slot n: groups 1 and 3 give 2 | 8 = 10. Zero is an
    // account in no group.
    uint16_t groups;
};

// Runs each sheet modally through the library's entry point, with the test's action playing the
// user inside it. A sheet opened from within another goes through m_loader, which notes its code
// in m_loaderCodes. Tests therefore have two things to look at: what the controls showed while the
// sheet was open, and what the record holds after Run has returned.
class UserAccountSheetsTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        // The base class goes first, because the lines below change members it provides; what is
        // set here then has the last word.
        PartSheetPageFixture::SetUp();
        // Connects the loader window to the library, so that a button which asks the loader for
        // another dialog gets the real one. Without it the Add, Edit and Rename tests would have
        // no inner dialog to drive.
        RunDialogsInLibrary(m_loader, m_loaderCodes);
        // The hub's symbol and letters-and-digits checks as the program's hub makes them.
        m_hub.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // This script takes the place of the whole hub script, so everything but the two
                // text checks has to be passed on to the fixture's usual answers.
                if (message != WM_HUB_VALIDATE_SYMBOL_TEXT && message != WM_HUB_VALIDATE_ALNUM_TEXT)
                    return AnswerHub(message, wParam, lParam);
                // The text arrives as a CString behind wParam, and the verdict leaves as a 32-bit
                // value behind lParam.
                const std::string text = static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam));
                // An empty text stays valid because the loop has nothing to look at; refusing
                // emptiness is left to the pages. With the letters-and-digits check "ab-12" fails
                // at the hyphen; with the symbol check "a:b" fails at the colon.
                bool valid = true;
                // The cast to unsigned char is required by isalnum: a char above 0x7F is negative
                // where char is signed, and passing it on would be undefined behaviour.
                for (char c : text)
                    valid = valid && (message == WM_HUB_VALIDATE_ALNUM_TEXT
                                          ? std::isalnum(static_cast<unsigned char>(c)) != 0
                                          : std::string(":*?\"<>|\\/").find(c) == std::string::npos);
                *reinterpret_cast<int32_t*>(lParam) = valid ? 1 : 0;
                // The same return value goes with both verdicts; whether the text was accepted is
                // told through lParam alone.
                return 1;
            });
        // Lets a refusal's message box close by itself, so a test queues an answer just where the
        // choice matters, as with the overwrite question.
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // The three built-in groups in slots 0 to 2 (numbers 1 to 3), the named ones after them.
    static AddressListSetting Record(std::initializer_list<AccountSpec> accounts,
                                     std::initializer_list<const char*> own = {})
    {
        // Accounts are stored in the order given, unsorted, which lets a test tell a list that was
        // sorted by the sheet from one that was left alone.
        AddressListSetting record;
        const UINT builtIn[] = {TXT_UI_GROUP_ADMINISTRATORS, TXT_UI_GROUP_MAINTENANCE,
                                TXT_UI_GROUP_OPERATORS};
        // All fifteen slots are made whether named or not. With own = {"Night", "Day"}, slots 3
        // and 4 become groups 4 and 5, whose membership bits are 1 << 4 and 1 << 5, and slots 5 to
        // 14 stay free.
        for (int slot = 0; slot < 15; ++slot)
        {
            // The record owns the entry from the next line on; the raw pointer stays usable here
            // because the record lives longer than this pass of the loop.
            auto* group = new IndexedNameSetting;
            record.m_Names.Add(TakeOwnership(group));
            const int ownIndex = slot - 3;
            // A free slot is not touched after construction, so its number and name are those a
            // new entry starts with. The number is the slot plus one, which is what the bits in an
            // account's group word refer to.
            if (slot < 3 || ownIndex < static_cast<int>(own.size()))
            {
                group->m_Index = static_cast<int16_t>(slot + 1);
                group->m_Name =
                    slot < 3 ? CString(UiTextOf(builtIn[slot]).c_str()) : CString(own.begin()[ownIndex]);
            }
        }
        for (const AccountSpec& spec : accounts)
            AddAccount(record, spec);
        // Starts in list mode. A test for the single-account form sets this to 0 afterwards or
        // clicks the list-mode switch on the page.
        record.m_AccountsEnabled = 1;
        return record;
    }
    // Appends without sorting or limiting, so a list of seventeen accounts can be built. The texts
    // are copied into the entry's strings, and the spec may end with the call.
    static void AddAccount(AddressListSetting& record, const AccountSpec& spec)
    {
        auto* account = new PortAddressEntry;
        account->m_Number = static_cast<int16_t>(spec.number);
        account->m_Name = spec.name;
        account->m_Password = spec.password;
        account->m_GroupBits = spec.groups;
        record.m_PortAddresses.Add(TakeOwnership(account));
    }
    // Gives a view into an entry the record owns, so the reference must not outlive the record or
    // the entry's removal. The index is not checked here; tests assert the list's size or names
    // first where a commit could have changed them.
    static const PortAddressEntry& At(const AddressListSetting& record, int index)
    {
        return *static_cast<const PortAddressEntry*>(record.m_PortAddresses[index]);
    }
    // Keeps the stored order, so one comparison against a literal list checks the number of
    // accounts, their names and their sorting together.
    static std::vector<std::string> Names(const AddressListSetting& record)
    {
        std::vector<std::string> names;
        for (int i = 0; i < record.m_PortAddresses.GetSize(); ++i)
            names.push_back(static_cast<LPCSTR>(At(record, i).m_Name));
        return names;
    }
    // Names the page that is showing now. After ShowPage it must be asked again, since a handle
    // fetched earlier still belongs to the page shown before.
    static HWND Page(CPropertySheet& sheet) { return PropSheet_GetCurrentPageHwnd(sheet.GetSafeHwnd()); }
    // Setting the text of an edit control makes it send its change notice, so the page reacts as
    // it does to typing. This is how a new account number brings up that account's name, and why
    // filling in an empty text differs from not touching the edit.
    static void Fill(HWND page, int id, const std::string& text)
    {
        ::SetDlgItemTextA(page, id, text.c_str());
    }
    // BM_CLICK is sent, not posted: the button's handler has finished when this returns, including
    // any sheet it opened. The action for such an inner sheet must therefore be queued before the
    // click, and the results can be read right after it.
    static void ClickNow(HWND page, int id) { ::SendMessageA(::GetDlgItem(page, id), BM_CLICK, 0, 0); }
    // The sheet's OK run at once, then Cancel posted: a sheet that OK ended keeps OK's answer, one that
    // refused answers Cancel.
    static void OkThenCancel(CPropertySheet& sheet)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
        DialogDriver::PressSheetButton(sheet, IDCANCEL);
    }
    // Starting from -1 searches from the first row. The answer is -1 when no row is selected, and
    // the first selected row when there are several.
    static int SelectedRow(HWND page)
    {
        return static_cast<int>(::SendDlgItemMessageA(page, IDC_UACC_LIST, LVM_GETNEXTITEM,
                                                      static_cast<WPARAM>(-1), LVNI_SELECTED));
    }
    // Asked again on each pass of the loops that use it, so it gives the list's present length
    // after an Add or Delete.
    static int Rows(HWND page)
    {
        return static_cast<int>(::SendDlgItemMessageA(page, IDC_UACC_LIST, LVM_GETITEMCOUNT, 0, 0));
    }
    // Asks for the row to be selected without asking for others to be cleared. The list reports
    // the change to the page while the message is being handled, so the page's buttons can be read
    // directly afterwards. The row must not be -1, which would address all rows.
    static void SelectListRow(HWND page, int row)
    {
        // The item's mask may stay zero: LVM_SETITEMSTATE reads the state and its mask alone.
        LVITEMA item = {};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendDlgItemMessageA(page, IDC_UACC_LIST, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                              reinterpret_cast<LPARAM>(&item));
    }
    // The action has to be queued first, because the call below does not return until the sheet
    // has ended. For the same reason an action may capture the test's locals by reference. It must
    // end the sheet itself. A test that expects no sheet calls m_createDialog directly, so that no
    // action is left waiting in the queue.
    int Run(int code, AddressListSetting& record, const std::function<void(CPropertySheet&)>& action)
    {
        m_driver.QueueSheet(action);
        return m_createDialog(code, &record);
    }
    // Builds the full expected text from the library's own message, so the tests do not depend on
    // its wording. The message must take two integers, lowest first: the password rule is made
    // with 4 and 15. The result is copied out before the CString ends.
    std::string RangeText(UINT message, int lowest, int highest)
    {
        CString text;
        text.Format(MessageTextOf(message).c_str(), lowest, highest);
        return static_cast<LPCSTR>(text);
    }

    // Declared here and not local to a test because SetUp connects it once and the sheets reach it
    // through the whole test.
    RecordingWindow m_loader;
    // Codes of the dialogs opened through the loader, in order. The sheet that Run itself opens
    // does not pass through the loader and is not among them, so an empty list means that no inner
    // dialog was asked for.
    std::vector<int> m_loaderCodes;
};

// Group number 1, which Record puts in slot 0; hence the shift by one, not by zero.
const uint16_t kAdmin = 1u << 1;
// Group number 3, in slot 2. The group between them, number 2, has no constant and is written as a
// shift where it is needed.
const uint16_t kOperator = 1u << 3;

// The list shows each account with its groups in slot order and its password masked; without stored
// widths the first three columns are 60 wide; an Add through code 105 comes back sorted by number and
// selected, and OK keeps it and stores the widths.
TEST_F(UserAccountSheetsTest, AnAccountAddedThroughTheSettingsSheetIsListedInNumberOrderAndKeptByOk)
{
    // Dora, number 4, is stored before Ann, number 1, so the order of rows before the Add shows
    // the stored order, and the order after it shows the sorting. The numbers also leave 2 as the
    // first free one.
    AddressListSetting record =
        Record({{4, "Dora", "dora1234", kAdmin | kOperator}, {1, "Ann", "", kOperator}});
    std::vector<std::string> before;
    std::vector<std::string> after;
    std::vector<int> widths;
    // A value SelectedRow cannot return, so "never read" differs from its -1 for "nothing
    // selected".
    int selectedAfterAdd = -2;
    const int answer =
        Run(DLG_USER_PASSWORD_PSHEET, record,
            [&](CPropertySheet& sheet)
            {
                HWND page = Page(sheet);
                // Widths are read before anything else happens to the list, since they are meant
                // to show what the page chose with no stored ones.
                for (int column = 0; column < 4; ++column)
                    widths.push_back(static_cast<int>(
                        ::SendDlgItemMessageA(page, IDC_UACC_LIST, LVM_GETCOLUMNWIDTH, column, 0)));
                // Joins a row's four cells into one string, so a value in the wrong column fails
                // as clearly as a wrong value. Ann's third cell is empty, as she has no password,
                // and the mask appears for Dora alone.
                for (int row = 0; row < Rows(page); ++row)
                    before.push_back(ListCellText(page, IDC_UACC_LIST, row, 0) + "|" +
                                     ListCellText(page, IDC_UACC_LIST, row, 1) + "|" +
                                     ListCellText(page, IDC_UACC_LIST, row, 2) + "|" +
                                     ListCellText(page, IDC_UACC_LIST, row, 3));
                // Waits for the sheet that the Add click below will open. It captures nothing and
                // checks its results in place.
                m_driver.QueueSheet(
                    [](CPropertySheet& settings)
                    {
                        HWND general = Page(settings);
                        EXPECT_EQ(ControlText(general, IDC_USET_NUMBER), "2") << "the first free number";
                        // The spaces around the name must be gone in the list and in the record,
                        // which both expect "Bob".
                        Fill(general, IDC_USET_NAME, "  Bob ");
                        Fill(general, IDC_USET_PASSWORD, "pass99");
                        DialogDriver::PressSheetButton(settings, IDOK);
                    });
                // Returns after the settings sheet has ended and the list page has taken over its
                // result, so the rows read next already include the new account.
                ClickNow(page, IDC_UACC_ADD);
                for (int row = 0; row < Rows(page); ++row)
                    after.push_back(ListCellText(page, IDC_UACC_LIST, row, 1));
                selectedAfterAdd = SelectedRow(page);
                DialogDriver::PressSheetButton(sheet, IDOK);
            });
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(widths, (std::vector<int>{60, 60, 60, 150}));
    const std::string admin = UiTextOf(TXT_UI_GROUP_ADMINISTRATORS);
    const std::string op = UiTextOf(TXT_UI_GROUP_OPERATORS);
    // Dora's password has eight characters, so a mask of fixed length and one star per character
    // would look alike here. Her groups 1 and 3 appear in slot order, joined by a comma and a
    // space.
    EXPECT_EQ(before, (std::vector<std::string>{"4|Dora|********|" + admin + ", " + op, "1|Ann||" + op}));
    EXPECT_EQ(after, (std::vector<std::string>{"Ann", "Bob", "Dora"}));
    // Bob's number 2 sorts between 1 and 4, which puts him in row 1; the selection has to follow
    // the account and not stay at the end where it was appended.
    EXPECT_EQ(selectedAfterAdd, 1);
    EXPECT_EQ(m_loaderCodes, (std::vector<int>{DLG_USER_PASSWORD_SETTINGS_PSHEET}));
    // Asserted rather than expected, because the checks below read the entry at position 1.
    ASSERT_EQ(Names(record), (std::vector<std::string>{"Ann", "Bob", "Dora"}));
    EXPECT_EQ(At(record, 1).m_Number, 2);
    EXPECT_EQ(std::string(At(record, 1).m_Password), "pass99");
    // The other tests put the settings sheet's mode, 160 for adding or 161 for editing, in this
    // field. After the Add no such mode may be left in the caller's record.
    EXPECT_EQ(record.m_ListFlag5, 0u);
    // At least once is enough: the test fixes that the widths are stored, not how many messages
    // that takes.
    EXPECT_GE(m_core.Count(WM_CORE_SAVE_COLUMN_WIDTHS), 1);
    for (const auto& box : m_boxes.Boxes())
        EXPECT_EQ(box.text.find("pass99"), std::string::npos) << "a password is never shown";
}

// Cancel of code 105 leaves the list as it was; Delete takes the row at once and the row before it
// is selected when it was the last; deleting the only account leaves Edit and Delete off.
TEST_F(UserAccountSheetsTest, ACancelledAddChangesNothingAndDeleteSelectsTheRowBefore)
{
    AddressListSetting record = Record({{1, "Ann", "", kAdmin}, {2, "Bob", "", kOperator}});
    // Holds two kinds of value in turn: the row count after the cancelled Add, the selected row
    // after the first Delete, and the row count after the second.
    std::vector<int> selected;
    bool editOn = true;
    bool deleteOn = true;
    Run(DLG_USER_PASSWORD_PSHEET, record,
        [&](CPropertySheet& sheet)
        {
            HWND page = Page(sheet);
            // The inner sheet is answered with Cancel and nothing typed, so the blank account made
            // for the Add has to disappear again: the count stays 2.
            m_driver.QueueSheet(DialogDriver::PressSheet(IDCANCEL));
            ClickNow(page, IDC_UACC_ADD);
            selected.push_back(Rows(page));
            SelectListRow(page, 1);
            ClickNow(page, IDC_UACC_DELETE);
            selected.push_back(SelectedRow(page));
            // No row is chosen again before this click. It works on the row the first Delete
            // selected, so an empty list afterwards also proves that the selection was real to the
            // page.
            ClickNow(page, IDC_UACC_DELETE);
            selected.push_back(Rows(page));
            editOn = Enabled(page, IDC_UACC_EDIT);
            deleteOn = Enabled(page, IDC_UACC_DELETE);
            // Leaves by Cancel because OK would refuse the list, which has no account left.
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
    EXPECT_EQ(selected, (std::vector<int>{2, 0, 0}));
    EXPECT_FALSE(editOn);
    EXPECT_FALSE(deleteOn);
}

// OK's refusals of the list page, each with its message, the sheet staying open and the record's
// accounts untouched.
TEST_F(UserAccountSheetsTest, TheListPageRefusesNoAccountNoAdministratorAndMalformedSingleAccounts)
{
    // One refusal. The accounts are kept as a vector so that the loop can compare the record with
    // them after the sheet has closed.
    struct Case
    {
        const char* what;
        std::vector<AccountSpec> accounts;
        // 1 opens the page with the list, 0 with the single-account form; name and password are
        // typed in the second case alone.
        int listMode;
        const char* name;
        const char* password;
        std::string message;
    };
    const std::string nameForm = RangeText(TXT_MSG_ACCOUNT_NAME_FORM, 1, 8);
    const std::string passwordForm = RangeText(TXT_MSG_PASSWORD_FORM, 4, 15);
    // Each row breaks one rule and meets those checked before it: "Ninechars" is one character
    // over eight, "abc" is one under four, and "ab-12" is long enough but has a hyphen. In the
    // list cases the accounts themselves are at fault, so nothing is typed.
    const std::vector<Case> cases = {
        {"no account", {}, 1, "", "", MessageTextOf(TXT_MSG_NO_ACCOUNT)},
        {"no administrator",
         {{1, "Ann", "", kOperator}},
         1,
         "",
         "",
         MessageTextOf(TXT_MSG_NO_ADMINISTRATOR_ACCOUNT)},
        {"empty name", {{1, "Ann", "", kAdmin}}, 0, "   ", "", nameForm},
        {"nine characters", {{1, "Ann", "", kAdmin}}, 0, "Ninechars", "", nameForm},
        {"a refused sign", {{1, "Ann", "", kAdmin}}, 0, "a:b", "", nameForm},
        {"short password", {{1, "Ann", "", kAdmin}}, 0, "Ann", "abc", passwordForm},
        {"password not alnum", {{1, "Ann", "", kAdmin}}, 0, "Ann", "ab-12", passwordForm},
    };
    for (const Case& c : cases)
    {
        // A new record for each case, so that a refused one cannot influence the next.
        AddressListSetting record = Record({});
        for (const AccountSpec& spec : c.accounts)
            AddAccount(record, spec);
        record.m_AccountsEnabled = static_cast<uint32_t>(c.listMode);
        // Boxes add up over the whole test. Counting from here shows that this case brought up
        // exactly one, and that Last() below is its own.
        const size_t boxes = m_boxes.Count();
        const int answer = Run(DLG_USER_PASSWORD_PSHEET, record,
                               [&](CPropertySheet& sheet)
                               {
                                   HWND page = Page(sheet);
                                   if (c.listMode == 0)
                                   {
                                       Fill(page, IDC_UACC_NAME, c.name);
                                       Fill(page, IDC_UACC_PASSWORD, c.password);
                                   }
                                   OkThenCancel(sheet);
                               });
        // Cancel is the answer just when OK left the sheet open; a sheet that had accepted the
        // input would have answered OK.
        EXPECT_EQ(answer, IDCANCEL) << c.what;
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.what;
        EXPECT_EQ(m_boxes.Last().text, c.message) << c.what;
        EXPECT_NE(m_boxes.Last().type & MB_ICONSTOP, 0u) << c.what;
        // The refusal must come before any commit: the number of accounts and the first name are
        // still those of the case, although another name may have been typed.
        EXPECT_EQ(record.m_PortAddresses.GetSize(), static_cast<int>(c.accounts.size())) << c.what;
        if (!c.accounts.empty())
        {
            EXPECT_EQ(std::string(At(record, 0).m_Name), c.accounts[0].name) << c.what;
        }
    }
}

// The single-account form shows the last account of group 1 and gives only that one the new name
// and password (two accounts of one name would break every lookup by name); without an account of
// group 1 it adds account 1 in the three built-in groups. The commit runs twice: the result is one.
TEST_F(UserAccountSheetsTest, TheSingleAccountFormCommitsToOneAccountOrAddsAccountOne)
{
    // Both accounts are in group 1, so the form has to choose between them. It shows the last one,
    // Eve, and Ann must come through the commit unchanged.
    AddressListSetting record = Record({{1, "Ann", "a1b2", kAdmin}, {2, "Eve", "e1e2", kAdmin}});
    std::string shown;
    Run(DLG_USER_PASSWORD_PSHEET, record,
        [&](CPropertySheet& sheet)
        {
            HWND page = Page(sheet);
            // The record starts in list mode, so this click switches to the single form. The
            // choice is stored with OK, as the check of m_AccountsEnabled further down shows.
            ClickNow(page, IDC_UACC_LIST_MODE);
            shown = ControlText(page, IDC_UACC_NAME);
            EXPECT_TRUE(Shown(page, IDC_UACC_NAME));
            EXPECT_FALSE(Shown(page, IDC_UACC_LIST));
            Fill(page, IDC_UACC_NAME, " Max ");
            Fill(page, IDC_UACC_PASSWORD, "max12345");
            DialogDriver::PressSheetButton(sheet, IDOK);
        });
    EXPECT_EQ(shown, "Eve");
    // Two names and not three: the commit changes the shown account in place, and running it again
    // adds nothing.
    EXPECT_EQ(Names(record), (std::vector<std::string>{"Ann", "Max"}));
    EXPECT_EQ(std::string(At(record, 1).m_Password), "max12345");
    EXPECT_EQ(record.m_AccountsEnabled, 0u);

    // The one account is in group 3 alone, so the form finds nobody in group 1 to show and has to
    // make an account on OK.
    AddressListSetting empty = Record({{5, "Op", "", kOperator}});
    empty.m_AccountsEnabled = 0;
    const int answer = Run(DLG_USER_PASSWORD_PSHEET, empty,
                           [&](CPropertySheet& sheet)
                           {
                               Fill(Page(sheet), IDC_UACC_NAME, "Chief");
                               DialogDriver::PressSheetButton(sheet, IDOK);
                           });
    EXPECT_EQ(answer, IDOK);
    // The new account is appended: it stands after "Op" although its number 1 is lower than 5.
    // This path does not sort.
    ASSERT_EQ(Names(empty), (std::vector<std::string>{"Op", "Chief"}));
    EXPECT_EQ(At(empty, 1).m_Number, 1);
    // Groups 1, 2 and 3 together, 2 | 4 | 8 = 14.
    EXPECT_EQ(At(empty, 1).m_GroupBits, (1u << 1) | (1u << 2) | (1u << 3));
}

// Adding to accounts 1, 2 and 4 proposes 3; typing 2 shows account 2's name and typing 3 the new one again;
// the number of an existing account asks: Yes overwrites it, No ends the sheet with 7, Cancel stays.
TEST_F(UserAccountSheetsTest, TheAccountSheetProposesAFreeNumberAndAsksBeforeOverwriting)
{
    // Pairs the answer given to the overwrite question with the one the sheet then returns. Cancel
    // returns to the open sheet, which the Cancel posted by OkThenCancel ends.
    struct Case
    {
        int boxAnswer;
        int sheetAnswer;
    };
    for (const Case& c : {Case{IDYES, IDOK}, Case{IDNO, IDNO}, Case{IDCANCEL, IDCANCEL}})
    {
        AddressListSetting record =
            Record({{1, "Ann", "", kAdmin}, {2, "Bob", "bob12345", 0}, {4, "Dan", "", 0}});
        // The caller's side of an Add: a blank entry is appended first, and the index below points
        // at it. With three accounts stored it stands at position 3.
        record.m_PortAddresses.Add(std::make_unique<PortAddressEntry>());
        record.m_CurrentAccountIndex = 3;
        // Adding, where the number can be edited; 161 in the other tests is editing, where it
        // cannot.
        record.m_ListFlag5 = 160;
        std::vector<std::string> seen;
        // Queued before the sheet runs, as the question appears in the middle of OK. Other boxes
        // would get the default answer.
        m_boxes.Queue(c.boxAnswer);
        const int answer = Run(
            DLG_USER_PASSWORD_SETTINGS_PSHEET, record,
            [&](CPropertySheet& sheet)
            {
                HWND page = Page(sheet);
                seen.push_back(ControlText(page, IDC_USET_NUMBER));
                // Number 2 belongs to Bob, so his name appears. His stored password is not shown,
                // which is why the expected text is "Bob/" with nothing after the slash.
                Fill(page, IDC_USET_NUMBER, "2");
                seen.push_back(ControlText(page, IDC_USET_NAME) + "/" + ControlText(page, IDC_USET_PASSWORD));
                Fill(page, IDC_USET_NUMBER, "3");
                seen.push_back(ControlText(page, IDC_USET_NAME) + "/" + ControlText(page, IDC_USET_PASSWORD));
                // The number goes in before the name. The other way round, the change of number
                // would replace "Bert" with the stored name, and OK would overwrite Bob with his
                // own name.
                Fill(page, IDC_USET_NUMBER, "2");
                Fill(page, IDC_USET_NAME, "Bert");
                OkThenCancel(sheet);
            });
        EXPECT_EQ(seen, (std::vector<std::string>{"3", "Bob/", "/"})) << c.boxAnswer << ": no password is shown";
        EXPECT_EQ(answer, c.sheetAnswer) << c.boxAnswer;
        ASSERT_GE(m_boxes.Count(), 1u);
        // Compares the button bits and the icon bits in one step; other flags of the box are left
        // out of the comparison.
        EXPECT_EQ(m_boxes.Last().type & (MB_YESNOCANCEL | MB_ICONSTOP),
                  static_cast<UINT>(MB_YESNOCANCEL | MB_ICONSTOP));
        if (c.boxAnswer == IDYES)
        {
            EXPECT_EQ(std::string(At(record, 1).m_Name), "Bert");
            // The index moves from the blank entry at 3 to the overwritten account at 1, which
            // tells the caller where the result is.
            EXPECT_EQ(record.m_CurrentAccountIndex, 1);
            EXPECT_EQ(std::string(At(record, 3).m_Name), "")
                << "the new account stays empty for the caller to drop";
        }
    }
}

// The account page's refusals: a number outside 1 to 15 while adding, a name another account has (in
// either direction), a password of three characters; an empty password is accepted.
TEST_F(UserAccountSheetsTest, TheAccountPageRefusesABadNumberATakenNameAndAShortPassword)
{
    // One attempt on the account page, refused or accepted. Mode and index go into the record as
    // the list page would set them.
    struct Case
    {
        int mode;
        int index;
        // Null leaves the number alone, as the edit is disabled when an existing account is
        // edited.
        const char* number;
        const char* name;
        const char* password;
        std::string message; // empty: accepted
    };
    // Position 0 is Ann, 1 is Eve and 2 the blank entry for adding. The name clash is tried both
    // ways, so a search that looks only before or only after the edited account would fail one of
    // them. The fifth case keeps the name "Ann" and gets the password message, which shows that an
    // account does not clash with itself.
    const std::vector<Case> cases = {
        {160, 2, "16", "New", "", RangeText(TXT_MSG_ACCOUNT_NUMBER_RANGE, 1, 15)},
        {160, 2, "0", "New", "", RangeText(TXT_MSG_ACCOUNT_NUMBER_RANGE, 1, 15)},
        {161, 0, nullptr, "Eve", "", "An account named Eve exists already."},
        {161, 1, nullptr, "Ann", "", "An account named Ann exists already."},
        {161, 0, nullptr, "Ann", "abc", RangeText(TXT_MSG_PASSWORD_FORM, 4, 15)},
        {161, 0, nullptr, "Anna", "", ""},
    };
    for (const Case& c : cases)
    {
        AddressListSetting record = Record({{2, "Ann", "", kAdmin}, {5, "Eve", "", 0}});
        // Appended for the adding cases alone; it is what makes index 2 valid there.
        if (c.mode == 160)
            record.m_PortAddresses.Add(std::make_unique<PortAddressEntry>());
        record.m_CurrentAccountIndex = c.index;
        record.m_ListFlag5 = static_cast<uint32_t>(c.mode);
        const size_t boxes = m_boxes.Count();
        bool numberOn = true;
        const int answer = Run(DLG_USER_PASSWORD_SETTINGS_PSHEET, record,
                               [&](CPropertySheet& sheet)
                               {
                                   HWND page = Page(sheet);
                                   numberOn = Enabled(page, IDC_USET_NUMBER);
                                   if (c.number != nullptr)
                                       Fill(page, IDC_USET_NUMBER, c.number);
                                   Fill(page, IDC_USET_NAME, c.name);
                                   Fill(page, IDC_USET_PASSWORD, c.password);
                                   OkThenCancel(sheet);
                               });
        // Checked for accepted and refused cases alike: the number is open exactly while adding.
        EXPECT_EQ(numberOn, c.mode == 160) << c.name;
        if (c.message.empty())
        {
            EXPECT_EQ(answer, IDOK) << c.name;
            EXPECT_EQ(std::string(At(record, c.index).m_Name), c.name);
            // The accepted case edits position 0, whose number was 2 before.
            EXPECT_EQ(At(record, c.index).m_Number, 2) << "editing keeps the number";
            continue;
        }
        EXPECT_EQ(answer, IDCANCEL) << c.name;
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.name;
        EXPECT_EQ(m_boxes.Last().text, c.message) << c.name;
    }
}

// The options page: a switched-on password must have 4 to 15 letters and digits (an empty one would
// protect nothing); the time reads "12 min" and "12" as 12 and refuses 61; a switched-off password
// is emptied; with the list off only the password shows.
TEST_F(UserAccountSheetsTest, TheOptionsPageRequiresARealPasswordAndATimeOfZeroToSixty)
{
    // One setting of the options page: the wanted state of the password switch, the two texts, and
    // what the record and the message should be afterwards.
    struct Case
    {
        bool passwordOn;
        const char* password;
        std::string time; // held here: a text made for a case must outlive the table's making
        std::string message;
        // Nothing in this test sets the record's time beforehand, so the 5 expected after "61" and
        // "min" is the value a new record starts with. A refusal must leave it in place.
        int timeStored;
    };
    const std::string unit = UiTextOf(TXT_UI_LOGOUT_TIME_UNIT);
    // The first two rows have a good time and fail on the password; the last two have the password
    // off and fail on the time. The third and fourth are accepted and store 12, once read with its
    // unit and once without.
    const std::vector<Case> cases = {
        {true, "", "5", RangeText(TXT_MSG_PASSWORD_FORM, 4, 15), 5},
        {true, "ab1", "5", RangeText(TXT_MSG_PASSWORD_FORM, 4, 15), 5},
        {true, "abc123", "12 " + unit, "", 12},
        {false, "abc123", "12", "", 12},
        {false, "", "61", RangeText(TXT_MSG_LOGOUT_TIME_RANGE, 0, 60), 5},
        {false, "", "min", RangeText(TXT_MSG_LOGOUT_TIME_RANGE, 0, 60), 5},
    };
    for (const Case& c : cases)
    {
        AddressListSetting record = Record({{1, "Ann", "", kAdmin}});
        // A stored password that differs from each typed one, so an accepted case shows whether it
        // was replaced or emptied, not merely left as it was.
        record.m_Password = "old12345";
        record.m_PasswordEnabled = 1;
        const std::string time = c.time;
        const size_t boxes = m_boxes.Count();
        bool timeShown = false;
        const int answer = Run(DLG_USER_PASSWORD_PSHEET, record,
                               [&](CPropertySheet& sheet)
                               {
                                   DialogDriver::ShowPage(sheet, 1);
                                   HWND page = Page(sheet);
                                   timeShown = Shown(page, IDC_UOPT_TIME);
                                   // The record starts with the switch on, so it is clicked just
                                   // in the cases that want it off. Clicking without looking would
                                   // turn it the wrong way in the others.
                                   if (Checked(page, IDC_UOPT_PASSWORD_ON) != c.passwordOn)
                                       ClickNow(page, IDC_UOPT_PASSWORD_ON);
                                   // Filling in an empty text counts as typing. In the first case
                                   // the stored password is therefore not kept in its place and OK
                                   // is refused, whereas an edit nobody touched would keep it.
                                   Fill(page, IDC_UOPT_PASSWORD, c.password);
                                   Fill(page, IDC_UOPT_TIME, time);
                                   OkThenCancel(sheet);
                               });
        EXPECT_TRUE(timeShown);
        // Checked before the refused cases leave the loop, so it covers both: the new time after
        // OK, the old one after a refusal.
        EXPECT_EQ(record.m_ListValue2, c.timeStored) << time;
        if (!c.message.empty())
        {
            EXPECT_EQ(answer, IDCANCEL) << time;
            ASSERT_EQ(m_boxes.Count(), boxes + 1) << time;
            EXPECT_EQ(m_boxes.Last().text, c.message) << time;
            continue;
        }
        EXPECT_EQ(answer, IDOK) << time;
        EXPECT_EQ(record.m_PasswordEnabled, c.passwordOn ? 1u : 0u);
        // With the switch off the typed "abc123" is dropped and the stored password is emptied
        // too.
        EXPECT_EQ(std::string(record.m_Password), c.passwordOn ? c.password : "");
    }

    // With the list switched off the page hides the address, time and option controls, as the
    // flags gathered below show. The order of the ids in the loop is the order of the expected
    // values.
    AddressListSetting single = Record({{1, "Ann", "", kAdmin}});
    single.m_AccountsEnabled = 0;
    std::vector<bool> shown;
    Run(DLG_USER_PASSWORD_PSHEET, single,
        [&](CPropertySheet& sheet)
        {
            DialogDriver::ShowPage(sheet, 1);
            HWND page = Page(sheet);
            for (int id :
                 {IDC_UOPT_FIRST_ON, IDC_UOPT_TIME, IDC_UOPT_OPTION, IDC_UOPT_PASSWORD_ON, IDC_UOPT_PASSWORD})
                shown.push_back(Shown(page, id));
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true, true}));
}

// An empty first address is refused with its message while its switch is on.
TEST_F(UserAccountSheetsTest, ASwitchedOnAddressMustNotBeEmpty)
{
    AddressListSetting record = Record({{1, "Ann", "", kAdmin}});
    const int answer = Run(DLG_USER_PASSWORD_PSHEET, record,
                           [&](CPropertySheet& sheet)
                           {
                               DialogDriver::ShowPage(sheet, 1);
                               HWND page = Page(sheet);
                               // The record has this switch off, so the click turns it on while
                               // the address beside it is still empty.
                               ClickNow(page, IDC_UOPT_FIRST_ON);
                               OkThenCancel(sheet);
                           });
    EXPECT_EQ(answer, IDCANCEL);
    ASSERT_GE(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ADDRESS_EMPTY));
    // The refused switch did not reach the record. The second half depends on this: it uses the
    // same record again and expects one click to turn the switch on.
    EXPECT_EQ(record.m_ListFlag1, 0u);

    // A plain address is checked and registered; the switched-off second one is cleared.
    record.m_ListFlag3 = 1;
    // Together with the flag above this makes a second address that is switched on and has a
    // handle, so that there is something to clear.
    record.m_ListAddress2 = 9;
    const int kept = Run(DLG_USER_PASSWORD_PSHEET, record,
                         [&](CPropertySheet& sheet)
                         {
                             DialogDriver::ShowPage(sheet, 1);
                             HWND page = Page(sheet);
                             // Turns the first switch on; the click on the second one, which
                             // starts on, turns it off.
                             ClickNow(page, IDC_UOPT_FIRST_ON);
                             Fill(page, IDC_UOPT_FIRST, "D100");
                             ClickNow(page, IDC_UOPT_SECOND_ON);
                             DialogDriver::PressSheetButton(sheet, IDOK);
                         });
    EXPECT_EQ(kept, IDOK);
    EXPECT_EQ(record.m_ListFlag1, 1u);
    // The typed "D100" is stored as the handle it was registered under and not as text.
    EXPECT_EQ(record.m_ListAddress1, 1u) << "the device manager's handle";
    EXPECT_EQ(record.m_ListFlag3, 0u);
    // The old handle 9 must go with the switch, not merely be ignored while the flag is 0.
    EXPECT_EQ(record.m_ListAddress2, 0u);
    EXPECT_GE(m_devices.Count(WM_DM_VALIDATE_ADDRESS), 1);
}

// Deleting a group nobody's usage names frees its slot and ends every account's membership in it, so
// a group made later in the slot starts empty; a group whose usage lists places stays, with its
// message; built-in groups and the account's own groups show grey.
TEST_F(UserAccountSheetsTest, ADeletedGroupLeavesNoMemberAndAGroupInUseStays)
{
    // Night is group 4 and Day group 5. Ann has 2 | 16 = 18, Bob has 16 | 32 = 48 and Cy nothing,
    // so a removal of Night changes two accounts that are not the one being edited.
    AddressListSetting record =
        Record({{1, "Ann", "", kAdmin | (1u << 4)}, {2, "Bob", "", (1u << 4) | (1u << 5)}, {3, "Cy", "", 0}},
               {"Night", "Day"});
    // What keeps Day alive is an entry with its number and at least one reference. The record owns
    // the entry once it is added.
    auto* usage = new TextArraysRecord;
    usage->m_GroupNumber = 5;
    usage->m_References.Add(7);
    record.m_TextArrays.Add(TakeOwnership(usage));
    // The sheet is opened on Cy, whose empty group word means that none of the groups shows grey
    // for being his own.
    record.m_CurrentAccountIndex = 2;
    record.m_ListFlag5 = 161;
    std::vector<std::string> items;
    std::vector<bool> grey;
    const int answer =
        Run(DLG_USER_PASSWORD_SETTINGS_PSHEET, record,
            [&](CPropertySheet& sheet)
            {
                DialogDriver::ShowPage(sheet, 1);
                HWND page = Page(sheet);
                HWND all = ::GetDlgItem(page, IDC_UGRP_ALL);
                for (int i = 0; i < ::SendMessageA(all, LB_GETCOUNT, 0, 0); ++i)
                {
                    // LB_GETTEXT copies the whole text without knowing the buffer's size, so group
                    // names in this test must stay shorter than 64 characters.
                    char text[64] = {};
                    ::SendMessageA(all, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
                    items.push_back(text);
                    // Grey is read from the value the page attaches to the item, not from painted
                    // pixels, so the check does not depend on the list having been drawn.
                    grey.push_back(::SendMessageA(all, LB_GETITEMDATA, i, 0) == 0xB5B5B5);
                }
                // Selecting by message adds to the selection and brings no notice to the page, so
                // the notice is sent by hand after the loop. Until then the buttons would still
                // reflect the earlier selection.
                for (const char* name : {"Day", "Night"})
                    ::SendMessageA(all, LB_SETSEL, TRUE,
                                   ::SendMessageA(all, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                  reinterpret_cast<LPARAM>(name)));
                ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_UGRP_ALL, LBN_SELCHANGE),
                               reinterpret_cast<LPARAM>(all));
                // One selected group is in use and one is not, and Remove is on all the same: use
                // is checked per group when the button is pressed.
                EXPECT_TRUE(Enabled(page, IDC_UGRP_REMOVE));
                // Removes Night and keeps Day within one click; the box about Day closes with the
                // default answer.
                ClickNow(page, IDC_UGRP_REMOVE);
                DialogDriver::PressSheetButton(sheet, IDOK);
            });
    const std::string admin = UiTextOf(TXT_UI_GROUP_ADMINISTRATORS);
    // The project's groups follow the built-in ones by name, so Day stands before Night although
    // its slot comes after.
    EXPECT_EQ(items, (std::vector<std::string>{admin, UiTextOf(TXT_UI_GROUP_MAINTENANCE),
                                               UiTextOf(TXT_UI_GROUP_OPERATORS), "Day", "Night"}));
    EXPECT_EQ(grey, (std::vector<bool>{true, false, false, false, false}))
        << "the administrators' group has a member";
    EXPECT_EQ(answer, IDOK);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "Day is in use and is kept.");
    const auto* night = static_cast<const IndexedNameSetting*>(record.m_Names[3]);
    // A freed slot stays in the array with the number -1 and no name. The slots after it do not
    // move, which keeps group 5 at slot 4 and the account bits valid.
    EXPECT_EQ(night->m_Index, -1);
    EXPECT_EQ(std::string(night->m_Name), "");
    EXPECT_EQ(std::string(static_cast<const IndexedNameSetting*>(record.m_Names[4])->m_Name), "Day");
    // 18 without Night's 16 leaves 2.
    EXPECT_EQ(At(record, 0).m_GroupBits, kAdmin) << "Night's bit left Ann";
    // 48 without 16 leaves 32, so just the removed group's bit is cleared and not the whole word.
    EXPECT_EQ(At(record, 1).m_GroupBits, 1u << 5) << "Night's bit left Bob, Day's stayed";
}
// The time spin steps by one within 0 to 60 (a positive delta lowers, as the up arrow's negative
// one raises) and drops the unit before reading; its own position change is refused.
TEST_F(UserAccountSheetsTest, TheTimeSpinStepsWithinZeroToSixty)
{
    AddressListSetting record = Record({{1, "Ann", "", kAdmin}});
    std::vector<std::string> shown;
    // The answer to each step notice. A nonzero answer tells the up-down control not to move its
    // own position, since the page keeps the value in the edit.
    std::vector<LRESULT> refused;
    Run(DLG_USER_PASSWORD_PSHEET, record,
        [&](CPropertySheet& sheet)
        {
            DialogDriver::ShowPage(sheet, 1);
            HWND page = Page(sheet);
            // The shown text is compared without the unit, so the numbers can be written plainly
            // in the expected list whatever the unit's text is.
            const std::string unit = " " + UiTextOf(TXT_UI_LOGOUT_TIME_UNIT);
            // The value goes down by the delta and is held within the limits: 60 - (-1) = 61
            // becomes 60, 0 - 1 = -1 becomes 0, 12 + 1 = 13. A text without a number counts as 0,
            // and one step down from there stays at 0.
            for (auto [text, delta] :
                 {std::pair<const char*, int>{"60", -1}, {"0", 1}, {"12 min", -1}, {"x", 1}})
            {
                Fill(page, IDC_UOPT_TIME, text);
                // The notice an up-down control sends before it changes, built by hand and sent to
                // its parent page, so no mouse input is needed.
                NMUPDOWN step = {};
                step.hdr.hwndFrom = ::GetDlgItem(page, IDC_UOPT_TIME_SPIN);
                step.hdr.idFrom = IDC_UOPT_TIME_SPIN;
                step.hdr.code = UDN_DELTAPOS;
                step.iDelta = delta;
                refused.push_back(
                    ::SendMessageA(page, WM_NOTIFY, IDC_UOPT_TIME_SPIN, reinterpret_cast<LPARAM>(&step)));
                std::string now = ControlText(page, IDC_UOPT_TIME);
                // The length is compared first, so the subtraction cannot go below zero. A text
                // that is nothing but the unit is left as it is and would show up in the
                // comparison.
                if (now.size() > unit.size() && now.compare(now.size() - unit.size(), unit.size(), unit) == 0)
                    now.erase(now.size() - unit.size());
                shown.push_back(now);
            }
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
    EXPECT_EQ(shown, (std::vector<std::string>{"60", "0", "13", "0"}));
    EXPECT_EQ(refused, (std::vector<LRESULT>{1, 1, 1, 1}));
}

// A built-in group another account is in shows grey to this account: Add, Rename and Remove are off
// for it, and the Delete key takes its normal path; a group of the project is renamed through code
// 107 and keeps its members.
TEST_F(UserAccountSheetsTest, BuiltInGroupsHoldOneAccountAndARenameKeepsTheMembers)
{
    // Ann alone is in the administrators' group and Bob alone in Night, group 4. Cy, whose account
    // is edited, belongs to neither and must still do so at the end.
    AddressListSetting record =
        Record({{1, "Ann", "", kAdmin}, {2, "Bob", "", 1u << 4}, {3, "Cy", "", 0}}, {"Night"});
    record.m_CurrentAccountIndex = 2;
    record.m_ListFlag5 = 161;
    std::vector<bool> adminButtons;
    std::vector<std::string> items;
    // Waits for the group-name dialog, which appears only when Rename is clicked inside the
    // sheet's action. It is a plain dialog, so it is queued with Queue and not with QueueSheet.
    m_driver.Queue(DialogDriver::FillAndPress({{IDC_GROUP_NAME_TEXT, "Late"}}, IDOK));
    const int answer =
        Run(DLG_USER_PASSWORD_SETTINGS_PSHEET, record,
            [&](CPropertySheet& sheet)
            {
                DialogDriver::ShowPage(sheet, 1);
                HWND page = Page(sheet);
                HWND all = ::GetDlgItem(page, IDC_UGRP_ALL);
                // Clears the whole list first, since -1 addresses all items, and then selects one
                // by its exact text. The closing notice makes the page bring its buttons up to
                // date.
                auto select = [&](const std::string& name)
                {
                    ::SendMessageA(all, LB_SETSEL, FALSE, -1);
                    ::SendMessageA(all, LB_SETSEL, TRUE,
                                   ::SendMessageA(all, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                  reinterpret_cast<LPARAM>(name.c_str())));
                    ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_UGRP_ALL, LBN_SELCHANGE),
                                   reinterpret_cast<LPARAM>(all));
                };
                select(UiTextOf(TXT_UI_GROUP_ADMINISTRATORS));
                for (int id : {IDC_UGRP_ADD, IDC_UGRP_RENAME, IDC_UGRP_REMOVE})
                    adminButtons.push_back(Enabled(page, id));
                // Handed straight to the sheet's message filter, as its message loop would do.
                // FALSE means the key was not consumed as a Remove. The message is not dispatched
                // afterwards, so nothing else happens to the list.
                MSG key = {all, WM_KEYDOWN, VK_DELETE, 0, 0, {0, 0}};
                EXPECT_FALSE(sheet.PreTranslateMessage(&key))
                    << "Remove is off: the key takes its normal path";
                select("Night");
                EXPECT_TRUE(Enabled(page, IDC_UGRP_RENAME));
                // Comes back after the name dialog has closed, so the list read below already
                // shows the new name.
                ClickNow(page, IDC_UGRP_RENAME);
                for (int i = 0; i < ::SendMessageA(all, LB_GETCOUNT, 0, 0); ++i)
                {
                    char text[64] = {};
                    ::SendMessageA(all, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
                    items.push_back(text);
                }
                DialogDriver::PressSheetButton(sheet, IDOK);
            });
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(adminButtons, (std::vector<bool>{false, false, false}));
    // One dialog through the loader: the attempts on the built-in group asked for none.
    EXPECT_EQ(m_loaderCodes, (std::vector<int>{DLG_SECURITY_GROUP_NAME}));
    // Stops the test before the last item is read if the list has another length.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[3], "Late");
    EXPECT_EQ(std::string(static_cast<const IndexedNameSetting*>(record.m_Names[3])->m_Name), "Late");
    // Membership goes by the group's number, which a rename does not touch, so no account needs
    // changing.
    EXPECT_EQ(At(record, 1).m_GroupBits, 1u << 4) << "Bob stays in the renamed group";
    EXPECT_EQ(At(record, 2).m_GroupBits, 0u);
}

// The separator draws an etched line through the middle, broken where its text and padding stand
// at the end its alignment names; a control taller than wide draws a vertical line and no text.
TEST(SeparatorStaticTest, TheLineIsBrokenOnlyWhereTheAlignedTextStands)
{
    // One call of PaddedText: the control's style and text going in, the padded text and the
    // drawing format expected back.
    struct Case
    {
        DWORD style;
        const char* text;
        const char* padded;
        UINT format;
    };
    // The two spaces stand on the side where the line meets the text: after it at the left, before
    // it at the right, on both sides in the centre. An empty text still gets them. A control that
    // takes no prefix keeps its ampersand as a plain character, and the drawing format says so.
    for (const Case& c : {Case{SS_LEFT, "Ab", "Ab  ", DT_LEFT}, Case{SS_CENTER, "Ab", "  Ab  ", DT_CENTER},
                          Case{SS_RIGHT | SS_NOPREFIX, "A&b", "  A&b", DT_RIGHT | DT_NOPREFIX},
                          Case{SS_LEFT, "", "  ", DT_LEFT}})
    {
        // Filled by the call below through a reference. DT_LEFT is zero, so the left cases pass
        // when neither the centre nor the right bit is set; that is why the format is masked
        // before it is compared.
        UINT format = 0;
        EXPECT_EQ(std::string(CSeparatorStatic::PaddedText(c.text, c.style, format)), c.padded);
        EXPECT_EQ(format & (DT_LEFT | DT_CENTER | DT_RIGHT | DT_NOPREFIX), c.format) << c.padded;
    }
    // Asked from the system, since the colour of the line depends on the user's colour scheme.
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    // Paints the control into a bitmap of its own and reads back single pixels, so nothing has to
    // be visible on the screen. It returns nothing because ASSERT_NE can be used only in a
    // function without a result.
    auto draw = [&](DWORD style, int width, int height, const char* text, std::vector<COLORREF>& probe,
                    std::initializer_list<POINT> points)
    {
        // A child of a message-only window: no top-level window of the test comes or goes.
        HWND control = ::CreateWindowExA(0, "STATIC", text, WS_CHILD | style, 0, 0, width, height,
                                         HWND_MESSAGE, nullptr, nullptr, nullptr);
        ASSERT_NE(control, nullptr);
        HDC screen = ::GetDC(nullptr);
        HDC dc = ::CreateCompatibleDC(screen);
        // Made to match the screen and not the memory context: a new memory context holds a
        // monochrome bitmap, and one made to match it would lose the colours the test reads.
        HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
        // Kept to be selected back at the end, because a bitmap still selected into a context
        // cannot be deleted.
        HGDIOBJ kept = ::SelectObject(dc, bitmap);
        // The bitmap's first contents are undefined, so it is filled with white. A pixel the
        // painting leaves alone then has a known colour.
        RECT all = {0, 0, width, height};
        ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        CSeparatorStatic::Paint(control, dc);
        for (POINT point : points)
            probe.push_back(::GetPixel(dc, point.x, point.y));
        ::SelectObject(dc, kept);
        ::DeleteObject(bitmap);
        ::DeleteDC(dc);
        ::ReleaseDC(nullptr, screen);
        ::DestroyWindow(control);
    };
    std::vector<COLORREF> left;
    // The control is 20 high, so y = 10 is its middle, where the line runs. x = 2 lies in the text
    // and x = 190 well beyond it.
    draw(SS_LEFT, 200, 20, "Groups", left, {{2, 10}, {190, 10}});
    EXPECT_NE(left[0], shadow) << "the text stands over the line's start";
    EXPECT_EQ(left[1], shadow);
    std::vector<COLORREF> right;
    // The same two points with the text at the other end, so the expected colours change places.
    draw(SS_RIGHT, 200, 20, "Groups", right, {{2, 10}, {190, 10}});
    EXPECT_EQ(right[0], shadow);
    EXPECT_NE(right[1], shadow);
    std::vector<COLORREF> vertical;
    // 80 high and 10 wide makes the line vertical at x = 5. It is probed near both ends to show
    // that no text breaks it, and the point at x = 1 shows that nothing is drawn beside it.
    draw(SS_LEFT, 10, 80, "Groups", vertical, {{5, 2}, {5, 70}, {1, 2}});
    EXPECT_EQ(vertical[0], shadow);
    EXPECT_EQ(vertical[1], shadow);
    EXPECT_EQ(vertical[2], RGB(255, 255, 255)) << "no text beside the vertical line";
}
// The group page of code 105 draws its description heading as a separator in the Seva and an older
// build alike: the heading's text at the start, the etched line through the rest of the control.
TEST_F(UserAccountSheetsTest, EachBuildsGroupPageDrawsItsDescriptionHeadingAsASeparator)
{
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        // Has to come before Run, which calls the entry point of the library chosen here.
        UseSeriesLibrary(library);
        AddressListSetting record = Record({{1, "Ann", "", kAdmin}});
        record.m_CurrentAccountIndex = 0;
        // Neither value can pass for the line's colour, so a separator that was never read fails
        // the check of the end point.
        COLORREF atStart = CLR_INVALID;
        COLORREF atEnd = CLR_INVALID;
        Run(DLG_USER_PASSWORD_SETTINGS_PSHEET, record,
            [&](CPropertySheet& sheet)
            {
                DialogDriver::ShowPage(sheet, 1);
                // Fetched after the page change, since the control belongs to the second page.
                HWND separator = ::GetDlgItem(Page(sheet), IDC_UGRP_SEPARATOR);
                ASSERT_NE(separator, nullptr);
                ::RedrawWindow(separator, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
                // The redraw above has finished painting when it returns, because of
                // RDW_UPDATENOW, so the pixels read below are those of this control and not of a
                // pending paint.
                RECT client = {};
                ::GetClientRect(separator, &client);
                HDC dc = ::GetDC(separator);
                atStart = ::GetPixel(dc, 1, client.bottom / 2);
                // The right edge is just outside the client area; four pixels back lies inside it
                // and far from the heading at the start.
                atEnd = ::GetPixel(dc, client.right - 4, client.bottom / 2);
                ::ReleaseDC(separator, dc);
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
            });
        EXPECT_NE(atStart, shadow) << library << ": the heading's text stands over the line's start";
        EXPECT_EQ(atEnd, shadow) << library << ": the etched line runs to the end";
    }
}

// Damaged records: code 105 on an index outside the accounts opens nothing and answers Cancel; a list
// of more than fifteen accounts opens with Add off and every row listed.
TEST_F(UserAccountSheetsTest, AnIndexOutsideTheAccountsOpensNothingAndAnOverfullListAddsNothing)
{
    // The two accounts stand at 0 and 1. So -1 is just before the list, 2 is the first position
    // after it, and 99 is far outside.
    for (int index : {-1, 2, 99})
    {
        AddressListSetting record = Record({{1, "Ann", "", kAdmin}, {2, "Bob", "", 0}});
        record.m_CurrentAccountIndex = index;
        record.m_ListFlag5 = 161;
        const int opened = m_driver.SheetsOpened();
        // Called without Run, as no sheet is to open and a queued action would wait for a later
        // one.
        EXPECT_EQ(m_createDialog(DLG_USER_PASSWORD_SETTINGS_PSHEET, &record), IDCANCEL) << index;
        EXPECT_EQ(m_driver.SheetsOpened(), opened) << index;
    }
    AddressListSetting full = Record({});
    // Seventeen accounts, two more than the fifteen numbers allowed. The text made for each name
    // lasts until AddAccount has returned, which is long enough for it to be copied.
    for (int number = 1; number <= 17; ++number)
        AddAccount(full, {number, ("U" + std::to_string(number)).c_str(), "", kAdmin});
    int rows = 0;
    bool addOn = true;
    Run(DLG_USER_PASSWORD_PSHEET, full,
        [&](CPropertySheet& sheet)
        {
            HWND page = Page(sheet);
            rows = Rows(page);
            addOn = Enabled(page, IDC_UACC_ADD);
            // Clicked although the button is off. No inner action is queued, and the empty list of
            // loader codes at the end proves that no sheet was asked for.
            ClickNow(page, IDC_UACC_ADD);
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
    EXPECT_EQ(rows, 17);
    EXPECT_FALSE(addOn);
    EXPECT_TRUE(m_loaderCodes.empty()) << "no account sheet for a full list";
}

// Edit (a double click) opens code 105 on the row's account; a new name comes back re-sorted with the
// same row selected, and the default account follows the choice of the list.
TEST_F(UserAccountSheetsTest, EditByDoubleClickChangesTheRowsAccountAndTheDefaultAccountIsChosen)
{
    AddressListSetting record = Record({{1, "Ann", "", kAdmin}, {3, "Cy", "", 0}});
    // The default account is stored by number and not by position: 3 is Cy, who stands at position
    // 1.
    record.m_ListValue1 = 3;
    std::string defaultShown;
    std::vector<std::string> names;
    Run(DLG_USER_PASSWORD_PSHEET, record,
        [&](CPropertySheet& sheet)
        {
            HWND page = Page(sheet);
            defaultShown = SelectedText(page, IDC_UACC_DEFAULT);
            // The double-click notice sent below carries no row, so the page has to go by the
            // selection made here.
            SelectListRow(page, 1);
            m_driver.QueueSheet(
                [](CPropertySheet& settings)
                {
                    HWND general = Page(settings);
                    // While editing, the number is closed and the stored name is filled in, unlike
                    // the empty page of an Add.
                    EXPECT_FALSE(Enabled(general, IDC_USET_NUMBER));
                    EXPECT_EQ(ControlText(general, IDC_USET_NAME), "Cy");
                    Fill(general, IDC_USET_NAME, "Cyd");
                    DialogDriver::PressSheetButton(settings, IDOK);
                });
            // Just the common header of a notice, built by hand. It is sent, so the settings sheet
            // has opened and ended before the rows are read.
            NMHDR click = {::GetDlgItem(page, IDC_UACC_LIST), static_cast<UINT_PTR>(IDC_UACC_LIST),
                           static_cast<UINT>(NM_DBLCLK)};
            ::SendMessageA(page, WM_NOTIFY, IDC_UACC_LIST, reinterpret_cast<LPARAM>(&click));
            for (int row = 0; row < Rows(page); ++row)
                names.push_back(ListCellText(page, IDC_UACC_LIST, row, 1));
            // Cyd keeps number 3 and so sorts after Ann's 1 again: same row, still selected.
            EXPECT_EQ(SelectedRow(page), 1);
            // Setting the choice by message brings no notice either, so the page is told by the
            // message after it. Without that it would still hold Cy as the default account.
            HWND combo = ::GetDlgItem(page, IDC_UACC_DEFAULT);
            ::SendMessageA(combo, CB_SETCURSEL, 0, 0);
            ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_UACC_DEFAULT, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(combo));
            DialogDriver::PressSheetButton(sheet, IDOK);
        });
    EXPECT_EQ(defaultShown, "Cy");
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Cyd"}));
    EXPECT_EQ(Names(record), (std::vector<std::string>{"Ann", "Cyd"}));
    EXPECT_EQ(record.m_ListValue1, 0) << "the first entry of the default list names no account";
}

// Edit and Delete follow the row last chosen in the list, as the list reports each change: off for
// the sixteenth row of an overfull list, on again for a row below it, also with row 0 still selected.
TEST_F(UserAccountSheetsTest, EditAndDeleteFollowTheRowLastChosenInTheList)
{
    // Ann and fifteen more make sixteen accounts, one over the limit, so the last row exists but
    // is beyond what can be edited.
    AddressListSetting record = Record({{1, "Ann", "", kAdmin}});
    for (int number = 2; number <= 16; ++number)
        AddAccount(record, {number, ("U" + std::to_string(number)).c_str(), "", kOperator});
    std::vector<bool> editOn;
    std::vector<bool> deleteOn;
    Run(DLG_USER_PASSWORD_PSHEET, record,
        [&](CPropertySheet& sheet)
        {
            HWND page = Page(sheet);
            // Row 15 is the sixteenth, since rows count from zero. Row 2 comes second to show that
            // the buttons turn on again and do not stay off.
            for (int row : {15, 2})
            {
                SelectListRow(page, row);
                editOn.push_back(Enabled(page, IDC_UACC_EDIT));
                deleteOn.push_back(Enabled(page, IDC_UACC_DELETE));
            }
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
    EXPECT_EQ(editOn, (std::vector<bool>{false, true}));
    EXPECT_EQ(deleteOn, (std::vector<bool>{false, true}));
}
// Neither build shows a stored password, on the account page (edit mode) nor in the single-account
// form: the edit starts empty, the account keeps its password unless one is typed, and a password typed
// and then erased clears it.
TEST_F(UserAccountSheetsTest, EachBuildKeepsAStoredPasswordUnshownUnlessOneIsTyped)
{
    // One way of treating the password edit, together with the password that should be stored
    // afterwards.
    struct Case
    {
        std::vector<const char*> typed; // the password edit's texts in turn; none: not touched
        const char* stored;
    };
    // The first and the last case both end with an empty edit. They differ only in that something
    // was typed, and that alone decides between keeping "bob12345" and clearing it.
    const Case cases[] = {{{}, "bob12345"}, {{"new12345"}, "new12345"}, {{"x", ""}, ""}};
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        for (const Case& c : cases)
        {
            AddressListSetting record = Record({{1, "Ann", "", kAdmin}, {2, "Bob", "bob12345", 0}});
            record.m_CurrentAccountIndex = 1;
            record.m_ListFlag5 = 161;
            // Starts as something other than empty, so the check for an empty edit fails if the
            // page was never read.
            std::string shown = "?";
            const int answer = Run(DLG_USER_PASSWORD_SETTINGS_PSHEET, record,
                                   [&](CPropertySheet& sheet)
                                   {
                                       HWND page = Page(sheet);
                                       shown = ControlText(page, IDC_USET_PASSWORD);
                                       // Changes the name in each case, so there is a real commit
                                       // to observe even where the password is not touched.
                                       Fill(page, IDC_USET_NAME, "Bert");
                                       for (const char* text : c.typed)
                                           Fill(page, IDC_USET_PASSWORD, text);
                                       OkThenCancel(sheet);
                                   });
            const std::string label = std::string(library) + " " + c.stored;
            EXPECT_EQ(answer, IDOK) << label;
            EXPECT_EQ(shown, "") << label;
            EXPECT_EQ(std::string(At(record, 1).m_Name), "Bert") << label;
            EXPECT_EQ(std::string(At(record, 1).m_Password), c.stored) << label;
        }

        // The same rule on the list page's single form. OK is pressed with nothing typed at all,
        // which must not turn the empty edit into an empty password.
        AddressListSetting single = Record({{1, "Ann", "ann12345", kAdmin}});
        single.m_AccountsEnabled = 0;
        std::string shown = "?";
        Run(DLG_USER_PASSWORD_PSHEET, single,
            [&](CPropertySheet& sheet)
            {
                shown = ControlText(Page(sheet), IDC_UACC_PASSWORD);
                OkThenCancel(sheet);
            });
        EXPECT_EQ(shown, "") << library;
        EXPECT_EQ(std::string(At(single, 0).m_Password), "ann12345") << library;
    }
}

// The options page shows no stored password either: an untouched edit keeps it, a typed one replaces
// it, and switching the password on without typing one is refused where none is stored.
TEST_F(UserAccountSheetsTest, TheOptionsPasswordIsNeverShownAndKeptUnlessRetyped)
{
    // One case of the options password: what is stored, what is typed, the sheet's answer and the
    // password left in the record.
    const struct
    {
        const char* stored;
        const char* typed; // null: not touched
        int answer;
        const char* kept;
    } cases[] = {{"old12345", nullptr, IDOK, "old12345"},
                 {"old12345", "new12345", IDOK, "new12345"},
                 {"", nullptr, IDCANCEL, ""}};
    // The third case is the counterpart of the first: the edit is untouched in both, but with
    // nothing stored there is nothing to keep, and OK is refused.
    for (const auto& c : cases)
    {
        AddressListSetting record = Record({{1, "Ann", "", kAdmin}});
        record.m_Password = c.stored;
        // The switch starts on exactly where a password is stored, so the click further down is
        // needed in the last case alone.
        record.m_PasswordEnabled = c.stored[0] != '\0' ? 1 : 0;
        std::string shown = "?";
        const int answer = Run(DLG_USER_PASSWORD_PSHEET, record,
                               [&](CPropertySheet& sheet)
                               {
                                   DialogDriver::ShowPage(sheet, 1);
                                   HWND page = Page(sheet);
                                   shown = ControlText(page, IDC_UOPT_PASSWORD);
                                   if (!Checked(page, IDC_UOPT_PASSWORD_ON))
                                       ClickNow(page, IDC_UOPT_PASSWORD_ON);
                                   if (c.typed != nullptr)
                                       Fill(page, IDC_UOPT_PASSWORD, c.typed);
                                   OkThenCancel(sheet);
                               });
        // The dash marks an edit that was not touched, to tell it from an empty text in the
        // failure message.
        const std::string label = std::string(c.stored) + "/" + (c.typed != nullptr ? c.typed : "-");
        EXPECT_EQ(shown, "") << label;
        EXPECT_EQ(answer, c.answer) << label;
        EXPECT_EQ(std::string(record.m_Password), c.kept) << label;
    }
}

// An older build's add mode offers a used level to no one: typing it shows nothing of its account, OK
// refuses it with the level's message and the focus on the level, and a free level then adds the
// account, leaving the other one as it was.
TEST_F(UserAccountSheetsTest, AnOlderBuildRefusesAUsedLevelWhileAdding)
{
    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    AddressListSetting record = Record({{1, "Ann", "", kAdmin}, {2, "Bob", "bob12345", 0}, {4, "Dan", "", 0}});
    // The blank entry for the new account, at position 3 after the three stored ones.
    record.m_PortAddresses.Add(std::make_unique<PortAddressEntry>());
    record.m_CurrentAccountIndex = 3;
    record.m_ListFlag5 = 160;
    std::vector<std::string> seen;
    std::string refusal;
    int focus = 0;
    const int answer = Run(DLG_USER_PASSWORD_SETTINGS_PSHEET, record,
                           [&](CPropertySheet& sheet)
                           {
                               HWND page = Page(sheet);
                               seen.push_back(ControlText(page, IDC_USET_NUMBER));
                               // Typed before the number here, on purpose: it must still be there
                               // after the used level 2 is entered. In the Seva build the same
                               // step would replace it with Bob's name.
                               Fill(page, IDC_USET_NAME, "Max");
                               Fill(page, IDC_USET_NUMBER, "2");
                               seen.push_back(ControlText(page, IDC_USET_NAME) + "/" +
                                              ControlText(page, IDC_USET_PASSWORD));
                               Fill(page, IDC_USET_PASSWORD, "max12345");
                               // Counted just before OK, so a box that came up earlier, while
                               // typing, would not pass for the refusal.
                               const size_t boxes = m_boxes.Count();
                               ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
                               if (m_boxes.Count() == boxes + 1)
                                   refusal = m_boxes.Last().text;
                               // Read at once, before the next texts are filled in. OK was sent
                               // alone and not with a Cancel behind it, because the sheet has to
                               // stay open to be corrected.
                               focus = ::GetDlgCtrlID(::GetFocus());
                               // The name and password typed earlier are still in place, so a free
                               // level is all that was missing.
                               Fill(page, IDC_USET_NUMBER, "3");
                               OkThenCancel(sheet);
                           });
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "Max/"}));
    CString expected;
    // The message names the level that was refused, here 2.
    expected.Format(MessageTextOf(TXT_MSG_ACCOUNT_LEVEL_USED).c_str(), 2);
    EXPECT_EQ(refusal, static_cast<LPCSTR>(expected));
    EXPECT_EQ(focus, IDC_USET_NUMBER);
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(std::string(At(record, 1).m_Name), "Bob");
    EXPECT_EQ(std::string(At(record, 1).m_Password), "bob12345");
    // The new account is in the blank entry, with the corrected level, while Bob at position 1
    // keeps his name and password.
    EXPECT_EQ(At(record, 3).m_Number, 3);
    EXPECT_EQ(std::string(At(record, 3).m_Name), "Max");
    EXPECT_EQ(std::string(At(record, 3).m_Password), "max12345");
    // Nothing was overwritten, so the index still names the entry the caller had appended.
    EXPECT_EQ(record.m_CurrentAccountIndex, 3);
}

// An older build's options page has no password: its switch and edit are hidden and the record's
// password is kept; a time without a number is stored as 0, 61 is still refused.
TEST_F(UserAccountSheetsTest, AnOlderOptionsPageHasNoPasswordAndTakesATimeWithoutNumberAsZero)
{
    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    const std::string unit = UiTextOf(TXT_UI_LOGOUT_TIME_UNIT);
    // One time text, the sheet's answer and the time stored afterwards. In this build "min" and
    // "abc" with the unit count as 0, where the Seva build refuses a text without a number.
    const struct
    {
        std::string time;
        int answer;
        int stored;
    } cases[] = {{"min", IDOK, 0}, {"abc " + unit, IDOK, 0}, {"61 " + unit, IDCANCEL, 7}, {"60", IDOK, 60}};
    for (const auto& c : cases)
    {
        AddressListSetting record = Record({{1, "Ann", "", kAdmin}});
        record.m_Password = "old12345";
        record.m_PasswordEnabled = 1;
        record.m_ListFlag2 = 1;
        // Differs from the accepted results 0 and 60, so the 7 expected after "61" shows that the
        // refused sheet stored nothing.
        record.m_ListValue2 = 7;
        std::vector<bool> shown;
        const size_t boxes = m_boxes.Count();
        const int answer = Run(DLG_USER_PASSWORD_PSHEET, record,
                               [&](CPropertySheet& sheet)
                               {
                                   DialogDriver::ShowPage(sheet, 1);
                                   HWND page = Page(sheet);
                                   // Gathers both password controls and the time edit, so the
                                   // check also shows that the page itself is there and just the
                                   // password part is hidden.
                                   shown = {Shown(page, IDC_UOPT_PASSWORD_ON), Shown(page, IDC_UOPT_PASSWORD),
                                            Shown(page, IDC_UOPT_TIME)};
                                   Fill(page, IDC_UOPT_TIME, c.time);
                                   OkThenCancel(sheet);
                               });
        EXPECT_EQ(shown, (std::vector<bool>{false, false, true})) << c.time;
        EXPECT_EQ(answer, c.answer) << c.time;
        EXPECT_EQ(record.m_ListValue2, c.stored) << c.time;
        // One box for the refused time and none for the others: reading a text as 0 happens
        // without a message.
        EXPECT_EQ(m_boxes.Count(), boxes + (c.answer == IDOK ? 0 : 1)) << c.time;
        // The hidden controls must not be committed as "off" and "empty"; switch and password stay
        // as stored, whether OK went through or was refused.
        EXPECT_EQ(record.m_PasswordEnabled, 1u) << c.time;
        EXPECT_EQ(std::string(record.m_Password), "old12345") << c.time;
    }
}
} // namespace UserAccountSheetsTests
