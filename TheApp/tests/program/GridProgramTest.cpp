// The editing grid of a new Seva project as its user meets it: the status bar's Grid Settings shows the
// pitch the grid is drawn and snapped at, and a rectangle drawn on the grid stays in view over it, also
// when the arrow key has moved it by a pitch, which leaves the grid's dots as they were.
#include "SevaProjectTest.h"

#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"

namespace GridProgramTests
{
constexpr WPARAM kGridSettings = 35127;
constexpr WPARAM kRectangleTool = 27004;
// A rectangle dragged on the grid's points, the grid's colour and pitch (colours 0x00RRGGBB).
constexpr POINT kCorner = {40, 40};
constexpr POINT kOppositeCorner = {160, 120};
constexpr uint32_t kGridColour = 0x00FFFF;
constexpr uint32_t kLineColour = 0xFFFFFF; // a new rectangle's line, on the screen's black
constexpr int kPitch = 20;
} // namespace GridProgramTests

class GridProgramTest : public SevaProjectTest
{
protected:
    // The rectangle's top edge between its corners, off the grid's crossings, with the selection
    // cleared (its handles would lie over the edge): most of its dots show the rectangle's line, few
    // the grid's colour. A rectangle not drawn there shows neither.
    static void ExpectTopEdgeShown(HWND view, int left, int right, const char* step)
    {
        using namespace GridProgramTests;
        Click(view, 700, 500);
        InvalidateRect(view, nullptr, FALSE);
        UpdateWindow(view);
        Settle(view);
        const Pixels shown = ShownPixels(view);
        ASSERT_GT(shown.width, right) << step;
        int edge = 0, line = 0, covered = 0;
        for (int x = left + 1; x < right - 1; ++x)
        {
            if (x % kPitch == 0)
                continue;
            ++edge;
            line += shown.At(x, kCorner.y) == kLineColour ? 1 : 0;
            covered += shown.At(x, kCorner.y) == kGridColour ? 1 : 0;
        }
        EXPECT_GT(line, edge / 2) << step << ": " << line << " of " << edge
                                  << " dots of the top edge show the rectangle's line";
        EXPECT_LT(covered, edge / 2) << step << ": " << covered << " of " << edge
                                     << " dots of the top edge show the grid";
    }
};

TEST_F(GridProgramTest, GridSettingsShowThePitchTheGridIsDrawnAtAndARectangleOnTheGridStaysInView)
{
    using namespace GridProgramTests;
    TempFolder folder;
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), kModel48, frame, view));

    // The rectangle drawn on the grid's points, then picked by its edge and moved one pitch to the right
    // with the arrow key.
    Choose(frame, kRectangleTool);
    Settle(view);
    Drag(view, kCorner, kOppositeCorner);
    ASSERT_NO_FATAL_FAILURE(ExpectTopEdgeShown(view, kCorner.x, kOppositeCorner.x, "drawn"));
    Click(view, (kCorner.x + kOppositeCorner.x) / 2, kCorner.y);
    Settle(view);
    RealKey(view, VK_RIGHT);
    ASSERT_NO_FATAL_FAILURE(ExpectTopEdgeShown(view, kCorner.x + kPitch, kOppositeCorner.x + kPitch, "moved"));

    Choose(frame, kGridSettings);
    HWND dialog = NextDialog(program, IDC_GRID_PITCH_X);
    ASSERT_NE(nullptr, dialog) << "the grid setup";
    EXPECT_EQ("20", ProgramUnderTest::ControlText(dialog, IDC_GRID_PITCH_X));
    EXPECT_EQ("20", ProgramUnderTest::ControlText(dialog, IDC_GRID_PITCH_Y));
    EXPECT_EQ(BST_CHECKED, SendDlgItemMessageA(dialog, IDC_GRID_FORM_DOTS, BM_GETCHECK, 0, 0))
        << "the dots, which the arrow key left alone";
    EXPECT_TRUE(DialogDriver::PressButton(dialog, IDCANCEL));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit));
    ExitCleanly(program, frame, IDNO);
}
