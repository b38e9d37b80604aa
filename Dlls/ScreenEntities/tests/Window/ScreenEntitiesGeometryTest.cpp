// The service window's geometry edits: moving a selection in view coordinates (groups as blocks,
// composite objects only with the markers shown, every failure reported), resizing one object or a
// group by the members' stored fractions, the preview, and mirroring and quarter turns about the
// right reference rectangle.
#include <array>

#include "Canvas.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "GridFrameDouble.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ServiceWindowFixture.h"

namespace ScreenEntitiesGeometryTests
{
using Edges = std::vector<LONG>;

// Two sorts of objects are used here. Figures are judged by the edges they end up with, while test
// objects also record the operations, angles and reference rectangles they were given, which shows
// what the window passed on where the edges alone would not.
class ScreenEntitiesGeometryTest : public ServiceWindowFixture
{
protected:
    // The cast is unchecked, so pass only references that came from AddTest; an unknown reference
    // gives a null pointer, which the callers do not test for.
    TestObject* Test(uint32_t reference) { return static_cast<TestObject*>(m_window.LookupObject(reference)); }

    void SetFractions(uint32_t reference, std::array<float, 4> fractions)
    {
        // The current position is read first, so that writing the record back changes the
        // fractions and keeps the place. The four fractions run left, top, right, bottom within
        // the group's frame.
        FigureRecord position;
        Test(reference)->Query(8, &position);
        position.m_AnchorFractions = fractions;
        Test(reference)->SetRecord(&position);
    }
};

TEST_F(ScreenEntitiesGeometryTest, MoveDividesViewCoordinatesByTheZoomAndMovesGroupsAsBlocks)
{
    uint32_t figure = AddFigure(TYPE_RECTANGLE, {0, 0, 10, 10});
    uint32_t memberA = AddFigure(TYPE_RECTANGLE, {20, 0, 30, 10});
    uint32_t memberB = AddFigure(TYPE_ELLIPSE, {40, 0, 50, 20});
    // The list record also carries the drag: its start and end points are the pointer positions,
    // and their difference, here (20, 10), is the displacement.
    FigureRecord edit = ListOf({figure, kBegin, memberA, memberB, kEnd}, {0, 0, 20, 10});
    EXPECT_EQ(1, Send(WM_SE_MOVE_OBJECTS, 1, &edit)) << "(20, 10) at zoom 2 moves by (10, 5)";
    EXPECT_EQ(Edges({10, 5, 20, 15}), PlaceEdges(figure));
    EXPECT_EQ(Edges({30, 5, 40, 15}), PlaceEdges(memberA));
    EXPECT_EQ(Edges({50, 5, 60, 25}), PlaceEdges(memberB));

    // The second move adds to the first: the figure's left edge goes from 10 to 30 and its top
    // from 5 to 15.
    EXPECT_EQ(1, Send(WM_SE_MOVE_OBJECTS, 0, &edit)) << "without the flag the displacement is taken as it is";
    EXPECT_EQ(Edges({30, 15, 40, 25}), PlaceEdges(figure));
    EXPECT_EQ(1, Send(WM_SE_MOVE_OBJECTS, 0, nullptr));
}

TEST_F(ScreenEntitiesGeometryTest, AnEarlierFailureIsNotHiddenByALaterSuccess)
{
    uint32_t composite = AddTest(TYPE_POPUP_MARKER, {0, 0, 10, 10}, "marker");
    uint32_t figure = AddFigure(TYPE_RECTANGLE, {0, 0, 10, 10});
    // The composite is listed first so that its failure comes before the figure's success. The
    // overall answer must stay 0 even though the last object moved.
    FigureRecord edit = ListOf({composite, figure}, {0, 0, 4, 0});
    EXPECT_EQ(0, Send(WM_SE_MOVE_OBJECTS, 0, &edit)) << "the composite object stays without the markers shown";
    EXPECT_EQ(Edges({0, 0, 10, 10}), PlaceEdges(composite));
    EXPECT_EQ(Edges({4, 0, 14, 10}), PlaceEdges(figure)) << "the walk goes on";

    // The same edit is sent again with markers shown. The composite makes its first move, to 4,
    // while the figure makes its second, from 4 to 8.
    m_window.m_viewOptions.m_ShowMarkers = 1;
    EXPECT_EQ(1, Send(WM_SE_MOVE_OBJECTS, 0, &edit));
    EXPECT_EQ(Edges({4, 0, 14, 10}), PlaceEdges(composite)) << "shown markers move";

    // Reference 777 names no object and stands between the two. The figure goes from 8 to 9 before
    // the walk reaches it and is not put back, so a failed move can leave part of the selection
    // shifted.
    FigureRecord missing = ListOf({figure, 777, composite}, {0, 0, 1, 0});
    EXPECT_EQ(0, Send(WM_SE_MOVE_OBJECTS, 0, &missing));
    EXPECT_EQ(Edges({4, 0, 14, 10}), PlaceEdges(composite)) << "the walk ends at it";
    EXPECT_EQ(Edges({9, 0, 19, 10}), PlaceEdges(figure)) << "objects before a missing reference stay moved";
}

TEST_F(ScreenEntitiesGeometryTest, ResizingOneObjectWritesItsRectangleBackInScreenCoordinates)
{
    uint32_t figure = AddFigure(TYPE_RECTANGLE, {10, 10, 30, 30});
    FigureRecord edit = ListOf({figure}, {60, 60, 100, 100}); // the far handle (30, 30) dragged to (50, 50)
    EXPECT_EQ(1, Send(WM_SE_RESIZE_OBJECTS, 0, &edit));
    // The edit record is both input and output: it goes in with the drag in view coordinates and
    // comes back with the rectangle the object was given. The test ties the two together without
    // fixing the exact edges.
    Edges placed = PlaceEdges(figure);
    EXPECT_EQ(placed, Edges({edit.m_StartPoint.x, edit.m_StartPoint.y, edit.m_EndPoint.x, edit.m_EndPoint.y}));
    EXPECT_NE(Edges({10, 10, 30, 30}), placed) << "the rectangle changed";

    // A reference without an object answers 0, but a null list answers 1.
    FigureRecord missing = ListOf({777}, {0, 0, 10, 10});
    EXPECT_EQ(0, Send(WM_SE_RESIZE_OBJECTS, 0, &missing));
    EXPECT_EQ(1, Send(WM_SE_RESIZE_OBJECTS, 0, nullptr));
}

TEST_F(ScreenEntitiesGeometryTest, AResizedGroupPlacesItsMembersByTheirFractions)
{
    uint32_t left = AddTest(TYPE_RECTANGLE, {0, 0, 10, 10}, "left");
    uint32_t right = AddTest(TYPE_RECTANGLE, {10, 0, 20, 10}, "right");
    // The frame around both members is 20 by 10. The left member owns the span from 0 to 0.5 of
    // its width and the right one from 0.5 to 1, so they share an edge at 10.
    SetFractions(left, {0.0f, 0.0f, 0.5f, 1.0f});
    SetFractions(right, {0.5f, 0.0f, 1.0f, 1.0f});
    FigureRecord edit = ListOf({kBegin, left, right, kEnd}, {40, 20, 80, 40}); // the far corner (20, 10) to (40, 20)
    EXPECT_EQ(1, Send(WM_SE_RESIZE_OBJECTS, 0, &edit));
    RECT a = PlaceOf(left);
    RECT b = PlaceOf(right);
    // The checks compare the members with each other, not with fixed edges: a common border, equal
    // widths and equal bottoms must survive whatever rounding the resize applies.
    EXPECT_EQ(0, a.left);
    EXPECT_EQ(a.right, b.left) << "the halves meet";
    EXPECT_EQ(b.right - b.left, a.right - a.left);
    EXPECT_EQ(a.bottom, b.bottom);
    EXPECT_GT(b.right, 20) << "the frame grew";
}

TEST_F(ScreenEntitiesGeometryTest, APreviewOfAGroupGivesEveryMemberAtLeastOneStep)
{
    Canvas canvas(40);
    // The line is 0 wide in a frame 20 wide, and the edit below starts and ends at the same point.
    // This is the edge case for a step count derived from a member's width.
    uint32_t thin = AddFigure(TYPE_LINE, {0, 0, 0, 10});
    uint32_t wide = AddFigure(TYPE_RECTANGLE, {0, 0, 20, 10});
    FigureRecord edit = ListOf({kBegin, thin, wide, kEnd}, {40, 20, 40, 20});
    EXPECT_EQ(1, Send(WM_SE_DRAW_MOVE_PREVIEW, reinterpret_cast<WPARAM>(&canvas.dc), &edit));
    EXPECT_EQ(Edges({0, 0, 0, 10}), PlaceEdges(thin)) << "a preview moves nothing";
    // A preview needs both a device context and a list; with either one missing the answer is 0.
    EXPECT_EQ(0, Send(WM_SE_DRAW_MOVE_PREVIEW, 0, &edit));
    EXPECT_EQ(0, Send(WM_SE_DRAW_MOVE_PREVIEW, reinterpret_cast<WPARAM>(&canvas.dc), nullptr));
}

TEST_F(ScreenEntitiesGeometryTest, FlippingAGroupUsesItsFrameAndLooseObjectsThemselves)
{
    // The two members span (0, 0) to (40, 40) together. That union is what each of them must
    // receive as its reference rectangle, not its own edges.
    uint32_t memberA = AddTest(TYPE_RECTANGLE, {0, 0, 10, 10}, "a");
    uint32_t memberB = AddTest(TYPE_RECTANGLE, {30, 20, 40, 40}, "b");
    uint32_t loose1 = AddTest(TYPE_RECTANGLE, {50, 50, 60, 60}, "c");
    uint32_t loose2 = AddTest(TYPE_RECTANGLE, {70, 50, 80, 60}, "d");
    FigureRecord list = ListOf({kBegin, memberA, memberB, kEnd, loose1, loose2});
    struct Case
    {
        UINT message;
        const char* operation;
        int angle;
    };
    // Angle 90 occurs with both a flip and a rotation, so the angle alone cannot tell the messages
    // apart and the logged operation is checked as well.
    const Case cases[] = {{WM_SE_FLIP_90, "Flip", 90},
                          {WM_SE_FLIP_0, "Flip", 0},
                          {WM_SE_ROTATE_MINUS_90, "Rotate", -90},
                          {WM_SE_ROTATE_PLUS_90, "Rotate", 90}};
    for (const Case& c : cases)
    {
        // The log is shared by the test objects and keeps growing, so it has to be cleared before
        // each message for the comparison to see one round.
        TestObject::Log().clear();
        EXPECT_EQ(1, Send(c.message, 0, &list)) << c.message;
        std::string op = c.operation;
        EXPECT_EQ(std::vector<std::string>({"a:" + op, "b:" + op, "c:" + op, "d:" + op}), TestObject::Log());
        EXPECT_EQ(c.angle, Test(memberA)->m_lastAngle) << c.message;
        EXPECT_EQ(Edges({0, 0, 40, 40}), EdgesOf(Test(memberB)->m_lastCentre)) << "the group's frame";
        EXPECT_EQ(Edges({-1, -1, -1, -1}), EdgesOf(Test(loose1)->m_lastCentre)) << "no reference rectangle";
    }
    // The second member now refuses. The first has already been flipped by then, and the two loose
    // objects are not reached.
    Test(memberB)->m_answer = 0;
    TestObject::Log().clear();
    EXPECT_EQ(0, Send(WM_SE_FLIP_90, 0, &list));
    EXPECT_EQ(std::vector<std::string>({"a:Flip", "b:Flip"}), TestObject::Log()) << "the walk ends at a refusal";
    EXPECT_EQ(0, Send(WM_SE_FLIP_90, 0, nullptr));
}

TEST_F(ScreenEntitiesGeometryTest, DraggedObjectsFollowTheFirstOnesSnappedDisplacement)
{
    // The grid double stands in the process's slot table with a pitch of 8 by 8, and its window
    // counts the suspend and resume messages checked below.
    GridFrameDouble grid(m_process.Table(), 8, 8);
    uint32_t first = AddTest(TYPE_RECTANGLE, {3, 3, 13, 13}, "first");
    uint32_t second = AddTest(TYPE_RECTANGLE, {20, 5, 30, 15}, "second");
    uint32_t memberA = AddTest(TYPE_RECTANGLE, {41, 7, 51, 17}, "a");
    uint32_t memberB = AddTest(TYPE_RECTANGLE, {61, 9, 71, 19}, "b");
    for (uint32_t reference : {first, second, memberA, memberB})
    {
        FigureRecord position;
        Test(reference)->Query(8, &position);
        position.m_OwnerKey = kScreen; // snapping stays inside the screen's extent
        Test(reference)->SetRecord(&position);
    }
    FigureRecord edit = ListOf({first, second, kBegin, memberA, memberB, kEnd}, {0, 0, 8, 8});
    EXPECT_EQ(1, Send(WM_SE_DRAG_OBJECTS, 1, &edit)) << "(8, 8) at zoom 2 drags by (4, 4)";
    // Dragging by (4, 4) takes the corner from (3, 3) to (7, 7), and the grid pulls it to (8, 8).
    // The effective displacement is thus (5, 5).
    EXPECT_EQ(Edges({8, 8, 18, 18}), PlaceEdges(first)) << "the first snaps by itself";
    // The others take over that (5, 5): the left edge goes from 20 to 25. Snapping each object for
    // itself would have changed the gaps between them.
    EXPECT_EQ(Edges({25, 10, 35, 20}), PlaceEdges(second)) << "the others keep their distances";
    EXPECT_EQ(Edges({46, 12, 56, 22}), PlaceEdges(memberA));
    EXPECT_EQ(Edges({66, 14, 76, 24}), PlaceEdges(memberB));
    EXPECT_EQ(grid.Window().Count(WM_GRID_SUSPEND_SNAP) + 1, grid.Window().Count(WM_GRID_RESUME_SNAP))
        << "each shift is bracketed, and snapping is resumed once more at the end";

    // With snapping off and no zoom flag, the drag of (2, 0) is applied as given: the left edges
    // go from 8 to 10 and from 25 to 27.
    grid.SetSnapOn(false);
    FigureRecord loose = ListOf({first, second}, {0, 0, 2, 0});
    EXPECT_EQ(1, Send(WM_SE_DRAG_OBJECTS, 0, &loose));
    EXPECT_EQ(Edges({10, 8, 20, 18}), PlaceEdges(first));
    EXPECT_EQ(Edges({27, 10, 37, 20}), PlaceEdges(second)) << "without the grid each moves by the drag";
}
} // namespace ScreenEntitiesGeometryTests
