// A saved project only looked at after a new start: its screen opened, the sheets of a multi-state lamp,
// a selector switch (parts drawn by designs, whose uses a cancelled sheet moves back), a screen button
// and a rectangle opened, every page shown, and left with Cancel; the program ends without the save
// question and the project file stays as it was, in a series of the newer formats and in one of the
// older list. A value changed on the screen button's sheet and kept with OK still asks.
#include "SevaProjectTest.h"

#include "Contracts/ResourceLibrary/SevaChooserIds.h"
#include "RemoteControls.h"

namespace LookedAtProjectProgramTests
{
constexpr int kExtraButton = 100;
constexpr int kNoControl = -1; // shows every page in turn, as no page holds it

struct Placed
{
    WPARAM tool;
    POINT from, to;
};
// A rectangle, a screen button, a multi-state lamp and a selector switch, dragged corner to corner.
const Placed kRectangle = {27004, {40, 40}, {160, 120}};
const Placed kScreenButton = {25620, {240, 60}, {340, 110}};
const Placed kMultiLamp = {32947, {40, 200}, {140, 260}};
const Placed kSelectorSwitch = {25623, {240, 200}, {340, 260}};
const Placed kParts[] = {kRectangle, kScreenButton, kMultiLamp, kSelectorSwitch};
// The rectangle is picked by its edge.
POINT PickPoint(const Placed& placed)
{
    const LONG middle = (placed.from.x + placed.to.x) / 2;
    return placed.tool == kRectangle.tool ? POINT{middle, placed.from.y}
                                          : POINT{middle, (placed.from.y + placed.to.y) / 2};
}

} // namespace LookedAtProjectProgramTests

class LookedAtProjectProgramTest : public SevaProjectTest
{
protected:
    using Placed = LookedAtProjectProgramTests::Placed;

    // A new project of the model with the parts on its first base screen, saved and the program ended.
    void MakeSavedProject(const char* model, const TempFolder& folder, const std::string& projectFile)
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), model, frame, view));
        for (const Placed& part : LookedAtProjectProgramTests::kParts)
            DrawWithTool(frame, view, part.tool, part.from, part.to);
        ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile)) << "the project file is written";
        ExitCleanly(program, frame);
    }

    // The page of the sheet that holds the control; the sheet's extra pages shown first when none of
    // the first does. With kNoControl every page is shown in turn and null comes back.
    static HWND ShowPage(HWND sheet, int control)
    {
        using LookedAtProjectProgramTests::kExtraButton;
        HWND page = RemoteControls::ShowPageWith(sheet, control);
        if (page != nullptr || GetDlgItem(sheet, kExtraButton) == nullptr)
            return page;
        EXPECT_TRUE(DialogDriver::PressButton(sheet, kExtraButton));
        ProgramUnderTest::WaitUntil([&] { return (page = RemoteControls::ShowPageWith(sheet, control)) != nullptr; },
                                    control == LookedAtProjectProgramTests::kNoControl ? 500 : kDialogLimit);
        return page;
    }

    // The part's sheet opened with a double click, the step done on it, and closed with the button.
    template <typename Step>
    static void OnSheet(ProgramUnderTest& program, HWND view, const Placed& part, int closeWith, Step step)
    {
        HWND sheet = SheetOpenedAt(program, view, LookedAtProjectProgramTests::PickPoint(part));
        ASSERT_NE(nullptr, sheet) << "the sheet of the part of tool " << part.tool;
        step(sheet);
        EXPECT_TRUE(DialogDriver::PressButton(sheet, closeWith));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }
};

TEST_F(LookedAtProjectProgramTest, ASavedProjectOnlyLookedAtEndsWithoutTheSaveQuestion)
{
    using namespace LookedAtProjectProgramTests;
    const SeriesProject models[] = {{"Seva 54", ".SVA"}, {"Lobi 21", ".LBO"}};
    for (const auto& series : models)
    {
        SCOPED_TRACE(series.model);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + series.fileEnding);
        ASSERT_NO_FATAL_FAILURE(MakeSavedProject(series.model, folder, projectFile));
        const std::string saved = TempFolder::Read(projectFile);
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            HWND view = nullptr;
            ASSERT_NO_FATAL_FAILURE(ReopenedScreen(program, projectFile, frame, view));
            for (const Placed& part : kParts)
                OnSheet(program, view, part, IDCANCEL, [](HWND sheet) { ShowPage(sheet, kNoControl); });
            ExitCleanly(program, frame);
        }
        EXPECT_TRUE(saved == TempFolder::Read(projectFile)) << "the project file as it was";

        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(ReopenedScreen(program, projectFile, frame, view));
        OnSheet(program, view, kScreenButton, IDOK,
                [](HWND sheet)
                {
                    HWND page = ShowPage(sheet, IDC_COMMENT_TEXT);
                    ASSERT_NE(nullptr, page) << "the comment page";
                    EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_COMMENT_TEXT, "looked at and changed"));
                });
        ExitCleanly(program, frame, IDNO);
    }
}
