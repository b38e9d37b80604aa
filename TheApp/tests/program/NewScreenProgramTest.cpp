// A screen added to a new project as a user adds it: the ribbon's New Screen button found by its tip
// with the real mouse, its menu's first entry chosen with the keys, the screen properties confirmed;
// the project tree shows the new screen, no tip is left over what the command opened, and the project
// saved by the exit's question reads back, every file, through the installed libraries.
#include "SevaProjectTest.h"

class NewScreenProgramTest : public SevaProjectTest
{
};

TEST_F(NewScreenProgramTest, ANewScreenShowsInTheTreeLeavesNoTipAndIsSavedAndReadBack)
{
    ProgramUnderTest program;
    HWND sevaFrame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, m_folder.Path(), kModel48, sevaFrame));
    const std::string emptyTree = OutputOfBuildProgram("TreeScreensDriver.exe", "--list");
    EXPECT_EQ(std::string::npos, emptyTree.find("base: [")) << "a new project has no screen: " << emptyTree;
    HWND ribbon = GetDlgItem(sevaFrame, kRibbonBarId);
    ASSERT_NE(nullptr, ribbon);

    const POINT onButton = PointWithTip(program, ribbon, kNewScreenTip);
    ASSERT_NE(-1, onButton.x) << "no element shows the tip " << kNewScreenTip;
    RealClick(ribbon, onButton);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !ShownWindowsOfClass(program, kMenuClass).empty(); },
                                            kDialogLimit))
        << "the button's menu";
    const HWND menu = ShownWindowsOfClass(program, kMenuClass).front();
    RealKey(menu, VK_DOWN);
    RealKey(menu, VK_RETURN);
    HWND sheet = program.WaitForDialog(kDialogLimit);
    ASSERT_NE(nullptr, sheet) << "the new screen's properties";
    EXPECT_EQ("", ShownTips(program)) << "no tip over the screen's properties";
    ASSERT_TRUE(DialogDriver::PressButton(sheet, IDOK));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !ChildFrames(sevaFrame).empty(); }, kStartLimit))
        << "the new screen's window; open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ("", ShownTips(program));

    const std::string tree = OutputOfBuildProgram("TreeScreensDriver.exe", "--list");
    EXPECT_NE(std::string::npos, tree.find("base: [1")) << "the tree's node of base screen 1: " << tree;
    const std::string projectFile = m_folder.File(std::string(kProjectName) + kProjectFileEnding);
    ExitCleanly(program, sevaFrame, IDYES);
    ASSERT_TRUE(Exists(projectFile));
    const SavedProject read = ReadSavedProject(projectFile);
    EXPECT_EQ(0, read.exitCode) << "every file read back: " << read.output;
    EXPECT_NE(std::string::npos, read.output.find("screen base 1 ")) << read.output;
}
