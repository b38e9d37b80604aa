// A sheet opened with a double click on the sample's base screen 1 and cancelled, with its button or
// with Escape, changes nothing: the exit asks nothing and the project file stays as it was.
#include "SevaProjectTest.h"

class CancelledSheetProgramTest : public SevaProjectTest
{
};

TEST_F(CancelledSheetProgramTest, AFiguresOrAPartsCancelledSheetLeavesTheProjectUnchanged)
{
    // The sample's ellipse (20, 180 to 140, 240) and its bit button (20, 280 to 120, 360).
    const SheetAt sheets[] = {{{80, 210}, "Properties - Ellipse", SheetAnswer::Cancel},
                              {{80, 210}, "Properties - Ellipse", SheetAnswer::Escape},
                              {{70, 320}, "Properties - Bit button", SheetAnswer::Escape}};
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    const std::string before = TempFolder::Read(projectFile);
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_TRUE(OpenScreensWithDriver("base:1"));
    HWND view = OnlyScreenView(sevaFrame);
    ASSERT_NE(nullptr, view);
    for (const SheetAt& sheet : sheets)
        ASSERT_NO_FATAL_FAILURE(AnswerSheetAt(program, view, sheet));
    ExitCleanly(program, sevaFrame);
    EXPECT_TRUE(before == TempFolder::Read(projectFile)) << "the project file as it was";
}
