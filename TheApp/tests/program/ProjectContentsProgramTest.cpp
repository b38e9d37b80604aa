// The Contents page of a Rask 40 project's settings sheet in the installed program: the engineer's own
// text about the project, written on the page, OK, the project saved; the program started again on the
// project shows the text as it was written.
#include "SevaProjectTest.h"

#include "Contracts/ResourceLibrary/SevaProjectSettingsPageIds.h"
#include "RemoteControls.h"

namespace ProjectContentsProgramTests
{
constexpr WPARAM kProjectSettings = 25307;
constexpr char kContents[] = "Filling line 5\r\nTwo screens: overview and alarms";
} // namespace ProjectContentsProgramTests

class ProjectContentsProgramTest : public SevaProjectTest
{
protected:
    // The sheet opened on its Contents page; the sheet in sheet, the page answered (null when none).
    static HWND OpenContentsPage(ProgramUnderTest& program, HWND frame, HWND& sheet)
    {
        Choose(frame, ProjectContentsProgramTests::kProjectSettings);
        sheet = program.WaitForDialog(kDialogLimit);
        return sheet != nullptr ? RemoteControls::ShowPageWith(sheet, IDC_CNT_TEXT) : nullptr;
    }

    static void EndSheet(ProgramUnderTest& program, HWND sheet, int button)
    {
        EXPECT_TRUE(DialogDriver::PressButton(sheet, button));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }
};

TEST_F(ProjectContentsProgramTest, TheContentsTextIsKeptThroughASaveAndARestart)
{
    using namespace ProjectContentsProgramTests;
    TempFolder folder;
    const std::string projectFile = folder.File(std::string(kProjectName) + ".RSK");
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), "Rask 40", frame));
        HWND sheet = nullptr;
        HWND page = OpenContentsPage(program, frame, sheet);
        ASSERT_NE(nullptr, page) << "the Contents page";
        EXPECT_EQ("", ProgramUnderTest::ControlText(page, IDC_CNT_TEXT)) << "a new project has no contents text";
        EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_CNT_TEXT, kContents));
        EndSheet(program, sheet, IDOK);
        Choose(frame, kSaveProject);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return Exists(projectFile); }, kStartLimit))
            << projectFile << "; open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ExitCleanly(program, frame);
    }
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartAndOpenFromMenu(program, projectFile, frame));
    HWND sheet = nullptr;
    HWND page = OpenContentsPage(program, frame, sheet);
    ASSERT_NE(nullptr, page) << "the Contents page again";
    EXPECT_EQ(kContents, ProgramUnderTest::ControlText(page, IDC_CNT_TEXT));
    EndSheet(program, sheet, IDCANCEL);
    ExitCleanly(program, frame);
}
