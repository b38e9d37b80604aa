// The operator accounts' login address in the installed program, as an engineer sets it in a new
// project: the accounts sheet in list mode, with one account of the administrators, its options page
// switching the login address on; the device browser then lists the address under the security
// settings, Change Addresses moves it and the options page shows where it went, and the project saved,
// the program ended and started on it again lists it and keeps it.
#include "BrowserUsesProgramTest.h"

#include <algorithm>

#include "Contracts/DeviceManager/DeviceManagerTexts.h"
#include "Contracts/ResourceLibrary/SevaUserAccountIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

namespace AccountAddressesProgramTests
{
// The editor's security command, which opens the accounts sheet.
constexpr WPARAM kSecurityCommand = 32996;
} // namespace AccountAddressesProgramTests

class AccountAddressesProgramTest : public BrowserUsesProgramTest
{
protected:
    // The accounts sheet from the menu; null when none came.
    static HWND OpenAccounts(ProgramUnderTest& program, HWND frame)
    {
        Choose(frame, AccountAddressesProgramTests::kSecurityCommand);
        HWND sheet = NextDialog(program, IDOK);
        return sheet != nullptr && RemoteControls::FindDescendant(sheet, IDC_UACC_LIST) != nullptr ? sheet : nullptr;
    }

    static bool EndSheet(HWND sheet, int button)
    {
        DialogDriver::PressButton(sheet, button);
        return ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit);
    }

    // The account list in use, with account 1 "KIM" of the administrators, added as its Add button
    // adds one.
    void AddAdministrator(ProgramUnderTest& program, HWND sheet)
    {
        HWND list = RemoteControls::ShowPageWith(sheet, IDC_UACC_LIST);
        ASSERT_NE(nullptr, list) << "the account list page";
        ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(list, IDC_UACC_LIST_MODE), kDialogLimit));
        const std::vector<HWND> before = program.TopLevelWindows();
        ASSERT_TRUE(DialogDriver::PressButton(list, IDC_UACC_ADD));
        HWND account = NewWindowWith(program, before, IDC_USET_NAME);
        ASSERT_NE(nullptr, account) << "the account settings sheet";
        HWND settings = RemoteControls::ShowPageWith(account, IDC_USET_NAME);
        ASSERT_NE(nullptr, settings);
        EXPECT_TRUE(DialogDriver::SetControlText(settings, IDC_USET_NUMBER, "1"));
        EXPECT_TRUE(DialogDriver::SetControlText(settings, IDC_USET_NAME, "KIM"));
        HWND groups = RemoteControls::ShowPageWith(account, IDC_UGRP_ALL);
        ASSERT_NE(nullptr, groups) << "the group membership page";
        const std::string administrators = m_texts.UiText(TXT_UI_GROUP_ADMINISTRATORS);
        ASSERT_TRUE(RemoteControls::SelectListBoxLines(groups, IDC_UGRP_ALL, {administrators}))
            << Described(RemoteControls::ListBoxTexts(GetDlgItem(groups, IDC_UGRP_ALL)));
        EXPECT_TRUE(DialogDriver::PressButton(groups, IDC_UGRP_ADD));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil(
            [&] { return !RemoteControls::ListBoxTexts(GetDlgItem(groups, IDC_UGRP_MEMBERS)).empty(); },
            kDialogLimit));
        ASSERT_TRUE(EndSheet(account, IDOK)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // The login address the options page shows, empty while it is switched off.
    static std::string ShownLoginAddress(ProgramUnderTest& program, HWND frame)
    {
        HWND sheet = OpenAccounts(program, frame);
        if (sheet == nullptr)
            return "no sheet";
        HWND options = RemoteControls::ShowPageWith(sheet, IDC_UOPT_PASSWORD_ON);
        std::string shown = "no options page";
        if (options != nullptr)
            shown = SendMessageA(GetDlgItem(options, IDC_UOPT_FIRST_ON), BM_GETCHECK, 0, 0) == BST_CHECKED
                        ? ProgramUnderTest::ControlText(options, IDC_UOPT_FIRST)
                        : "";
        EXPECT_TRUE(EndSheet(sheet, IDCANCEL));
        return shown;
    }

    std::vector<std::string> ListedUses(ProgramUnderTest& program, HWND frame)
    {
        return ListedUnder(program, frame, m_texts.UiText(TXT_UI_DM_LABEL_SECURITY_SETTINGS), 1);
    }

    InstalledTexts m_texts;
};

TEST_F(AccountAddressesProgramTest, TheLoginAddressIsListedMovedAndKeptWithTheProject)
{
    const std::string projectFile = m_folder.File(std::string(kProjectName) + kProjectFileEnding);
    std::string moved;
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, m_folder.Path(), kModel48, frame));

        HWND sheet = OpenAccounts(program, frame);
        ASSERT_NE(nullptr, sheet) << "the accounts sheet";
        ASSERT_NO_FATAL_FAILURE(AddAdministrator(program, sheet));
        HWND options = RemoteControls::ShowPageWith(sheet, IDC_UOPT_PASSWORD_ON);
        ASSERT_NE(nullptr, options) << "the options page";
        ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(options, IDC_UOPT_FIRST_ON), kDialogLimit));
        EXPECT_TRUE(DialogDriver::SetControlText(options, IDC_UOPT_FIRST, "D250"));
        ASSERT_TRUE(EndSheet(sheet, IDOK)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

        const std::string login = ShownLoginAddress(program, frame);
        ASSERT_NE(std::string::npos, login.find("250")) << login;
        EXPECT_EQ(std::vector<std::string>{login}, ListedUses(program, frame));

        ASSERT_NO_FATAL_FAILURE(ChangeAddress(program, frame, "250", "350"));
        moved = ShownLoginAddress(program, frame);
        EXPECT_NE(std::string::npos, moved.find("350")) << "the options page shows the moved address: " << moved;
        EXPECT_EQ(std::vector<std::string>{moved}, ListedUses(program, frame));

        Choose(frame, kSaveProject);
        ExitCleanly(program, frame);
    }
    ASSERT_TRUE(WaitUntilWritten(projectFile)) << projectFile;
    ProgramUnderTest program;
    HWND frame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ(std::vector<std::string>{moved}, ListedUses(program, frame)) << "the reopened project lists it";
    EXPECT_EQ(moved, ShownLoginAddress(program, frame)) << "and keeps the moved address";
    ExitCleanly(program, frame);
}

// An account and the options page's time and password set alone in a saved project, in the series
// where they were lost: OK, Ctrl+S writes the project, Exit asks nothing more, and a new start shows the
// account, the time and the password switched on.
TEST_F(AccountAddressesProgramTest, AccountsSetAloneAreSavedAndKeptThroughANewStart)
{
    const SeriesProject rows[] = {{"Seva 54", ".SVA"}, {"Brax 14", ".BRX"}};
    for (const SeriesProject& row : rows)
    {
        SCOPED_TRACE(row.model);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + row.fileEnding);
        bool password = false;
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), row.model, frame));
            ExitCleanly(program, frame, IDYES);
        }
        ASSERT_TRUE(WaitUntilWritten(projectFile)) << projectFile;
        {
            ProgramUnderTest program;
            HWND frame = OpenFromCommandLine(program, projectFile);
            ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            HWND sheet = OpenAccounts(program, frame);
            ASSERT_NE(nullptr, sheet) << "the accounts sheet";
            ASSERT_NO_FATAL_FAILURE(AddAdministrator(program, sheet));
            HWND options = RemoteControls::ShowPageWith(sheet, IDC_UOPT_PASSWORD_ON);
            ASSERT_NE(nullptr, options) << "the options page";
            ASSERT_NO_FATAL_FAILURE(Tick(options, IDC_UOPT_TIME_ON));
            EXPECT_TRUE(DialogDriver::SetControlText(options, IDC_UOPT_TIME, "17"));
            // The series that offer the password (it is never shown again, so only its box is read back).
            if (Offered(options, IDC_UOPT_PASSWORD_ON))
            {
                ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(options, IDC_UOPT_PASSWORD_ON), kDialogLimit));
                EXPECT_TRUE(DialogDriver::SetControlText(options, IDC_UOPT_PASSWORD, "4711"));
            }
            password = Offered(options, IDC_UOPT_PASSWORD_ON);
            ASSERT_TRUE(EndSheet(sheet, IDOK)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

            const ULONGLONG before = LastWritten(projectFile);
            SetForegroundWindow(frame);
            RealKey(frame, 'S', true);
            EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return LastWritten(projectFile) != before; }, kStartLimit))
                << "Ctrl+S writes the project";
            ExitCleanly(program, frame);
        }
        ProgramUnderTest program;
        HWND frame = OpenFromCommandLine(program, projectFile);
        ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        HWND sheet = OpenAccounts(program, frame);
        ASSERT_NE(nullptr, sheet) << "the accounts sheet after a new start";
        HWND list = RemoteControls::ShowPageWith(sheet, IDC_UACC_LIST);
        ASSERT_NE(nullptr, list);
        HWND accounts = GetDlgItem(list, IDC_UACC_LIST);
        ASSERT_EQ(1, RemoteControls::ListViewRows(accounts)) << "the account is kept";
        bool named = false;
        for (int column = 0; column < 3; ++column)
            named = named || RemoteControls::ListViewText(accounts, 0, column) == "KIM";
        EXPECT_TRUE(named) << RemoteControls::ListViewText(accounts, 0, 0) << " "
                           << RemoteControls::ListViewText(accounts, 0, 1);
        HWND options = RemoteControls::ShowPageWith(sheet, IDC_UOPT_PASSWORD_ON);
        ASSERT_NE(nullptr, options);
        EXPECT_TRUE(Checked(options, IDC_UOPT_TIME_ON));
        const std::string time = ProgramUnderTest::ControlText(options, IDC_UOPT_TIME);
        EXPECT_EQ(0u, time.find("17 ")) << "the options page's time: " << time;
        EXPECT_EQ(password, Offered(options, IDC_UOPT_PASSWORD_ON) && Checked(options, IDC_UOPT_PASSWORD_ON))
            << "the password is kept on";
        EXPECT_TRUE(EndSheet(sheet, IDCANCEL));
        ExitCleanly(program, frame);
    }
}
