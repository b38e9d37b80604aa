// The project's and the editor's settings dialogs in the installed program as an engineer uses them:
// the operator accounts with a group of their own, the editor's user settings and the movie list,
// each changed, kept through a save or the end of the program, and shown again after a restart.
#include "SevaProjectTest.h"

#include <commctrl.h>

#include "ArchivePacker.h"
#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "Contracts/ResourceLibrary/SevaFileDialogIds.h"
#include "Contracts/ResourceLibrary/SevaMovieVideoIds.h"
#include "Contracts/ResourceLibrary/SevaSettingsDialogIds.h"
#include "Contracts/ResourceLibrary/SevaSmallDialogIds.h"
#include "Contracts/ResourceLibrary/SevaUserAccountIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RecipeChannelSteps.h"
#include "RemoteControls.h"

namespace
{
// The ribbon's user security button and the main panel's user settings button.
constexpr WPARAM kUserSecurity = 32996;
constexpr WPARAM kUserSettings = 35019;
// The movie test creates its project with this model, while the account and user settings tests
// take kModel48.
const char kMovieModel[] = "Seva 54";
const char kMovieNode[] = "Movie and Video Settings";
const char kAdministrators[] = "Administrator";
// Besides being typed and looked up in list boxes, this text is searched for as plain bytes in the
// saved project's files. A name that a new project already contains would make that search succeed
// without the group having been saved.
const char kOwnGroup[] = "Night";
const char kAccount[] = "Ann";

// Puts the texts into one line for failure messages, with brackets so that blanks and borders
// show: {"a", "b c"} becomes "[a][b c]". An empty list gives "", while a list holding one empty
// text gives "[]"; the recipe block page test relies on the first when it compares the result with
// "".
std::string Joined(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += "[" + text + "]";
    return joined;
}
} // namespace

// Steps shared by the tests on these dialogs. Windows are recognised by the id of a control they
// hold, not by their titles, and the helpers that open one return null when it does not come in
// time, so the caller has to assert the handle before using it. Helpers that use ASSERT return
// void and stop just themselves; their callers wrap them in ASSERT_NO_FATAL_FAILURE to stop the
// test as well.
class ProjectSettingsDialogsProgramTest : public SevaProjectTest
{
protected:
    // The program's newest dialog holding a control of that id at any depth (a sheet's page control
    // included) that is not one of the windows given; null when none came in time.
    static HWND DialogWith(ProgramUnderTest& program, int controlId, std::vector<HWND> open = {})
    {
        // Stays null when the wait runs out, which is why the result of WaitUntil need not be
        // looked at.
        HWND found = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                // The windows are listed afresh on each poll, because the dialog comes up some
                // time after the click that asked for it. The first window to pass the tests is
                // taken, in the order TopLevelWindows gives them, so a dialog already open that
                // holds the same id has to be passed in open.
                for (HWND window : program.TopLevelWindows())
                {
                    // Fifteen characters and the terminating null fit. "#32770" has six, and a
                    // longer class name that is cut off cannot equal it. If the window has gone
                    // since it was listed, the name stays empty and the window is skipped.
                    char name[16] = "";
                    GetClassNameA(window, name, sizeof name);
                    // "#32770" is the system's window class for dialogs, which property sheets and
                    // message boxes have too. Hidden dialogs are passed over, since nobody could
                    // use them yet.
                    if (!IsWindowVisible(window) || std::string(name) != "#32770" ||
                        std::find(open.begin(), open.end(), window) != open.end())
                        continue;
                    // A sheet's controls are children of its page and not of the sheet itself, so
                    // a search among the direct children would miss them.
                    if (RemoteControls::FindDescendant(window, controlId) != nullptr)
                    {
                        found = window;
                        return true;
                    }
                }
                return false;
            },
            kDialogLimit);
        return found;
    }

    // The user security button's account sheet; listPage is its account list page.
    static HWND OpenAccounts(ProgramUnderTest& program, HWND frame, HWND& listPage)
    {
        // Two results that can fail separately: the sheet is returned even when its list page
        // could not be shown, in which case listPage is null. When the sheet itself is missing,
        // listPage is set to null too, so no old handle is left in it.
        Choose(frame, kUserSecurity);
        HWND accounts = DialogWith(program, IDC_UACC_LIST);
        listPage = accounts != nullptr ? RemoteControls::ShowPageWith(accounts, IDC_UACC_LIST) : nullptr;
        return accounts;
    }

    // The user settings button's sheet.
    static HWND OpenUserSettings(ProgramUnderTest& program, HWND frame)
    {
        // Returns the sheet, not a page. The callers go on with ShowPageWith to reach the edit
        // page or the general page, since the sheet may be showing either.
        Choose(frame, kUserSettings);
        return DialogWith(program, IDC_USERGEN_DEFAULT_PATH);
    }

    // The project saved from the ribbon; true once the saved project file holds the text.
    static bool SavedHolding(HWND frame, const std::string& projectFile, const std::string& text)
    {
        // The menu command returns no result, so the saved file itself is the proof. The text
        // should be one that no earlier save of this project holds, or the first poll could
        // succeed on the old file.
        Choose(frame, kSaveProject);
        // Each poll unpacks the project file again into a new temporary folder. While the file is
        // missing or cannot be unpacked yet, FilesHolding gives an empty list and the wait simply
        // goes on.
        return ProgramUnderTest::WaitUntil([&] { return !FilesHolding(projectFile, text).empty(); },
                                           kDialogLimit);
    }

    // The sheet's OK or Cancel clicked; true once the sheet is gone.
    static bool EndSheet(HWND sheet, int button)
    {
        // The result of the click is not used, because the sheet's disappearance decides. A sheet
        // that refuses OK with a message stays open, so this returns false after the full limit,
        // and the callers then print the text of the dialog in front.
        DialogDriver::PressButton(sheet, button);
        return ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit);
    }

    // The waiting half of EndSheet, for dialogs whose button the caller has pressed itself and
    // checked separately.
    static bool Gone(HWND window)
    {
        return ProgramUnderTest::WaitUntil([&] { return !IsWindow(window); }, kDialogLimit);
    }

    // The folder dialog that the page's button opens, given the folder and ended with OK.
    static void ChooseFolder(ProgramUnderTest& program, HWND sheet, HWND page, int button,
                             const std::string& folder)
    {
        // A failed ASSERT leaves just this helper, so callers need ASSERT_NO_FATAL_FAILURE around
        // the call or they would go on with the folder dialog still open.
        ASSERT_TRUE(DialogDriver::PressButton(page, button));
        // The sheet stays open beneath the folder dialog and is excluded, so that the helper
        // cannot take it for the dialog just asked for.
        HWND chooser = DialogWith(program, IDC_CHOOSER_FOLDER, {sheet});
        ASSERT_NE(nullptr, chooser) << "the folder dialog";
        EXPECT_TRUE(DialogDriver::SetControlText(chooser, IDC_CHOOSER_FOLDER, folder));
        EXPECT_TRUE(DialogDriver::PressButton(chooser, IDOK));
        // The callers read the page's folder field right after this returns, so the dialog must
        // have closed first. If it refused the folder, the message it showed becomes the failure
        // text.
        ASSERT_TRUE(Gone(chooser)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // The system's file dialog that the button opens, given the path and ended with OK.
    static void ChooseFile(ProgramUnderTest& program, HWND sheet, HWND page, int button,
                           const std::string& path)
    {
        ASSERT_TRUE(DialogDriver::PressButton(page, button));
        // The file dialog may have its name field as a combo box or as an edit control. The combo
        // box form is waited for first, so a dialog of the other form is found after that first
        // wait has used up its whole limit.
        HWND dialog = DialogWith(program, kFileNameCombo, {sheet});
        if (dialog == nullptr)
            dialog = DialogWith(program, kFileNameEdit, {sheet});
        ASSERT_NE(nullptr, dialog) << "the file dialog";
        // Asks the dialog that was found which of the two fields it has, and prefers the combo
        // box, in the same order as the search above.
        const int field = GetDlgItem(dialog, kFileNameCombo) != nullptr ? kFileNameCombo : kFileNameEdit;
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, field, path));
        EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
        // The dialog being gone does not mean that the program has finished reading or writing the
        // file. Callers wait for the file's contents or for the list's new rows themselves.
        ASSERT_TRUE(Gone(dialog)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // The unpacked files of a saved project file whose bytes hold the text.
    static std::vector<std::string> FilesHolding(const std::string& projectFile, const std::string& text)
    {
        // An empty result means either that no file holds the text or that the archive could not
        // be unpacked. That suits polling, but a check that a text is absent could not rely on it.
        std::vector<std::string> holding;
        TempFolder unpacked;
        if (!ArchivePacker::Unpack(projectFile, unpacked.Path()))
            return holding;
        // TreeOf pairs a file's name (first) with its contents (second). The search compares plain
        // bytes, so a text stored in another encoding, such as UTF-16, would not be found.
        for (const auto& file : TreeOf(unpacked.Path()))
            if (file.second.find(text) != std::string::npos)
                holding.push_back(file.first);
        return holding;
    }
};

// A new group made through the group dialog and given to a new account, OK, and the project saved:
// the program started again on the project shows the account in the list and the group among its
// memberships.
TEST_F(ProjectSettingsDialogsProgramTest, AnAccountsOwnGroupIsKeptThroughASaveAndARestart)
{
    const std::string projectFile = m_folder.File(std::string(kProjectName) + kProjectFileEnding);
    {
        // The inner block ends the first run before the second ProgramUnderTest is made. Window
        // handles from this run are worthless in the next one, so the second half of the test
        // opens and looks up everything again.
        ProgramUnderTest program;
        HWND sevaFrame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, m_folder.Path(), kModel48, sevaFrame));

        HWND listPage = nullptr;
        HWND accounts = OpenAccounts(program, sevaFrame, listPage);
        ASSERT_NE(nullptr, accounts) << "the account sheet";
        ASSERT_NE(nullptr, listPage);
        // BM_CLICK toggles the box, so it is sent just when the box is not yet ticked. It is
        // posted and not sent, so the test does not wait for whatever the program does in answer
        // to the click.
        if (SendMessageA(GetDlgItem(listPage, IDC_UACC_LIST_MODE), BM_GETCHECK, 0, 0) != BST_CHECKED)
            PostMessageA(GetDlgItem(listPage, IDC_UACC_LIST_MODE), BM_CLICK, 0, 0);
        ASSERT_TRUE(DialogDriver::PressButton(listPage, IDC_UACC_ADD));

        // The account sheet is still open beneath and is excluded, as are both sheets when the
        // group dialog is looked for below. Each further dialog needs the whole list of those
        // under it.
        HWND account = DialogWith(program, IDC_USET_NAME, {accounts});
        ASSERT_NE(nullptr, account) << "the account settings sheet";
        HWND settingsPage = RemoteControls::ShowPageWith(account, IDC_USET_NAME);
        EXPECT_TRUE(DialogDriver::SetControlText(settingsPage, IDC_USET_NAME, kAccount));
        EXPECT_TRUE(DialogDriver::SetControlText(settingsPage, IDC_USET_PASSWORD, "4711"));
        // IDC_UGRP_GROUP_LIST is a button despite its name: it identifies the group page here and
        // opens the group dialog in the next step. The list boxes of the page are IDC_UGRP_ALL for
        // the groups on offer and IDC_UGRP_MEMBERS for the account's own.
        HWND groupPage = RemoteControls::ShowPageWith(account, IDC_UGRP_GROUP_LIST);
        ASSERT_NE(nullptr, groupPage) << "the group page";
        ASSERT_TRUE(DialogDriver::PressButton(groupPage, IDC_UGRP_GROUP_LIST));

        HWND groups = DialogWith(program, IDC_SECGROUP_NAME, {accounts, account});
        ASSERT_NE(nullptr, groups) << "the group dialog";
        EXPECT_TRUE(DialogDriver::SetControlText(groups, IDC_SECGROUP_NAME, kOwnGroup));
        // Tells the dialog that its name field has changed, as typing would, before Add is
        // pressed, so that a dialog which follows the name through this notification has it by
        // then.
        RemoteControls::Notify(groups, IDC_SECGROUP_NAME, EN_CHANGE);
        EXPECT_TRUE(DialogDriver::PressButton(groups, IDC_SECGROUP_ADD));
        // The wait just gives the list time to take the new name before OK; its result is not
        // checked here. A group that does not arrive fails further down, where the group page has
        // to offer it.
        ProgramUnderTest::WaitUntil(
            [&]
            {
                const auto names = RemoteControls::ListBoxTexts(GetDlgItem(groups, IDC_SECGROUP_LIST));
                return std::find(names.begin(), names.end(), kOwnGroup) != names.end();
            },
            kDialogLimit);
        EXPECT_TRUE(DialogDriver::PressButton(groups, IDOK));
        ASSERT_TRUE(Gone(groups)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

        HWND all = GetDlgItem(groupPage, IDC_UGRP_ALL);
        // The group page is another window than the group dialog and takes up the new group in its
        // own time, hence a second wait, this time checked. The message lists what was offered
        // instead.
        EXPECT_TRUE(ProgramUnderTest::WaitUntil(
            [&]
            {
                const auto names = RemoteControls::ListBoxTexts(all);
                return std::find(names.begin(), names.end(), kOwnGroup) != names.end();
            },
            kDialogLimit))
            << "the new group is offered: " << Joined(RemoteControls::ListBoxTexts(all));
        // Both lines are selected together so that one press of Add gives the account both groups.
        EXPECT_TRUE(
            RemoteControls::SelectListBoxLines(groupPage, IDC_UGRP_ALL, {kAdministrators, kOwnGroup}));
        EXPECT_TRUE(DialogDriver::PressButton(groupPage, IDC_UGRP_ADD));
        // The comparison covers the whole list, so an additional membership or another order fails
        // as well as a missing group.
        EXPECT_TRUE(ProgramUnderTest::WaitUntil(
            [&]
            {
                return RemoteControls::ListBoxTexts(GetDlgItem(groupPage, IDC_UGRP_MEMBERS)) ==
                       std::vector<std::string>{kAdministrators, kOwnGroup};
            },
            kDialogLimit))
            << "the account's memberships";
        // The sheets are ended from the inside out: the account's own sheet first, whose OK puts
        // the account into the list beneath, then the account sheet, whose OK hands the list to
        // the project. The row count between the two shows that the first step worked.
        ASSERT_TRUE(EndSheet(account, IDOK)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_EQ(1, RemoteControls::ListViewRows(GetDlgItem(listPage, IDC_UACC_LIST)));
        ASSERT_TRUE(EndSheet(accounts, IDOK)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

        EXPECT_TRUE(SavedHolding(sevaFrame, projectFile, kOwnGroup)) << "the saved project holds the group";
        // No second wait is needed, because SavedHolding has just seen the same file unpack with
        // the group in it, and group and account are written by the same save.
        EXPECT_FALSE(FilesHolding(projectFile, kAccount).empty()) << "and the account";
        ExitCleanly(program, sevaFrame);
    }
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    HWND listPage = nullptr;
    HWND accounts = OpenAccounts(program, sevaFrame, listPage);
    ASSERT_NE(nullptr, accounts);
    HWND list = GetDlgItem(listPage, IDC_UACC_LIST);
    EXPECT_EQ(BST_CHECKED, SendMessageA(GetDlgItem(listPage, IDC_UACC_LIST_MODE), BM_GETCHECK, 0, 0))
        << "the accounts still form a list";
    ASSERT_EQ(1, RemoteControls::ListViewRows(list)) << "the account is listed";
    // Columns count from 0, so the account's name stands in the second one.
    EXPECT_EQ(kAccount, RemoteControls::ListViewText(list, 0, 1));
    // Edit works on the selected row, so the selection has to come before the button.
    ASSERT_TRUE(RemoteControls::SelectListViewRow(list, 0));
    ASSERT_TRUE(DialogDriver::PressButton(listPage, IDC_UACC_EDIT));
    HWND account = DialogWith(program, IDC_USET_NAME, {accounts});
    ASSERT_NE(nullptr, account) << "the account settings sheet";
    HWND groupPage = RemoteControls::ShowPageWith(account, IDC_UGRP_MEMBERS);
    ASSERT_NE(nullptr, groupPage);
    EXPECT_EQ((std::vector<std::string>{kAdministrators, kOwnGroup}),
              RemoteControls::ListBoxTexts(GetDlgItem(groupPage, IDC_UGRP_MEMBERS)));
    // The group must also be among those on offer, not just in the account's memberships. This
    // shows that the project keeps the group itself and that membership does not take it off the
    // offered list.
    const auto offered = RemoteControls::ListBoxTexts(GetDlgItem(groupPage, IDC_UGRP_ALL));
    EXPECT_NE(offered.end(), std::find(offered.begin(), offered.end(), kOwnGroup));
    EXPECT_TRUE(EndSheet(account, IDCANCEL));
    EXPECT_TRUE(EndSheet(accounts, IDCANCEL));
    ExitCleanly(program, sevaFrame);
}

// The single account and the options page's password protection and log-out time: a password of two
// digits is refused with a message and the sheet stays; a real one is taken, saved with the project
// and shown switched on again after a restart.
TEST_F(ProjectSettingsDialogsProgramTest, TheProtectionPasswordMustBeARealOneAndIsKeptThroughARestart)
{
    const std::string projectFile = m_folder.File(std::string(kProjectName) + kProjectFileEnding);
    {
        ProgramUnderTest program;
        HWND sevaFrame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, m_folder.Path(), kModel48, sevaFrame));
        HWND listPage = nullptr;
        HWND accounts = OpenAccounts(program, sevaFrame, listPage);
        ASSERT_NE(nullptr, accounts);
        // The name and password fields filled in next belong to the single account, so the test
        // stops if the page is in list mode. The first test switches that mode on with the same
        // box.
        ASSERT_EQ(BST_UNCHECKED, SendMessageA(GetDlgItem(listPage, IDC_UACC_LIST_MODE), BM_GETCHECK, 0, 0))
            << "a new project has the single account";
        EXPECT_TRUE(DialogDriver::SetControlText(listPage, IDC_UACC_NAME, "Admin"));
        EXPECT_TRUE(DialogDriver::SetControlText(listPage, IDC_UACC_PASSWORD, "1111"));
        HWND options = RemoteControls::ShowPageWith(accounts, IDC_UOPT_PASSWORD_ON);
        ASSERT_NE(nullptr, options) << "the options page";
        // Clicked without asking for its state, so this step counts on the protection being off in
        // a new project. If it started switched on, the click would turn it off.
        PostMessageA(GetDlgItem(options, IDC_UOPT_PASSWORD_ON), BM_CLICK, 0, 0);
        ASSERT_EQ(BST_CHECKED, SendMessageA(GetDlgItem(options, IDC_UOPT_TIME_ON), BM_GETCHECK, 0, 0))
            << "the log-out time is on in a new project";
        // Two digits, below the lower bound that the refusal names ("4 to 15"). The password that
        // is accepted later, "9876", has exactly four and so also checks that the bound itself is
        // allowed.
        EXPECT_TRUE(DialogDriver::SetControlText(options, IDC_UOPT_PASSWORD, "12"));
        // Set before the refused OK and not again afterwards, so the "30 min" seen after the
        // restart also shows that the refusal did not throw away the page's other entries.
        EXPECT_TRUE(DialogDriver::SetControlText(options, IDC_UOPT_TIME, "30"));
        // EndSheet would be wrong here: the sheet is meant to stay, and its message has to be
        // answered before anything else can go on.
        DialogDriver::PressButton(accounts, IDOK);
        const std::string refusal = AnswerBoxOver(program, {accounts, sevaFrame}, IDOK);
        EXPECT_NE(std::string::npos, refusal.find("4 to 15")) << refusal;
        EXPECT_TRUE(IsWindow(accounts)) << "the sheet stays";
        // The page handle from before the refusal is used again, since the sheet and its pages are
        // still the same windows. Just the password is corrected, then OK is tried once more.
        EXPECT_TRUE(DialogDriver::SetControlText(options, IDC_UOPT_PASSWORD, "9876"));
        ASSERT_TRUE(EndSheet(accounts, IDOK)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_TRUE(SavedHolding(sevaFrame, projectFile, "Admin")) << "the saved project holds the account";
        ExitCleanly(program, sevaFrame);
    }
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    HWND listPage = nullptr;
    HWND accounts = OpenAccounts(program, sevaFrame, listPage);
    ASSERT_NE(nullptr, accounts);
    EXPECT_EQ("Admin", ProgramUnderTest::ControlText(listPage, IDC_UACC_NAME));
    HWND options = RemoteControls::ShowPageWith(accounts, IDC_UOPT_PASSWORD_ON);
    ASSERT_NE(nullptr, options);
    EXPECT_EQ(BST_CHECKED, SendMessageA(GetDlgItem(options, IDC_UOPT_PASSWORD_ON), BM_GETCHECK, 0, 0));
    EXPECT_EQ(BST_CHECKED, SendMessageA(GetDlgItem(options, IDC_UOPT_TIME_ON), BM_GETCHECK, 0, 0));
    // The field was given "30" and is read back with its unit, so the expected text differs from
    // the one typed.
    EXPECT_EQ("30 min", ProgramUnderTest::ControlText(options, IDC_UOPT_TIME));
    EXPECT_TRUE(EndSheet(accounts, IDCANCEL));
    ExitCleanly(program, sevaFrame);
}

// The user settings changed on both pages (the default folder chosen through the folder dialog), OK,
// and the program ended: the settings file holds them, and the program started again shows them.
TEST_F(ProjectSettingsDialogsProgramTest, TheUserSettingsAreShownAgainAsSetAfterARestart)
{
    // A folder of its own for the chosen paths, apart from m_folder, which holds the project.
    TempFolder projects;
    // The folder dialog answers a folder without its last backslash; the default folder is kept with one.
    const std::string chosenFolder = projects.Path().substr(0, projects.Path().size() - 1);
    // Path() ends with a backslash, so the name is simply appended. The result has no backslash at
    // its end and is expected back in exactly this form, unlike the default folder.
    const std::string autoSaveFolder = projects.Path() + "auto";
    // Made before the program starts, so that the folder dialog is given a folder that exists.
    ASSERT_TRUE(CreateDirectoryA(autoSaveFolder.c_str(), nullptr));
    {
        ProgramUnderTest program;
        HWND sevaFrame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, m_folder.Path(), kModel48, sevaFrame));
        HWND sheet = OpenUserSettings(program, sevaFrame);
        ASSERT_NE(nullptr, sheet) << "the user settings sheet";

        HWND edit = RemoteControls::ShowPageWith(sheet, IDC_USEREDIT_ADDRESS_INCREMENT);
        ASSERT_NE(nullptr, edit);
        if (SendMessageA(GetDlgItem(edit, IDC_USEREDIT_ADDRESS_SWITCH), BM_GETCHECK, 0, 0) != BST_CHECKED)
            PostMessageA(GetDlgItem(edit, IDC_USEREDIT_ADDRESS_SWITCH), BM_CLICK, 0, 0);
        EXPECT_TRUE(DialogDriver::SetControlText(edit, IDC_USEREDIT_ADDRESS_INCREMENT, "7"));
        // Clicked without a look at its state, unlike the address switch above. The test expects
        // TextAutoResize=1 afterwards and so counts on the setting being off at the start.
        PostMessageA(GetDlgItem(edit, IDC_USEREDIT_TEXT_RESIZE), BM_CLICK, 0, 0);

        HWND general = RemoteControls::ShowPageWith(sheet, IDC_USERGEN_CHANGE_FONT);
        ASSERT_NE(nullptr, general);
        ASSERT_NO_FATAL_FAILURE(
            ChooseFolder(program, sheet, general, IDC_USERGEN_DEFAULT_BROWSE, chosenFolder));
        // Before OK the page shows the folder as the dialog answered it, without a last backslash.
        // The settings file and the page after a restart are expected to have it with one.
        EXPECT_EQ(chosenFolder, ProgramUnderTest::ControlText(general, IDC_USERGEN_DEFAULT_PATH));
        if (SendMessageA(GetDlgItem(general, IDC_USERGEN_AUTOSAVE), BM_GETCHECK, 0, 0) != BST_CHECKED)
            PostMessageA(GetDlgItem(general, IDC_USERGEN_AUTOSAVE), BM_CLICK, 0, 0);
        EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_USERGEN_INTERVAL, "25"));
        ASSERT_NO_FATAL_FAILURE(
            ChooseFolder(program, sheet, general, IDC_USERGEN_AUTOSAVE_BROWSE, autoSaveFolder));
        EXPECT_EQ(autoSaveFolder, ProgramUnderTest::ControlText(general, IDC_USERGEN_AUTOSAVE_FOLDER));
        ASSERT_TRUE(EndSheet(sheet, IDOK)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ExitCleanly(program, sevaFrame, IDNO);
    }
    // Read after the program has ended, so settings that it writes as late as its exit are in the
    // file too.
    const std::string settings = TempFolder::Read(m_settingsFile);
    // The entries are searched for anywhere in the file, without regard to their section.
    // DefaultPath is expected with the added backslash, AutoSavePath exactly as chosen. On a
    // failure the whole file is printed, which shows the value that was written instead.
    for (const std::string& line : std::vector<std::string>{
             "IncrementAddress=7", "EnableIncrementAddress=1", "TextAutoResize=1", "AutoSave=1",
             "AutoSaveTime=25", "DefaultPath=" + chosenFolder + "\\", "AutoSavePath=" + autoSaveFolder})
        EXPECT_NE(std::string::npos, settings.find(line)) << line << " in\n" << settings;

    ProgramUnderTest program;
    // The first project was left without saving, and the user settings belong to the program and
    // not to a project, so a second new project serves to open the sheet. Its own folder keeps it
    // apart from the files of the first.
    const std::string again = m_folder.Path() + "again";
    ASSERT_TRUE(CreateDirectoryA(again.c_str(), nullptr));
    HWND sevaFrame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, again, kModel48, sevaFrame));
    HWND sheet = OpenUserSettings(program, sevaFrame);
    ASSERT_NE(nullptr, sheet);
    HWND edit = RemoteControls::ShowPageWith(sheet, IDC_USEREDIT_ADDRESS_INCREMENT);
    EXPECT_EQ(BST_CHECKED, SendMessageA(GetDlgItem(edit, IDC_USEREDIT_ADDRESS_SWITCH), BM_GETCHECK, 0, 0));
    EXPECT_EQ("7", ProgramUnderTest::ControlText(edit, IDC_USEREDIT_ADDRESS_INCREMENT));
    EXPECT_EQ(BST_CHECKED, SendMessageA(GetDlgItem(edit, IDC_USEREDIT_TEXT_RESIZE), BM_GETCHECK, 0, 0));
    HWND general = RemoteControls::ShowPageWith(sheet, IDC_USERGEN_CHANGE_FONT);
    // The field is expected with the backslash now, although the same field showed the folder
    // without one before OK.
    EXPECT_EQ(chosenFolder + "\\", ProgramUnderTest::ControlText(general, IDC_USERGEN_DEFAULT_PATH));
    EXPECT_EQ(BST_CHECKED, SendMessageA(GetDlgItem(general, IDC_USERGEN_AUTOSAVE), BM_GETCHECK, 0, 0));
    EXPECT_EQ("25", ProgramUnderTest::ControlText(general, IDC_USERGEN_INTERVAL));
    EXPECT_EQ(autoSaveFolder, ProgramUnderTest::ControlText(general, IDC_USERGEN_AUTOSAVE_FOLDER));
    EXPECT_TRUE(EndSheet(sheet, IDCANCEL));
    ExitCleanly(program, sevaFrame, IDNO);
}

// Saving automatically ticked with no folder chosen: OK says that a folder is needed and the sheet
// stays, the tick kept on the page; once a folder is chosen OK takes both, and the program started
// again shows them (in a newer and an older series).
TEST_F(ProjectSettingsDialogsProgramTest, SavingAutomaticallyAsksForItsFolderAndIsKeptOnceItHasOne)
{
    for (const char* model : {"Seva 52", "Lobi 21"})
    {
        SCOPED_TRACE(model);
        // Both rounds use the same settings file, and a round ends with saving switched on and a
        // folder set. Without this reset the second round would start with the box ticked and the
        // refusal could not be provoked. It is written before the program starts, so the program
        // reads the reset values.
        ASSERT_TRUE(WritePrivateProfileStringA("UserSettings", "AutoSave", "0", m_settingsFile.c_str()));
        ASSERT_TRUE(WritePrivateProfileStringA("UserSettings", "AutoSavePath", "", m_settingsFile.c_str()));
        TempFolder saves;
        const std::string autoSaveFolder = saves.Path() + "auto";
        ASSERT_TRUE(CreateDirectoryA(autoSaveFolder.c_str(), nullptr));
        // A folder for each model, because m_folder is shared by both rounds and the projects
        // would otherwise get in each other's way.
        const std::string projectFolder = m_folder.Path() + model;
        ASSERT_TRUE(CreateDirectoryA(projectFolder.c_str(), nullptr));
        // Returns the page and hands the sheet out by reference. A missing sheet gives a null
        // page, so one assertion on the page covers both.
        auto openGeneralPage = [&](ProgramUnderTest& program, HWND frame, HWND& sheet) -> HWND
        {
            sheet = OpenUserSettings(program, frame);
            return sheet != nullptr ? RemoteControls::ShowPageWith(sheet, IDC_USERGEN_CHANGE_FONT) : nullptr;
        };
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, projectFolder, model, frame));
            HWND sheet = nullptr;
            HWND general = openGeneralPage(program, frame, sheet);
            ASSERT_NE(nullptr, general) << "the user settings' general page";
            ASSERT_EQ(BST_UNCHECKED,
                      SendMessageA(GetDlgItem(general, IDC_USERGEN_AUTOSAVE), BM_GETCHECK, 0, 0));
            // Tick waits up to the limit for the box to be ticked, so the OK pressed next meets a
            // page that already has the switch on.
            EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(general, IDC_USERGEN_AUTOSAVE), kDialogLimit));
            // Pressed directly and not through EndSheet, because the sheet has to refuse and stay
            // open. The message is then compared with its whole text, not just searched for a
            // part.
            ASSERT_TRUE(DialogDriver::PressButton(sheet, IDOK));
            EXPECT_EQ("Choose a folder for the automatic saves.", AnswerBoxOver(program, {sheet}, IDOK));
            ASSERT_TRUE(IsWindow(sheet)) << "the sheet stays";
            EXPECT_EQ(BST_CHECKED,
                      SendMessageA(GetDlgItem(general, IDC_USERGEN_AUTOSAVE), BM_GETCHECK, 0, 0));
            // The box is not touched again after the refusal: the second OK has to take the tick
            // that was kept together with the folder chosen now.
            ASSERT_NO_FATAL_FAILURE(
                ChooseFolder(program, sheet, general, IDC_USERGEN_AUTOSAVE_BROWSE, autoSaveFolder));
            ASSERT_TRUE(EndSheet(sheet, IDOK)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            ExitCleanly(program, frame, IDNO);
        }
        ProgramUnderTest program;
        // projectFolder has no backslash at its end, unlike TempFolder's Path(), so the separator
        // is written out here.
        const std::string again = projectFolder + "\\again";
        ASSERT_TRUE(CreateDirectoryA(again.c_str(), nullptr));
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, again, model, frame));
        HWND sheet = nullptr;
        HWND general = openGeneralPage(program, frame, sheet);
        ASSERT_NE(nullptr, general);
        EXPECT_EQ(BST_CHECKED, SendMessageA(GetDlgItem(general, IDC_USERGEN_AUTOSAVE), BM_GETCHECK, 0, 0));
        EXPECT_EQ(autoSaveFolder, ProgramUnderTest::ControlText(general, IDC_USERGEN_AUTOSAVE_FOLDER));
        EXPECT_TRUE(EndSheet(sheet, IDCANCEL));
        ExitCleanly(program, frame, IDNO);
    }
}

namespace
{
// The names of the movie list's rows, in order (its third column).
std::vector<std::string> MovieNames(HWND list)
{
    // The names come back as the list shows them, full paths such as "A:\MOVIE\intro.mp4", since
    // column 2 counted from 0 is the third. The list belongs to another process and may change
    // while it is read; callers that expect a change put the call into WaitUntil, so an incomplete
    // reading is simply followed by another.
    std::vector<std::string> names;
    for (int row = 0; row < RemoteControls::ListViewRows(list); ++row)
        names.push_back(RemoteControls::ListViewText(list, row, 2));
    return names;
}
} // namespace

// Adds the two steps for the movie sheet to the shared dialog helpers. The sheet is reached
// through the project tree and not by a ribbon command, so a separate driver program does the
// double click and its exit code tells whether it worked.
class MovieListProgramTest : public ProjectSettingsDialogsProgramTest
{
protected:
    // The movie sheet opened by a double click on its project tree node; its list page.
    HWND OpenMovieSheet(ProgramUnderTest& program, HWND& sheet)
    {
        // The quotation marks keep the node's name, which contains blanks, together as one
        // argument. A driver that fails is reported here without ending the helper; the sheet then
        // does not come and the caller's assertion on the page stops the test.
        EXPECT_EQ(0, RunBuildProgram("TreeScreensDriver.exe", std::string("\"node:") + kMovieNode + "\""))
            << "the project tree's movie node";
        sheet = DialogWith(program, IDC_MOVIE_LIST);
        return sheet != nullptr ? RemoteControls::ShowPageWith(sheet, IDC_MOVIE_LIST) : nullptr;
    }

    // A movie added through the movie file dialog with the name typed.
    static void AddMovie(ProgramUnderTest& program, HWND sheet, HWND page, const std::string& name)
    {
        // The name is typed without folder or ending, and the program completes it: "intro" is
        // expected in the list as "A:\MOVIE\intro.mp4".
        ASSERT_TRUE(DialogDriver::PressButton(page, IDC_MOVIE_ADD));
        HWND dialog = DialogWith(program, IDC_MOVIE_FILE_PATH, {sheet});
        ASSERT_NE(nullptr, dialog) << "the movie file dialog";
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_MOVIE_FILE_PATH, name));
        EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
        ASSERT_TRUE(Gone(dialog)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }
};

// On a project of the model with movies: two movies added, the list exported, one deleted and the
// file imported again gives both back; with a recording choice, two recording values and the video
// mode changed, OK and a save keep them all, and the project opened again in a new run of the
// program shows them.
TEST_F(MovieListProgramTest, AnExportedMovieListImportsBackAndTheListIsKeptThroughASaveAndARestart)
{
    const std::string projectFile = m_folder.File(std::string(kProjectName) + kProjectFileEnding);
    const std::string listFile = m_folder.File("movie.lst");
    const std::vector<std::string> both = {"A:\\MOVIE\\intro.mp4", "A:\\MOVIE\\line5.mp4"};
    {
        ProgramUnderTest program;
        HWND sevaFrame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, m_folder.Path(), kMovieModel, sevaFrame));
        HWND sheet = nullptr;
        HWND page = OpenMovieSheet(program, sheet);
        ASSERT_NE(nullptr, page) << "the movie sheet";
        HWND list = GetDlgItem(page, IDC_MOVIE_LIST);
        ASSERT_NO_FATAL_FAILURE(AddMovie(program, sheet, page, "intro"));
        ASSERT_NO_FATAL_FAILURE(AddMovie(program, sheet, page, "line5"));
        EXPECT_EQ(both, MovieNames(list));

        ASSERT_NO_FATAL_FAILURE(ChooseFile(program, sheet, page, IDC_MOVIE_EXPORT, listFile));
        // The program writes the list after its file dialog has gone: wait for the whole text.
        const std::string exported = both[0] + "\r\n" + both[1] + "\r\n";
        // The result of the wait is dropped on purpose: the comparison after it repeats the check
        // and, on a failure, prints the expected and the written text. Both movies stand on a line
        // of their own, ended with carriage return and line feed.
        ProgramUnderTest::WaitUntil([&] { return TempFolder::Read(listFile) == exported; }, kDialogLimit);
        EXPECT_EQ(exported, TempFolder::Read(listFile));
        // Row 0 is "intro", so "line5" has to be what remains after the deletion.
        ASSERT_TRUE(RemoteControls::SelectListViewRow(list, 0));
        ASSERT_TRUE(DialogDriver::PressButton(page, IDC_MOVIE_DELETE));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return RemoteControls::ListViewRows(list) == 1; },
                                                kDialogLimit));
        EXPECT_EQ(std::vector<std::string>{both[1]}, MovieNames(list));
        // "line5" is still in the list when the file comes in. Getting exactly the two names back
        // in order shows that the import does not add it a second time.
        ASSERT_NO_FATAL_FAILURE(ChooseFile(program, sheet, page, IDC_MOVIE_IMPORT, listFile));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return MovieNames(list) == both; }, kDialogLimit))
            << "the import gives both back";
        // A message box over the sheet would be the dialog found here, so finding the sheet itself
        // means that the import raised no message.
        EXPECT_EQ(sheet, program.FindDialog())
            << "no message: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

        HWND recording = RemoteControls::ShowPageWith(sheet, IDC_RECORD_VALUE_3);
        ASSERT_NE(nullptr, recording) << "the recording page";
        // CB_SETCURSEL changes the selection without the combo box telling its parent, so the
        // notification is sent by hand afterwards. Without it the page would not learn of the
        // choice. The recipe channel's data type below needs the same pair of steps.
        SendMessageA(GetDlgItem(recording, IDC_RECORD_CHOICE_2), CB_SETCURSEL, 1, 0);
        RemoteControls::Notify(recording, IDC_RECORD_CHOICE_2, CBN_SELCHANGE);
        EXPECT_TRUE(DialogDriver::SetControlText(recording, IDC_RECORD_VALUE_3, "200"));
        EXPECT_TRUE(DialogDriver::SetControlText(recording, IDC_RECORD_VALUE_4, "50"));
        HWND video = RemoteControls::ShowPageWith(sheet, IDC_MOVIE_VIDEO_MODE_1);
        ASSERT_NE(nullptr, video) << "the video page";
        // The value is not read back at once, as the click is posted; the reopened sheet after the
        // restart is where the mode is checked.
        PostMessageA(GetDlgItem(video, IDC_MOVIE_VIDEO_MODE_1), BM_CLICK, 0, 0);
        ASSERT_TRUE(EndSheet(sheet, IDOK)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

        EXPECT_TRUE(SavedHolding(sevaFrame, projectFile, both[1])) << "the saved project holds the list";
        ExitCleanly(program, sevaFrame);
    }
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    HWND sheet = nullptr;
    HWND page = OpenMovieSheet(program, sheet);
    ASSERT_NE(nullptr, page) << "the movie sheet";
    EXPECT_EQ(both, MovieNames(GetDlgItem(page, IDC_MOVIE_LIST))) << "the list after a restart";
    HWND recording = RemoteControls::ShowPageWith(sheet, IDC_RECORD_VALUE_3);
    ASSERT_NE(nullptr, recording);
    EXPECT_EQ(1, SendMessageA(GetDlgItem(recording, IDC_RECORD_CHOICE_2), CB_GETCURSEL, 0, 0));
    EXPECT_EQ("200", ProgramUnderTest::ControlText(recording, IDC_RECORD_VALUE_3));
    EXPECT_EQ("50", ProgramUnderTest::ControlText(recording, IDC_RECORD_VALUE_4));
    HWND video = RemoteControls::ShowPageWith(sheet, IDC_MOVIE_VIDEO_MODE_1);
    ASSERT_NE(nullptr, video);
    EXPECT_EQ(BST_CHECKED, SendMessageA(GetDlgItem(video, IDC_MOVIE_VIDEO_MODE_1), BM_GETCHECK, 0, 0));
    EXPECT_TRUE(EndSheet(sheet, IDCANCEL));
    ExitCleanly(program, sevaFrame);
}

// A recipe channel set up from the project tree's recipe node: one block of named files with its
// addresses, channel 0 in use with three values; the values exported to a CSV file, other values imported
// from one; OK on both dialogs and a save keep them, and the project opened again shows the channel and its
// values: of the first data type, and of the real type with fractions.
TEST_F(ProjectSettingsDialogsProgramTest, ARecipeChannelsImportedValuesAreKeptThroughASaveAndARestart)
{
    // One entry for a run with its own project folder. The three values in shown are the texts the
    // grid must display after the import and again after the restart: "1.5,\r\n-0.25,\r\n2,\r\n"
    // has to appear as 1.5, -0.25 and 2, so neither sign nor fraction may be lost.
    const struct
    {
        const char* folder;
        int typeItem; // the channel page's data type entry; -1 leaves the first
        const char* imported;
        std::vector<std::string> shown;
    } variants[] = {{"integers", -1, "11,\r\n22,\r\n33,\r\n", {"11", "22", "33"}},
                    {"reals", 6, "1.5,\r\n-0.25,\r\n2,\r\n", {"1.5", "-0.25", "2"}}};
    for (const auto& variant : variants)
    {
        SCOPED_TRACE(variant.folder);
        // Ends with a backslash because file names are appended to it directly below.
        const std::string folder = m_folder.Path() + variant.folder + "\\";
        ::CreateDirectoryA(folder.c_str(), nullptr);
        const std::string projectFile = folder + kProjectName + kProjectFileEnding;
        const std::string exported = folder + "exported.csv";
        // Write takes the path relative to m_folder and gives the full one back, for example
        // m_folder's path followed by "integers\imported.csv". The variant's folder has to exist
        // by then, which is why it is created first.
        const std::string imported = m_folder.Write(std::string(variant.folder) + "\\imported.csv", variant.imported);
        {
            ProgramUnderTest program;
            HWND sevaFrame = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder, kModel48, sevaFrame));
            HWND dialog = nullptr;
            // Two windows come from this call: the sheet as the result and the recipe dialog
            // beneath it by reference. Both have to be ended, the sheet first.
            HWND sheet = RecipeChannelSteps::OpenFirstChannel(program, dialog);
            ASSERT_NE(nullptr, sheet) << "the recipe control sheet";

            HWND channel = nullptr;
            ASSERT_NO_FATAL_FAILURE(RecipeChannelSteps::SetNamedFilesChannel(sheet, "Mix", "D100", channel));
            // The type is chosen before the count is set and before the data page is opened, so
            // the grid is built for the type under test. The first variant skips this and keeps
            // the type a new channel starts with.
            if (variant.typeItem >= 0)
            {
                SendMessageA(GetDlgItem(channel, IDC_RCPCHAN_TYPE), CB_SETCURSEL, variant.typeItem, 0);
                RemoteControls::Notify(channel, IDC_RCPCHAN_TYPE, CBN_SELCHANGE);
            }
            EXPECT_TRUE(DialogDriver::SetControlText(channel, IDC_RCPCHAN_COUNT, "3"));
            HWND values = RemoteControls::ShowPageWith(sheet, IDC_RCPDATA_GRID);
            ASSERT_NE(nullptr, values) << "the recipe data page: "
                                       << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            HWND grid = GetDlgItem(values, IDC_RCPDATA_GRID);
            // The grid takes its rows from the count set on the channel page, 3 here. Waiting for
            // them also keeps the export from running on a grid that is not yet filled.
            EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return RemoteControls::ListViewRows(grid) == 3; },
                                                    kDialogLimit))
                << "a row a value";
            ASSERT_NO_FATAL_FAILURE(ChooseFile(program, sheet, values, IDC_RCPDATA_EXPORT, exported));
            EXPECT_TRUE(WaitUntilWritten(exported)) << exported;
            // Values not yet entered are exported as 0. The file has one value on a line, followed
            // by a comma, which is the same form as the files that are imported.
            EXPECT_EQ("0,\r\n0,\r\n0,\r\n", TempFolder::Read(exported));
            ASSERT_NO_FATAL_FAILURE(ChooseFile(program, sheet, values, IDC_RCPDATA_IMPORT, imported));
            // The last of the three values is waited for: row 2, column 2, both counted from 0.
            // For the integers that is "33", for the reals "2"; before the import the cell belongs
            // to a value of 0, so it cannot match early.
            EXPECT_TRUE(ProgramUnderTest::WaitUntil(
                [&] { return RemoteControls::ListViewText(grid, 2, 2) == variant.shown[2]; }, kDialogLimit))
                << RemoteControls::ListViewText(grid, 2, 2)
                << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            ASSERT_TRUE(EndSheet(sheet, IDOK)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            // The sheet's OK passes the channel to the dialog's grid, where its name stands in
            // column 6 of the first row. The dialog's own OK then has to follow before the project
            // is saved.
            HWND rows = GetDlgItem(dialog, IDC_RECIPE_DATA_GRID);
            EXPECT_EQ("Mix", RemoteControls::ListViewText(rows, 0, 6));
            EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
            ASSERT_TRUE(Gone(dialog)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            EXPECT_TRUE(SavedHolding(sevaFrame, projectFile, "Mix")) << "the saved project holds the channel";
            ExitCleanly(program, sevaFrame);
        }
        ProgramUnderTest program;
        HWND sevaFrame = OpenFromCommandLine(program, projectFile);
        ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        HWND dialog = nullptr;
        HWND sheet = RecipeChannelSteps::OpenFirstChannel(program, dialog);
        ASSERT_NE(nullptr, sheet);
        HWND channel = RemoteControls::ShowPageWith(sheet, IDC_RCPCHAN_NAME);
        EXPECT_EQ("Mix", ProgramUnderTest::ControlText(channel, IDC_RCPCHAN_NAME));
        HWND values = RemoteControls::ShowPageWith(sheet, IDC_RCPDATA_GRID);
        ASSERT_NE(nullptr, values);
        HWND grid = GetDlgItem(values, IDC_RCPDATA_GRID);
        // The rows are collected before comparing, so a missing or additional row fails as well as
        // a wrong value.
        std::vector<std::string> shown;
        for (int row = 0; row < RemoteControls::ListViewRows(grid); ++row)
            shown.push_back(RemoteControls::ListViewText(grid, row, 2));
        EXPECT_EQ(variant.shown, shown);
        RecipeChannelSteps::CancelChannel(sheet, dialog);
        ExitCleanly(program, sevaFrame);
    }
}

// The recipe control sheet of a channel not in use, its fields greyed: a letter key on the channel page
// does nothing, and the sheet still answers and closes with Cancel.
TEST_F(ProjectSettingsDialogsProgramTest, AKeyOnTheChannelPageOfAChannelNotInUseLeavesTheSheetWorking)
{
    ProgramUnderTest program;
    HWND sevaFrame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, m_folder.Path(), kModel48, sevaFrame));
    HWND dialog = nullptr;
    HWND sheet = RecipeChannelSteps::OpenFirstChannel(program, dialog);
    ASSERT_NE(nullptr, sheet) << "the recipe control sheet";
    // The sheet opens on the channel's page.
    HWND channel = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    // Asked of the page that is current by itself, without ShowPageWith, which could switch pages
    // and so change the state the key is meant to meet.
    ASSERT_NE(nullptr, GetDlgItem(channel, IDC_RCPCHAN_NAME)) << "the channel page";
    ASSERT_EQ(BST_CHECKED, SendMessageA(GetDlgItem(channel, IDC_RCPCHAN_NOT_USED), BM_GETCHECK, 0, 0))
        << "a new project's channel is not in use";
    // The greyed field is the state under test. If the name could be edited, the key would be
    // typed into it and the test would check something else.
    ASSERT_FALSE(IsWindowEnabled(GetDlgItem(channel, IDC_RCPCHAN_NAME)));
    const std::string name = ProgramUnderTest::ControlText(channel, IDC_RCPCHAN_NAME);

    // The key pressed as the user presses it, and nothing sent that would wait on a sheet that hangs.
    SetForegroundWindow(sheet);
    // One press is two events, the key going down and coming up. The zeroed structures leave the
    // first as a plain key down, and the flag set below turns the second into the release, without
    // which the key would stay pressed for the whole system.
    INPUT key[2] = {};
    key[0].type = key[1].type = INPUT_KEYBOARD;
    key[0].ki.wVk = key[1].ki.wVk = 'D';
    key[1].ki.dwFlags = KEYEVENTF_KEYUP;
    // SendInput feeds the system's input and names no window, so the key goes to whatever is in
    // the foreground. That is why the sheet is brought there first.
    SendInput(2, key, sizeof key[0]);
    // SendInput returns once the events are queued, not when they have been handled. Without the
    // pause the sheet could still answer simply because the key had not reached it yet.
    Sleep(500);
    // This comes before the name is read, because reading a control's text sends a message to the
    // sheet and could wait on one that hangs.
    ASSERT_TRUE(ProgramUnderTest::Answers(sheet)) << "the sheet answers after the key";
    EXPECT_EQ(name, ProgramUnderTest::ControlText(channel, IDC_RCPCHAN_NAME)) << "the greyed name is unchanged";
    ASSERT_TRUE(EndSheet(sheet, IDCANCEL)) << "Cancel closes the sheet";
    EXPECT_TRUE(DialogDriver::PressButton(dialog, IDCANCEL));
    EXPECT_TRUE(Gone(dialog));
    ExitCleanly(program, sevaFrame, IDNO);
}

// A recipe channel switched on with its first data type, an unsigned one: its page offers hexadecimal
// display only where the series' recipe settings file keeps it (Rask), and decimal display alone in Seva.
TEST_F(ProjectSettingsDialogsProgramTest, ARecipeChannelOffersHexadecimalDisplayOnlyWhereItsFileKeepsIt)
{
    const struct
    {
        const char* model;
        bool hexOffered;
    } models[] = {{"Seva 54", false}, {"Rask 40", true}};
    for (const auto& series : models)
    {
        SCOPED_TRACE(series.model);
        TempFolder folder;
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), series.model, frame));
        HWND dialog = nullptr;
        HWND sheet = RecipeChannelSteps::OpenFirstChannel(program, dialog);
        ASSERT_NE(nullptr, sheet) << "the recipe control sheet";
        HWND channel = RemoteControls::ShowPageWith(sheet, IDC_RCPCHAN_NAME);
        ASSERT_NE(nullptr, channel) << "the channel page";
        EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(channel, IDC_RCPCHAN_USED), kDialogLimit));
        HWND decimal = GetDlgItem(channel, IDC_RCPCHAN_DECIMAL);
        // Decimal display is offered in both series, so its becoming enabled shows that the page
        // has taken up the switch. Looking at the hexadecimal button earlier could find it still
        // grey from the unused channel and mistake that for Seva's result.
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return IsWindowEnabled(decimal) != FALSE; }, kDialogLimit))
            << "the channel in use offers its display";
        EXPECT_TRUE(IsWindowVisible(decimal));
        HWND hex = GetDlgItem(channel, IDC_RCPCHAN_HEX);
        // Offered means visible and enabled together, so a button that is hidden counts the same
        // as one that is greyed.
        EXPECT_EQ(series.hexOffered, IsWindowVisible(hex) && IsWindowEnabled(hex)) << "hexadecimal display";
        RecipeChannelSteps::CancelChannel(sheet, dialog);
        ExitCleanly(program, frame, IDNO);
    }
}

// A recipe channel named in a block of numbered files, the block's second address alone in use (the
// channel page's name came back empty after a save and a restart; a block of named files kept it).
TEST_F(ProjectSettingsDialogsProgramTest, ARecipeChannelsNameInABlockOfNumberedFilesIsKept)
{
    const SeriesProject models[] = {{"Brax 14", ".BRX"}, {"Seva 54", ".SVA"}};
    for (const SeriesProject& series : models)
    {
        SCOPED_TRACE(series.model);
        // The series' file ending without its dot names the folder: ".BRX" gives "BRX\" under
        // m_folder. This keeps the two rounds apart, as both projects have the same name.
        const std::string folder = m_folder.Path() + (series.fileEnding + 1) + "\\";
        ::CreateDirectoryA(folder.c_str(), nullptr);
        const std::string projectFile = folder + kProjectName + series.fileEnding;
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder, series.model, frame));
            HWND dialog = nullptr;
            HWND sheet = RecipeChannelSteps::OpenFirstChannel(program, dialog);
            ASSERT_NE(nullptr, sheet) << "the recipe control sheet";
            HWND block = RemoteControls::ShowPageWith(sheet, IDC_RCPBLOCK_FIRST_ADDRESS);
            ASSERT_NE(nullptr, block) << "the block page";
            // Numbered files are the condition the test is about, and they are a new block's own
            // choice. It is asserted and not clicked, so a changed default is noticed.
            ASSERT_TRUE(Checked(block, IDC_RCPBLOCK_NUMBERED_FILES)) << "a new block's numbered files";
            ASSERT_NO_FATAL_FAILURE(ClickEnabled(block, IDC_RCPBLOCK_MODE_SECOND));
            // The second address is filled in after the mode has really changed, since the page
            // reacts to the click in its own time.
            ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return Checked(block, IDC_RCPBLOCK_MODE_SECOND); },
                                                    kDialogLimit));
            EXPECT_TRUE(DialogDriver::SetControlText(block, IDC_RCPBLOCK_SECOND_ADDRESS, "D300"));
            HWND channel = RemoteControls::ShowPageWith(sheet, IDC_RCPCHAN_NAME);
            ASSERT_NE(nullptr, channel);
            ASSERT_NO_FATAL_FAILURE(ClickEnabled(channel, IDC_RCPCHAN_USED));
            EXPECT_TRUE(DialogDriver::SetControlText(channel, IDC_RCPCHAN_NAME, "FlowB"));
            EXPECT_TRUE(DialogDriver::SetControlText(channel, IDC_RCPCHAN_ADDRESS, "D100"));
            EXPECT_TRUE(DialogDriver::SetControlText(channel, IDC_RCPCHAN_COUNT, "2"));
            ASSERT_TRUE(EndSheet(sheet, IDOK)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            // The name is checked in the dialog's grid first, before the save. A failure here lies
            // with the sheet's OK; a failure after the restart with saving or loading.
            EXPECT_EQ("FlowB", RemoteControls::ListViewText(GetDlgItem(dialog, IDC_RECIPE_DATA_GRID), 0, 6))
                << "after OK";
            EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
            ASSERT_TRUE(Gone(dialog)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            // This waits for the file to be written and does not search it for the name. Whether
            // the name was kept is decided by the channel page of the second run.
            ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile));
            ExitCleanly(program, frame);
        }
        ProgramUnderTest program;
        HWND frame = OpenFromCommandLine(program, projectFile);
        ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        HWND dialog = nullptr;
        HWND sheet = RecipeChannelSteps::OpenFirstChannel(program, dialog);
        ASSERT_NE(nullptr, sheet);
        HWND channel = RemoteControls::ShowPageWith(sheet, IDC_RCPCHAN_NAME);
        EXPECT_EQ("FlowB", ProgramUnderTest::ControlText(channel, IDC_RCPCHAN_NAME)) << "after a restart";
        RecipeChannelSteps::CancelChannel(sheet, dialog);
        ExitCleanly(program, frame);
    }
}

// The recipe Block page shows only what it sets: the alarm log's entry count ("Alarm log entries: 50" in
// Tavo 23, "20" in Seva) and the print pages' note stood on it among the block's own texts.
TEST_F(ProjectSettingsDialogsProgramTest, TheRecipeBlockPageShowsNoTextsOfOtherWindows)
{
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    // The note is taken from the installed program's own texts, so the comparison uses the wording
    // the program would show and not a copy kept here.
    const std::string printNote = texts.UiText(TXT_UI_PRINT_PAGE_NOTE);
    for (const char* model : {"Tavo 23", "Seva 54"})
    {
        SCOPED_TRACE(model);
        TempFolder folder;
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), model, frame));
        HWND dialog = nullptr;
        HWND sheet = RecipeChannelSteps::OpenFirstChannel(program, dialog);
        ASSERT_NE(nullptr, sheet) << "the recipe control sheet";
        HWND block = RemoteControls::ShowPageWith(sheet, IDC_RCPBLOCK_FIRST_ADDRESS);
        ASSERT_NE(nullptr, block) << "the block page";
        // Named files are chosen so that the page shows the file name field as well, and the check
        // below runs on the page in that state.
        ASSERT_NO_FATAL_FAILURE(ClickEnabled(block, IDC_RCPBLOCK_NAMED_FILES));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return Checked(block, IDC_RCPBLOCK_NAMED_FILES); }, kDialogLimit));
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(block, IDC_RCPBLOCK_FILE_NAME))) << "named files show their name";
        std::vector<std::string> foreign;
        // Goes through the page's direct children, whatever their ids, because texts that do not
        // belong here could stand in controls the test has no id for.
        for (HWND child = GetWindow(block, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        {
            char kind[16] = "";
            GetClassNameA(child, kind, sizeof kind);
            const std::string text = DialogDriver::WindowText(child);
            // Just visible static texts with contents are looked at. Dropping the empty ones here
            // also matters for the next test, which would take an empty text for a number.
            if (!IsWindowVisible(child) || std::string(kind) != "Static" || text.empty())
                continue;
            // True when nothing but digits is found: "50" counts as a number, "50 min" does not. A
            // bare number on this page would be an entry count like the alarm log's.
            const bool number = text.find_first_not_of("0123456789") == std::string::npos;
            // "larm" leaves out the first letter so that both "Alarm" and "alarm" match.
            if (number || text == printNote || text.find("larm") != std::string::npos)
                foreign.push_back(text);
        }
        // No foreign text gives "", so a failure prints the texts that were found, for example
        // "[Alarm log entries:][50]".
        EXPECT_EQ("", Joined(foreign)) << "texts of the alarm log and of the print pages";
        RecipeChannelSteps::CancelChannel(sheet, dialog);
        ExitCleanly(program, frame, IDNO);
    }
}
