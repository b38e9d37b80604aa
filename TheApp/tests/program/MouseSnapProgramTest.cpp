// Snap to Grid with the real mouse on a new screen: a rectangle drawn, a bit button placed, the button
// dragged and a rectangle's corner handle dragged each land on the grid the view shows, as the Layout
// tab's X, Y, width and height boxes show: first a new project's grid, then the pitch the user set in
// Grid Settings. With Snap to Grid turned off, a drag moves the button by exactly the mouse's way.
#include "LayoutTabTest.h"

#include <string>

#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"

namespace MouseSnapProgramTests
{
constexpr WPARAM kGridSettings = 35127;
constexpr WPARAM kSnapToGrid = 35126;
constexpr WPARAM kRectangleTool = 27004;
constexpr WPARAM kBitButtonTool = 25618;
// The pitch the user sets: other than a new project's 20 by 20, and other across than down.
constexpr char kPitchX[] = "25";
constexpr char kPitchY[] = "15";
constexpr POINT kEmptyPlace = {600, 500};

// A gesture's points lie off the grid; the place and size after it are worked out by hand from the
// pitch: a coordinate goes to the nearer line, back to it at half a pitch or less. The Layout tab counts
// both edges' dots in a width and a height. The click that selects the object afterwards lies away from
// the next gesture's press, which would otherwise make a double click of it.
struct Gesture
{
    const char* what;
    POINT from, to;
    POINT clicked;
    const char* shown; // "X,Y WxH" in the Layout tab
};

// On a new project's grid of 20 by 20.
// The rectangle from (33, 27) to (94, 68): its corners go to (40, 20) and (100, 60).
const Gesture kDrawnRectangle = {"a rectangle drawn", {33, 27}, {94, 68}, {40, 50}, "40,20 61x41"};
// The bit button from (213, 147) to (290, 196): (220, 140) and (280, 200).
const Gesture kPlacedButton = {"a bit button placed", {213, 147}, {290, 196}, {230, 150}, "220,140 61x61"};
// The button taken inside and moved by (33, 27): its corner from (253, 167) to (260, 160).
const Gesture kDraggedButton = {"the button dragged", {250, 170}, {283, 197}, {300, 210}, "260,160 61x61"};
// The rectangle's bottom-right handle from (100, 60) to (131, 97): the corner goes to (140, 100).
const Gesture kResizedRectangle = {
    "the rectangle's handle dragged", {100, 60}, {131, 97}, {40, 70}, "40,20 101x81"};
constexpr POINT kOnTheRectangle = {40, 40};

// On the grid of 25 by 15 set in Grid Settings.
// The button moved by (33, 27) again: its corner from (293, 187) to (300, 180).
const Gesture kDraggedOnThePitchSet = {
    "the button dragged on the pitch set", {290, 190}, {323, 217}, {345, 230}, "300,180 61x61"};
// A rectangle from (433, 327) to (494, 368): its corners go to (425, 330) and (500, 375).
const Gesture kDrawnOnThePitchSet = {
    "a rectangle drawn on the pitch set", {433, 327}, {494, 368}, {425, 350}, "425,330 76x46"};
// Its bottom-right handle from (500, 375) to (531, 397): the corner goes to (525, 390).
const Gesture kResizedOnThePitchSet = {
    "its handle dragged on the pitch set", {500, 375}, {531, 397}, {425, 360}, "425,330 101x61"};

// With Snap to Grid off the button moves by (33, 27) exactly.
const Gesture kDraggedUnsnapped = {
    "the button dragged with Snap to Grid off", {330, 200}, {363, 227}, {380, 250}, "333,207 61x61"};
} // namespace MouseSnapProgramTests

class MouseSnapProgramTest : public LayoutTabTest
{
protected:
    // The grid's pitch typed into Grid Settings, left with OK as a user leaves it.
    static void SetPitch(OpenScreen& screen)
    {
        using namespace MouseSnapProgramTests;
        Choose(screen.frame, kGridSettings);
        HWND dialog = NextDialog(screen.program, IDC_GRID_PITCH_X);
        ASSERT_NE(nullptr, dialog) << "the grid setup";
        ASSERT_TRUE(DialogDriver::SetControlText(dialog, IDC_GRID_PITCH_X, kPitchX));
        ASSERT_TRUE(DialogDriver::SetControlText(dialog, IDC_GRID_PITCH_Y, kPitchY));
        ASSERT_NO_FATAL_FAILURE(ConfirmWithOk(screen.program, dialog));
        Settle(screen.view);
    }

    // The Layout tab's X, Y, width and height once a click on the object selected it alone.
    static std::string PlaceAfterAClickOn(const OpenScreen& screen, POINT object)
    {
        RealClick(screen.view, MouseSnapProgramTests::kEmptyPlace);
        RealClick(screen.view, object);
        Settle(screen.view);
        return Shown(screen.frame, kXEdit) + "," + Shown(screen.frame, kYEdit) + " " +
               Shown(screen.frame, kWidthEdit) + "x" + Shown(screen.frame, kHeightEdit);
    }

    static void Draw(const OpenScreen& screen, WPARAM tool, const MouseSnapProgramTests::Gesture& gesture)
    {
        Choose(screen.frame, tool);
        Settle(screen.view);
        RealDrag(screen.view, gesture.from, gesture.to);
    }

    static void ExpectShown(const OpenScreen& screen, const MouseSnapProgramTests::Gesture& gesture)
    {
        EXPECT_EQ(gesture.shown, PlaceAfterAClickOn(screen, gesture.clicked)) << gesture.what;
    }
};

TEST_F(MouseSnapProgramTest, ObjectsDrawnPlacedDraggedAndResizedWithTheMouseLandOnTheGridShown)
{
    using namespace MouseSnapProgramTests;
    OnNewScreen({"Seva 54", "Lobi 21"},
                [&](OpenScreen& screen)
                {
                    ASSERT_TRUE(ShowLayoutTab(screen.frame)) << "the Layout tab";
                    Draw(screen, kRectangleTool, kDrawnRectangle);
                    ExpectShown(screen, kDrawnRectangle);
                    Draw(screen, kBitButtonTool, kPlacedButton);
                    ExpectShown(screen, kPlacedButton);
                    RealDrag(screen.view, kDraggedButton.from, kDraggedButton.to);
                    ExpectShown(screen, kDraggedButton);
                    // the rectangle selected, then its handle taken
                    RealClick(screen.view, kOnTheRectangle);
                    RealDrag(screen.view, kResizedRectangle.from, kResizedRectangle.to);
                    ExpectShown(screen, kResizedRectangle);

                    ASSERT_NO_FATAL_FAILURE(SetPitch(screen));
                    RealDrag(screen.view, kDraggedOnThePitchSet.from, kDraggedOnThePitchSet.to);
                    ExpectShown(screen, kDraggedOnThePitchSet);
                    Draw(screen, kRectangleTool, kDrawnOnThePitchSet);
                    ExpectShown(screen, kDrawnOnThePitchSet);
                    RealDrag(screen.view, kResizedOnThePitchSet.from, kResizedOnThePitchSet.to);
                    ExpectShown(screen, kResizedOnThePitchSet);

                    Choose(screen.frame, kSnapToGrid);
                    Settle(screen.view);
                    RealDrag(screen.view, kDraggedUnsnapped.from, kDraggedUnsnapped.to);
                    ExpectShown(screen, kDraggedUnsnapped);
                });
}
