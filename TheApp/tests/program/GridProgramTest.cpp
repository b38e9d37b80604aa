// The editing grid of a new Seva project as its user meets it: the status bar's Grid Settings shows the
// pitch the grid is drawn and snapped at, and a rectangle drawn on the grid stays in view over it.
#include "SevaProjectTest.h"

#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"

namespace GridProgramTests
{
constexpr WPARAM kGridSettings = 35127;
constexpr WPARAM kRectangleTool = 27004;
// A rectangle dragged on the grid's points, and the grid's colour (a COLORREF, as 0x00RRGGBB).
constexpr POINT kCorner = {40, 40};
constexpr POINT kOppositeCorner = {160, 120};
constexpr uint32_t kGridColour = 0x00FFFF;
} // namespace GridProgramTests

class GridProgramTest : public SevaProjectTest
{
};

TEST_F(GridProgramTest, GridSettingsShowThePitchTheGridIsDrawnAtAndARectangleOnTheGridStaysInView)
{
    using namespace GridProgramTests;
    TempFolder folder;
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), kModel48, frame, view));

    // The rectangle's top edge between its corners, off the grid's crossings: the pixels that show the
    // grid's colour rather than the rectangle's line.
    Choose(frame, kRectangleTool);
    Settle(view);
    Drag(view, kCorner, kOppositeCorner);
    Click(view, 700, 500); // clears the selection, whose handles would lie over the edge
    InvalidateRect(view, nullptr, FALSE);
    UpdateWindow(view);
    Settle(view);
    const Pixels shown = ShownPixels(view);
    int edge = 0;
    int covered = 0;
    for (int x = kCorner.x + 1; x < kOppositeCorner.x - 1; ++x)
    {
        if (x % 20 == 0)
            continue;
        ++edge;
        covered += shown.At(x, kCorner.y) == kGridColour ? 1 : 0;
    }
    EXPECT_LT(covered, edge / 2) << covered << " of " << edge << " dots of the top edge show the grid";

    Choose(frame, kGridSettings);
    HWND dialog = NextDialog(program, IDC_GRID_PITCH_X);
    ASSERT_NE(nullptr, dialog) << "the grid setup";
    EXPECT_EQ("20", ProgramUnderTest::ControlText(dialog, IDC_GRID_PITCH_X));
    EXPECT_EQ("20", ProgramUnderTest::ControlText(dialog, IDC_GRID_PITCH_Y));
    EXPECT_TRUE(DialogDriver::PressButton(dialog, IDCANCEL));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit));
    ExitCleanly(program, frame, IDNO);
}
