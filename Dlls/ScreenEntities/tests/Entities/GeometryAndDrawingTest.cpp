// The drawing level and the rectangle geometry on memory DIBs and plain records.
#include <gtest/gtest.h>

#include "Canvas.h"

#include "Entities/CDashStroker.h"
#include "Composites/CGroupFrame.h"
#include "Entities/LineStyleDashTable.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"

namespace
{
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

FigureRecord Rect(int left, int top, int right, int bottom)
{
    FigureRecord record;
    record.m_StartPoint = CPoint(left, top);
    record.m_EndPoint = CPoint(right, bottom);
    return record;
}

// A figure of the drawing level alone: the shapes it draws are what the tests look at.
class Shape : public CGroupFrame
{
public:
    Shape() : CGroupFrame(0) {}
};
} // namespace

TEST(LineStyleDashTableTest, ScalesByTheZoomRoundedUpAndDrawsUnknownStylesSolid)
{
    struct Case
    {
        // Style 2 starts with a length of 8. Zoom 1.5 counts as 2 and gives 16, and zoom 4 gives
        // 32, but zoom 3 is expected to leave the 8 as it is, so the scaling is not a plain
        // multiplication.
        float zoom;
        int32_t firstLength;
    } cases[] = {{1.0f, 8}, {1.5f, 16}, {2.0f, 16}, {3.0f, 8}, {4.0f, 32}};
    for (const Case& c : cases)
        EXPECT_EQ(c.firstLength, ScaleDashLengths(LineStyleDashTable(2), c.zoom).lengths[0]) << c.zoom;
    // Style numbers on either side of the table, here 6 and -1, give a row with no lengths, which
    // stands for a solid line. Style 5 is the last one with dashes.
    EXPECT_EQ(0u, LineStyleDashTable(6).count);
    EXPECT_EQ(0u, LineStyleDashTable(-1).count);
    EXPECT_EQ(6u, LineStyleDashTable(5).count);
}

TEST(CDashStrokerTest, DottedLineLiftsThePenEveryTwoPixels)
{
    Canvas canvas(40);
    HGDIOBJ oldPen = SelectObject(canvas.dc, GetStockObject(BLACK_PEN));
    // The row is kept in a local because the stroker is given a pointer into its lengths, which
    // has to stay valid while it draws.
    LineStyleDashRow dotted = LineStyleDashTable(1);
    CDashStroker stroker(&canvas.dc, dotted.lengths.data(), dotted.count);
    stroker.MoveTo(0, 5);
    stroker.LineTo(10, 5);
    SelectObject(canvas.dc, oldPen);
    // The pen is down for x 0 and 1, up for 2 and 3, and so on. Pixel 10 is not checked, as a GDI
    // line leaves out its end point.
    const bool expected[10] = {true, true, false, false, true, true, false, false, true, true};
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(expected[x], canvas.At(x, 5) == RGB(0, 0, 0)) << "x " << x;
}

TEST(CGraphicEntityTest, PenModeRectangleTakesItsRightAndBottomEdges)
{
    for (int32_t mode : {90, 91})
    {
        Canvas canvas(40);
        Shape shape;
        EditorViewOptions options;
        options.m_DrawingMode = mode;
        ColouredFigureRecord record;
        record.m_StartPoint = CPoint(10, 10);
        record.m_EndPoint = CPoint(20, 20);
        record.m_LineColour = kRed;
        EXPECT_EQ(1, shape.DrawRectangle(&canvas.dc, &options, &record, 0));
        EXPECT_EQ(kRed, canvas.At(10, 10)) << mode;
        // GDI's own Rectangle stops one pixel short of the right and bottom edges, so red at x =
        // 20 shows that the shape makes up for it and covers the record's end point.
        EXPECT_EQ(kRed, canvas.At(20, 15)) << mode;
        EXPECT_EQ(kWhite, canvas.At(15, 15)) << "pattern 1 leaves the inside; mode " << mode;
        EXPECT_EQ(kWhite, canvas.At(22, 15)) << mode;
        // A new device context holds the stock black pen. Finding it again shows that the shape
        // selected its own pen out, without which that pen could not be deleted.
        EXPECT_EQ(GetStockObject(BLACK_PEN), GetCurrentObject(canvas.dc, OBJ_PEN)) << "the pen is restored";
    }
}

TEST(CGraphicEntityTest, HorizontalLineOfWidthTwoCoversTwoRows)
{
    Canvas canvas(40);
    Shape shape;
    EditorViewOptions options;
    ColouredFigureRecord record;
    record.m_StartPoint = CPoint(5, 10);
    record.m_EndPoint = CPoint(30, 10);
    record.m_LineColour = kRed;
    record.m_LineWidth = 2;
    record.m_LineStyle = 9; // outside the dash table: drawn solid
    shape.DrawLine(&canvas.dc, &options, &record, 0);
    // The second row is added below the line: y 10 and 11 are red, while 9 and 12 stay white.
    EXPECT_EQ(kWhite, canvas.At(15, 9));
    EXPECT_EQ(kRed, canvas.At(15, 10));
    EXPECT_EQ(kRed, canvas.At(15, 11));
    EXPECT_EQ(kWhite, canvas.At(15, 12));
    EXPECT_EQ(2, record.m_LineWidth) << "the record keeps its width";
}

TEST(CFigureEntityTest, HandlesAreFoundWithinFiveUnits)
{
    FigureRecord record = Rect(10, 10, 30, 30);
    // The reach includes its limit: x 35 is 5 from the corner at 30 and hits, x 36 is 6 away and
    // misses.
    EXPECT_EQ(HANDLE_BOTTOM_RIGHT, CFigureEntity::HitTestHandles(POINT{35, 30}, record, 8));
    EXPECT_EQ(HANDLE_NONE, CFigureEntity::HitTestHandles(POINT{36, 30}, record, 8));
    // The point is the middle of the top edge, (10 + 30) / 2 = 20. With four handles there are
    // just the corners, the nearest of them 10 away, so the same point misses.
    EXPECT_EQ(HANDLE_TOP, CFigureEntity::HitTestHandles(POINT{20, 10}, record, 8));
    EXPECT_EQ(HANDLE_NONE, CFigureEntity::HitTestHandles(POINT{20, 10}, record, 3)) << "3 rounds to 4 handles";
    FigureRecord tiny = Rect(0, 0, 4, 4);
    // In a figure this small several corners are within reach of the point, so the order of the
    // search decides the answer.
    EXPECT_EQ(HANDLE_BOTTOM_RIGHT, CFigureEntity::HitTestHandles(POINT{2, 2}, tiny, 2)) << "bottom-right first";
}

TEST(CFigureEntityTest, MirrorAndRotationAboutTheCentre)
{
    FigureRecord mirrored = Rect(10, 10, 30, 20);
    // With no centre given the record turns about its own middle, so a mirrored rectangle covers
    // the same area, and its start is still the top-left corner.
    CFigureEntity::FlipRecordRect(90, mirrored, nullptr);
    EXPECT_EQ(CPoint(10, 10), mirrored.m_StartPoint);
    EXPECT_EQ(CPoint(30, 20), mirrored.m_EndPoint);

    FigureRecord rotated = Rect(0, 0, 20, 10);
    // The middle is 10, 5 and the half sizes 10 and 5 change places: x runs from 10 - 5 to 10 + 5
    // and y from 5 - 10 to 5 + 10.
    CFigureEntity::RotateRecordRect(90, rotated, nullptr);
    EXPECT_EQ(CPoint(5, -5), rotated.m_StartPoint);
    EXPECT_EQ(CPoint(15, 15), rotated.m_EndPoint);

    RECT centre = {0, 0, 100, 100};
    FigureRecord about = Rect(10, 10, 30, 20);
    // The axis is the middle of the given rectangle, y = 50. The edges 10 and 20 go to 90 and 80
    // and are put back in order, so the start keeps the smaller value; x does not change.
    CFigureEntity::FlipRecordRect(0, about, &centre);
    EXPECT_EQ(CPoint(10, 80), about.m_StartPoint);
    EXPECT_EQ(CPoint(30, 90), about.m_EndPoint);
}

TEST(CFigureEntityTest, SegmentsAndAnchors)
{
    // The tested point is the middle argument, between the two ends of the segment. Three units to
    // the side still hit and four miss, but the slack does not reach past the ends: 0, 11 misses
    // by one unit.
    EXPECT_EQ(1, CFigureEntity::HitTestSegment(POINT{0, 0}, POINT{3, 5}, POINT{0, 10}));
    EXPECT_EQ(0, CFigureEntity::HitTestSegment(POINT{0, 0}, POINT{4, 5}, POINT{0, 10}));
    EXPECT_EQ(0, CFigureEntity::HitTestSegment(POINT{0, 0}, POINT{0, 11}, POINT{0, 10}));
    EXPECT_EQ(1, CFigureEntity::HitTestSegment(POINT{0, 0}, POINT{5, 7}, POINT{10, 10}));

    FigureRecord record = Rect(25, 50, 75, 100);
    RECT area = {0, 0, 100, 200};
    // Action 1 sets bit 4, which is 16, and stores the edges as fractions of the area: 25/100,
    // 50/200, 75/100 and 100/200. Action 2 clears the bit and needs no area. These fractions are
    // exact in binary, so they can be compared for equality.
    CFigureEntity::SetRecordFlagAndAnchor(record, 1, 4, &area);
    EXPECT_EQ(16u, record.m_Flags);
    EXPECT_EQ((std::array<float, 4>{0.25f, 0.25f, 0.75f, 0.5f}), record.m_AnchorFractions);
    CFigureEntity::SetRecordFlagAndAnchor(record, 2, 4, nullptr);
    EXPECT_EQ(0u, record.m_Flags);
}

TEST(CGroupFrameTest, FrameHoldsItsMembersAndAnswersType15)
{
    CGroupFrame frame(7);
    RECT untouched = {1, 2, 3, 4};
    // Callers have to look at the result before they use the rectangle, because 0 means that
    // nothing was written to it.
    EXPECT_EQ(0, frame.GetBoundingRect(&untouched, 40));
    EXPECT_EQ(1, untouched.left) << "an empty frame leaves the output as it is";
    frame.ExtendFrameRect(RECT{0, 0, 10, 10});
    frame.ExtendFrameRect(RECT{20, 5, 30, 40});
    RECT bounds = {};
    EXPECT_EQ(1, frame.GetBoundingRect(&bounds, 40));
    // The frame is the union of both members: the smallest left and top are 0 and 0, the largest
    // right and bottom 30 and 40.
    EXPECT_EQ(CRect(0, 0, 30, 40), CRect(bounds));
    EXPECT_EQ(15, frame.GetTypeCode());
    EXPECT_EQ(7u, frame.FrameRecord().m_OwnerKey);
    EXPECT_EQ(1, frame.Flip(90, nullptr));
    EXPECT_EQ(CPoint(0, 0), frame.FrameRecord().m_StartPoint) << "flipping a frame changes nothing";
}
