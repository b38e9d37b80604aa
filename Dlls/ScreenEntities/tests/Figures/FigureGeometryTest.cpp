// The figure geometry with no grid-frame or project manager in the slot table: snapping is off,
// the grid state word reads 0 for tracking and 1 for the minimum size.
#include <gtest/gtest.h>

#include "Figures/CFigureEntity.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"

namespace
{
// Checks the static rectangle functions of CFigureEntity on bare records, without a figure object
// or a window. One helper makes a record from four edges; the other reuses it to describe a
// pointer drag, with the start point for where the drag began, the end point for where the pointer
// is now and the resize kind on top. Resizing, moving and updating change the record handed in, so
// those tests read the result from it after the call, while the tracking rectangle comes back as a
// value.
FigureRecord Rect(int left, int top, int right, int bottom)
{
    FigureRecord record;
    record.m_TypeCode = 9;
    record.m_StartPoint = CPoint(left, top);
    record.m_EndPoint = CPoint(right, bottom);
    return record;
}

FigureRecord Drag(POINT from, POINT to, uint32_t kind = 0)
{
    FigureRecord target = Rect(from.x, from.y, to.x, to.y);
    target.m_ResizeKind = kind;
    return target;
}
} // namespace

TEST(FigureGeometryTest, TrackingRectangleHoldsTheMinimumAndNormalises)
{
    EditorViewOptions options;
    FigureRecord record = Rect(0, 0, 40, 40);
    struct Case
    {
        int handle;
        POINT pointer;
        uint32_t kind;
        CRect expected;
    } cases[] = {
        {HANDLE_TOP, {20, 37}, 0, CRect(0, 31, 40, 40)},     // held 10 above the bottom, less 1 without grid
        {HANDLE_TOP, {20, 52}, 0, CRect(0, 40, 40, 52)},     // past the bottom edge: normalised
        {HANDLE_BOTTOM_RIGHT, {60, 50}, 0, CRect(0, 0, 60, 50)},
        {HANDLE_LEFT, {-5, 0}, 0, CRect(-5, 0, 40, 40)},
        {HANDLE_BOTTOM_RIGHT, {60, 50}, 74, CRect(0, 0, 60, 60)}, // square kept, grown by the larger step
        {HANDLE_TOP_LEFT, {-20, -10}, 74, CRect(-20, -20, 40, 40)},
        {HANDLE_WHOLE, {99, 99}, 0, CRect(0, 0, 40, 40)},
    };
    for (const Case& c : cases)
    {
        // The dragged edge goes to the pointer itself, not by the distance dragged: with the drag
        // starting at (0, 0), a delta of (60, 50) would put the bottom-right corner at (100, 90),
        // not at the expected (60, 50).
        CRect rect = CFigureEntity::ComputeTrackingRect(options, record, Drag(POINT{0, 0}, c.pointer, c.kind), 10, 10,
                                                        c.handle, FALSE, 8);
        EXPECT_EQ(c.expected, rect) << "handle " << c.handle << " kind " << c.kind;
    }
}

TEST(FigureGeometryTest, ResizeFindsTheHandleAtTheStartPointAndMoveKeepsTheSize)
{
    FigureRecord record = Rect(10, 10, 30, 30);
    // (31, 29) is one pixel off the corner (30, 30), near enough to grab it. The corner lands on
    // the end point (50, 45), not on (49, 46) as the delta would give.
    EXPECT_EQ(1, CFigureEntity::ResizeRecordRect(record, Drag(POINT{31, 29}, POINT{50, 45}), 0));
    EXPECT_EQ(CPoint(10, 10), record.m_StartPoint);
    EXPECT_EQ(CPoint(50, 45), record.m_EndPoint);
    EXPECT_EQ(0, record.m_SnapPending) << "the origin snap clears the pending word";

    FigureRecord untouched = Rect(10, 10, 30, 30);
    CFigureEntity::ResizeRecordRect(untouched, Drag(POINT{20, 20}, POINT{50, 45}), 0);
    EXPECT_EQ(CPoint(30, 30), untouched.m_EndPoint) << "no handle there: the rectangle stays";

    FigureRecord moved = Rect(10, 10, 30, 30);
    // A move does use the delta: (5, -3) is added to both corners, so the size stays 20 x 20.
    CFigureEntity::MoveRecordRect(moved, Drag(POINT{0, 0}, POINT{5, -3}));
    EXPECT_EQ(CPoint(15, 7), moved.m_StartPoint);
    EXPECT_EQ(CPoint(35, 27), moved.m_EndPoint);
}

TEST(FigureGeometryTest, MinimumSizeNormalisesAllButLines)
{
    // Reversed on both axes: ordered it is (10, 10) to (15, 12), only 5 x 2, and the end point is
    // then pushed out to reach 20 x 20.
    FigureRecord small = Rect(15, 12, 10, 10);
    CFigureEntity::EnforceMinimumSize(small, 20, 20, 40);
    EXPECT_EQ(CPoint(10, 10), small.m_StartPoint);
    EXPECT_EQ(CPoint(30, 30), small.m_EndPoint);

    FigureRecord line = Rect(30, 30, 10, 10);
    line.m_TypeCode = 0;
    CFigureEntity::EnforceMinimumSize(line, 0, 0, 93);
    EXPECT_EQ(CPoint(30, 30), line.m_StartPoint) << "a line keeps its direction";
    EXPECT_EQ(CPoint(10, 10), line.m_EndPoint);
}

TEST(FigureGeometryTest, QueryAndUpdateOfDrawingPropertiesAndPositions)
{
    ColouredFigureRecord record;
    record.m_TypeCode = 10;
    record.m_LineStyle = 3;
    int32_t value = 0;
    EXPECT_EQ(1, CFigureEntity::QueryFigureRecord(record, 12, &value, 0, 0));
    EXPECT_EQ(3, value);
    EXPECT_EQ(1, CFigureEntity::QueryFigureRecord(record, 27, &value, 0, 0));
    EXPECT_EQ(10, value);
    EXPECT_EQ(0, CFigureEntity::QueryFigureRecord(record, 99, &value, 0, 0));
    int32_t width = 4;
    EXPECT_EQ(1, CFigureEntity::UpdateFigureRecord(record, 13, &width, SIZE{0, 0}));
    EXPECT_EQ(4, record.m_LineWidth);
    FigureRecord position = Rect(50, 60, 40, 45);
    position.m_TypeCode = 10;
    // Ordered, the position is (40, 45) to (50, 60), which is 10 x 15, so both sides grow from the
    // start point to 20.
    EXPECT_EQ(1, CFigureEntity::UpdateFigureRecord(record, 8, &position, SIZE{20, 20}));
    EXPECT_EQ(CPoint(40, 45), record.m_StartPoint);
    EXPECT_EQ(CPoint(60, 65), record.m_EndPoint) << "normalised, then held to 20 x 20";
    EXPECT_EQ(4, record.m_LineWidth) << "a position leaves the drawing properties";
    EXPECT_EQ(0, CFigureEntity::UpdateFigureRecord(record, 9, nullptr, SIZE{0, 0}));
}

TEST(FigureGeometryTest, ScreenAreaCheckCountsAnObjectPartlyBeyondTheLimitOnce)
{
    // The counter is handed to both calls and adds up. An edge exactly on the limit still counts
    // as inside, as the first call leaves it at 0.
    int32_t outside = 0;
    EXPECT_EQ(1, CFigureEntity::CheckInsideScreen(Rect(0, 0, 320, 240), POINT{320, 240}, &outside));
    EXPECT_EQ(0, CFigureEntity::CheckInsideScreen(Rect(300, 0, 330, 10), POINT{320, 240}, &outside));
    EXPECT_EQ(1, outside);
}
