// The first online start of a new project, whose System page names no start screen (0): online mode
// opens the screen monitor on the project's one base screen with no message, in a series of the older
// list.
#include "SevaProjectTest.h"

#include "Contracts/ResourceLibrary/SevaResourceIds.h"

namespace OnlineStartScreenProgramTests
{
constexpr int kOnlineBarId = 1001;
constexpr int kScreenBoxId = 32941;
} // namespace OnlineStartScreenProgramTests

class OnlineStartScreenProgramTest : public SevaProjectTest
{
};

TEST_F(OnlineStartScreenProgramTest, ANewProjectGoesOnlineOnItsOnlyBaseScreen)
{
    using namespace OnlineStartScreenProgramTests;
    TempFolder folder;
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), "Lobi 21", frame, view));

    HWND monitor = StartOnline(program, frame, "1");
    ASSERT_NE(nullptr, monitor) << "the screen monitor";
    HWND bar = GetDlgItem(frame, kOnlineBarId);
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ("1", WindowTitle(GetDlgItem(bar, kScreenBoxId)));
    EXPECT_NE(nullptr, GetDlgItem(monitor, IDC_SCREEN_MONITOR_LIST)) << "the screen monitor's rows";

    Choose(frame, kOnlineStartStop);
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(bar); }, kDialogLimit));
    EXPECT_FALSE(IsWindow(monitor));
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExitCleanly(program, frame, IDNO);
}
