// A multi button placed from the ribbon, which has no operation yet, and the project saved: the saved
// project lists it where it was drawn, and once the project is opened again a double click there opens
// its sheet.
#include "SevaProjectTest.h"

#include <cstdio>

class MultiButtonPlaceProgramTest : public SevaProjectTest
{
protected:
    static constexpr WPARAM kMultiButtonTool = 33022;

    // File > Save, its questions answered OK, until the project file is written.
    static bool Save(ProgramUnderTest& program, HWND frame, const std::string& projectFile)
    {
        const std::string before = TempFolder::Read(projectFile);
        Choose(frame, kSaveProject);
        return ProgramUnderTest::WaitUntil(
            [&]
            {
                if (HWND box = program.FindDialog())
                    MessageBoxAnswerer::AnswerWindow(box, IDOK);
                return TempFolder::Read(projectFile) != before;
            },
            kStartLimit);
    }
};

TEST_F(MultiButtonPlaceProgramTest, APlacedMultiButtonIsSavedAtItsPlaceAndFoundThereAfterAReopen)
{
    const POINT from = {210, 70}, to = {310, 115};
    TempFolder folder;
    const std::string projectFile = folder.File(std::string(kProjectName) + kProjectFileEnding);
    {
        ProgramUnderTest program;
        HWND mainWindow = Start(program);
        ASSERT_NE(nullptr, mainWindow);
        HWND frame = NewProject(program, mainWindow, folder.Path(), "Seva 54");
        ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ASSERT_TRUE(NewBaseScreen(program, frame));
        HWND view = OnlyScreenView(frame);
        ASSERT_NE(nullptr, view);
        Choose(frame, kMultiButtonTool);
        Settle(view);
        Drag(view, from, to);
        Settle(view);
        ASSERT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ASSERT_TRUE(Save(program, frame, projectFile)) << "the project file is written";
        ExitCleanly(program, frame);
    }

    const SavedProject read = ReadSavedProject(projectFile);
    ASSERT_EQ(0, read.exitCode) << read.output;
    const std::vector<std::string> objects = ObjectsRead(read, "base 1");
    ASSERT_EQ(1u, objects.size()) << read.output;
    long type = 0;
    RECT saved = {};
    ASSERT_EQ(5, sscanf(objects[0].c_str(), "%ld (%ld,%ld)-(%ld,%ld)", &type, &saved.left, &saved.top,
                        &saved.right, &saved.bottom))
        << objects[0];
    EXPECT_EQ(535, type) << objects[0];
    EXPECT_EQ(from.x, saved.left) << objects[0];
    EXPECT_EQ(from.y, saved.top) << objects[0];
    EXPECT_EQ(to.x, saved.right) << objects[0];
    EXPECT_EQ(to.y, saved.bottom) << objects[0];

    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartAndOpenFromMenu(program, projectFile, frame));
    ASSERT_TRUE(OpenScreensWithDriver("base:1"));
    HWND view = OnlyScreenView(frame);
    ASSERT_NE(nullptr, view);
    const POINT inside = {(from.x + to.x) / 2, (from.y + to.y) / 2};
    ASSERT_NO_FATAL_FAILURE(
        AnswerSheetAt(program, view, {inside, "Properties - Multi button", SheetAnswer::Cancel}));
    ExitCleanly(program, frame);
}
