// The System page's interlock switch as an engineer sets it in the installed program: a new project's
// host type offers the switch without the operation control; ticked, OK, the sheet opened again shows it
// ticked, and so does the sheet after the project is saved, the program ended and started again on it.
#include "SetAndReopenTest.h"

#include "Contracts/ResourceLibrary/SevaProjectPageIds.h"
#include "RemoteControls.h"

namespace
{
constexpr WPARAM kProjectSettings = 25307;
} // namespace

class SystemInterlockProgramTest : public SetAndReopenTest
{
protected:
    // The System page of the project settings sheet, opened by its command; the sheet and the page.
    static void OpenSystemPage(ProgramUnderTest& program, HWND frame, HWND& sheet, HWND& page)
    {
        Choose(frame, kProjectSettings);
        sheet = program.WaitForDialog(kDialogLimit);
        ASSERT_NE(nullptr, sheet) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        page = RemoteControls::ShowPageWith(sheet, IDC_SYS_CHECK_1287);
        ASSERT_NE(nullptr, page) << "the System page";
    }

    // Whether the sheet opened again shows the switch ticked; the sheet left with Cancel.
    static void ExpectTicked(ProgramUnderTest& program, HWND frame, const char* when)
    {
        HWND sheet = nullptr;
        HWND page = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenSystemPage(program, frame, sheet, page));
        EXPECT_TRUE(Checked(page, IDC_SYS_CHECK_1287)) << when;
        CloseSheet(program, sheet, IDCANCEL);
    }
};

TEST_F(SystemInterlockProgramTest, TheInterlockSwitchANewProjectOffersStaysTickedAfterOkAndAfterARestart)
{
    SetSaveAndReopen(
        {{"Seva 54", ".SVA"}, {"Lobi 21", ".LBO"}},
        [](OpenScreen& screen)
        {
            HWND sheet = nullptr;
            HWND page = nullptr;
            ASSERT_NO_FATAL_FAILURE(OpenSystemPage(screen.program, screen.frame, sheet, page));
            ASSERT_TRUE(IsWindowEnabled(GetDlgItem(page, IDC_SYS_CHECK_1287))) << "the host type offers it";
            ASSERT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_SYS_CHECK_1012)))
                << "without the operation control";
            Tick(page, IDC_SYS_CHECK_1287);
            CloseSheet(screen.program, sheet, IDOK);
            ExpectTicked(screen.program, screen.frame, "after OK");
        },
        [](OpenScreen& screen) { ExpectTicked(screen.program, screen.frame, "after a restart"); });
}
