// A multi button or a multi-function command placed from the ribbon, which has no operation yet, and
// the project saved: the saved project lists it where it was placed, and once the project is opened
// again a double click there opens its sheet.
#include "SevaProjectTest.h"

#include <cstdio>

class MultiButtonPlaceProgramTest : public SevaProjectTest
{
protected:
    static constexpr WPARAM kMultiButtonTool = 33022;
    static constexpr WPARAM kSnapToGrid = 35126;
};

namespace
{
struct PlacedGroup
{
    WPARAM tool;
    long type;
    RECT saved; // drawn from its top left corner to (310, 115)
    const char* sheet;
    bool command; // shown only while the view shows commands
};

// The multi-function command shows as a square of 20 dots at the corner it was placed at.
const PlacedGroup kPlacedGroups[] = {
    {33022, 535, {210, 70, 310, 115}, "Properties - Multi button", false},
    {33023, 536, {210, 70, 230, 90}, "Properties - Multi-function command", true},
};
constexpr WPARAM kViewCommands = 32953;

// Whether the views show commands when the program starts: the view settings the last session left,
// shown when no session has left them.
bool ViewsShowCommands(const std::string& installation)
{
    int32_t shown = 0;
    if (!GetPrivateProfileStructA("VIEW", "SHOW_CMD_OBJ", &shown, sizeof shown,
                                  (installation + "CONFIGURATIONDATA\\Seva54.INI").c_str()))
        return true;
    return shown != 0;
}
} // namespace

TEST_F(MultiButtonPlaceProgramTest, APlacedGroupWithoutOperationsIsSavedAtItsPlaceAndFoundThereAfterAReopen)
{
    const POINT from = {210, 70}, to = {310, 115};
    for (const PlacedGroup& group : kPlacedGroups)
    {
        SCOPED_TRACE(group.sheet);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + kProjectFileEnding);
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            HWND view = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), "Seva 54", frame, view));
            // Snap to Grid off: the group takes the drag's own points.
            Choose(frame, kSnapToGrid);
            Choose(frame, group.tool);
            Settle(view);
            Drag(view, from, to);
            Settle(view);
            ASSERT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile)) << "the project file is written";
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
        EXPECT_EQ(group.type, type) << objects[0];
        EXPECT_TRUE(EqualRect(&group.saved, &saved)) << objects[0];

        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(ReopenedScreen(program, projectFile, frame, view));
        // View > Commands, as the user shows the commands to find one.
        if (group.command && !ViewsShowCommands(Installation()))
            Choose(frame, kViewCommands);
        Settle(view);
        const POINT inside = {(group.saved.left + group.saved.right) / 2, (group.saved.top + group.saved.bottom) / 2};
        ASSERT_NO_FATAL_FAILURE(AnswerSheetAt(program, view, {inside, group.sheet, SheetAnswer::Cancel}));
        ExitCleanly(program, frame);
    }
}
