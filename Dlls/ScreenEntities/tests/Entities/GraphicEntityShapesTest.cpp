// The drawing level's shapes on memory DIBs, in pen mode (90) and path mode (91), and the GDI objects
// they leave behind, read from an enhanced metafile of the same drawing.
#include <gtest/gtest.h>

#include "Canvas.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Entities/BrushRequest.h"
#include "Entities/PenRequest.h"

#include "Composites/CGroupFrame.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"

namespace GraphicEntityShapesTests
{
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
// The two values of m_DrawingMode that choose how a shape is drawn. Most tests loop over both,
// because one record must give the same picture either way; where the two may differ by a pixel,
// the test allows for it.
constexpr int32_t kPenMode = 90;
constexpr int32_t kPathMode = 91;

// Makes the inherited drawing methods callable on an object built without arguments. It adds no
// behaviour, so what the tests see is the base classes' own drawing and state, such as m_RoundCap.
class Shape : public CGroupFrame
{
public:
    Shape() : CGroupFrame(0) {}
};

// Stores the corners exactly as given, without putting them in order, so a caller can pass the
// lower right corner first to get a backwards record. Fields not set here keep the record's
// defaults; tests that need a fill, width, style or bevel set it afterwards.
ColouredFigureRecord Box(int left, int top, int right, int bottom, COLORREF colour = kRed)
{
    ColouredFigureRecord record;
    record.m_StartPoint = CPoint(left, top);
    record.m_EndPoint = CPoint(right, bottom);
    record.m_LineColour = colour;
    return record;
}

// Callback for EnumEnhMetaFile that tallies records by type. The data argument carries the address
// of the caller's map, and operator[] starts a type at zero when it is first met. The return value
// must stay nonzero: zero would end the enumeration early and leave the counts short.
int CALLBACK CountRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data)
{
    ++(*reinterpret_cast<std::map<DWORD, int>*>(data))[record->iType];
    return 1;
}

// At the default zoom of 1 the record's coordinates are also the canvas pixels, which lets the
// tests name pixels straight from the box they passed.
EditorViewOptions Mode(int32_t mode, float zoom = 1.0f)
{
    EditorViewOptions options;
    options.m_DrawingMode = mode;
    options.m_Zoom = zoom;
    return options;
}

TEST(GraphicEntityShapesTest, RectangleEdgesInBothModesAndBackwardsRecordsDrawTheSame)
{
    for (int32_t mode : {kPenMode, kPathMode})
        for (bool backwards : {false, true})
        {
            Canvas canvas;
            Shape shape;
            EditorViewOptions options = Mode(mode);
            // Both records span the same square, but the backwards one starts at its lower right
            // corner. The same pixel checks follow for both, so the drawing has to put the corners
            // in order itself.
            ColouredFigureRecord record = backwards ? Box(20, 20, 10, 10) : Box(10, 10, 20, 20);
            EXPECT_EQ(1, shape.DrawRectangle(&canvas.dc, &options, &record, 0));
            EXPECT_EQ(kRed, canvas.At(10, 10)) << mode << backwards;
            // GDI's own Rectangle leaves out the right and bottom edges, so a box of 10 to 20
            // passed on unchanged would end at column 19. Red at 20 and white at 21 fix the end
            // point as the last column of the outline.
            EXPECT_EQ(kRed, canvas.At(20, 15)) << "the outline runs through the right edge; mode " << mode;
            EXPECT_EQ(kWhite, canvas.At(21, 15)) << mode << backwards;
            EXPECT_TRUE(canvas.Restored()) << mode;
        }
}

TEST(GraphicEntityShapesTest, ChamferedRectangleIsTheOctagonOfItsCornerPoints)
{
    for (int32_t mode : {kPenMode, kPathMode})
    {
        Canvas canvas;
        Shape shape;
        EditorViewOptions options = Mode(mode);
        ColouredFigureRecord record = Box(0, 0, 100, 50);
        record.m_FillPattern = 2; // without the core the fill is the plain line colour
        POINT corners[8];
        // Each corner of the box gives two points, 10 units along its two edges, listed clockwise
        // from the left end of the top edge. For the corner (100, 0) these are (90, 0) and (100,
        // 10). The order matters, since the outline joins the points one after another.
        CGraphicEntity::BuildCornerPoints(RECT{0, 0, 100, 50}, 10, corners);
        const POINT expected[8] = {{10, 0},  {90, 0},  {100, 10}, {100, 40},
                                   {90, 50}, {10, 50}, {0, 40},   {0, 10}};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(CPoint(expected[i]), CPoint(corners[i])) << i;
        EXPECT_EQ(1, shape.DrawChamferedRect(&canvas.dc, &options, &record, corners, 0));
        // The cut at this corner runs from (10, 0) to (0, 10), where x + y is 10. The pixel (1, 1)
        // has the sum 2 and so lies outside the octagon, though inside the record's box.
        EXPECT_EQ(kWhite, canvas.At(1, 1)) << "the corner is cut off; mode " << mode;
        EXPECT_EQ(kRed, canvas.At(50, 0)) << mode;
        EXPECT_EQ(kRed, canvas.At(50, 25)) << "filled; mode " << mode;
        EXPECT_TRUE(canvas.Restored()) << mode;
    }
}

TEST(GraphicEntityShapesTest, RoundRectangleRoundsItsCornersAndKeepsItsEdges)
{
    for (int32_t mode : {kPenMode, kPathMode})
    {
        Canvas canvas;
        Shape shape;
        EditorViewOptions options = Mode(mode);
        ColouredFigureRecord record = Box(10, 10, 90, 60);
        EXPECT_EQ(1, shape.DrawRoundRect(&canvas.dc, &options, &record, 15, 0));
        EXPECT_EQ(kWhite, canvas.At(10, 10)) << "the corner is round; mode " << mode;
        // Path mode truncates the arc points, so its edges may lie one unit inside.
        EXPECT_TRUE(canvas.At(50, 10) == kRed || canvas.At(50, 11) == kRed) << mode;
        EXPECT_TRUE(canvas.At(10, 35) == kRed || canvas.At(11, 35) == kRed) << mode;
        // The record keeps its default fill pattern, which leaves the inside hollow, so the centre
        // of the box must still show the canvas. This also tells an outline from a filled shape,
        // which the edge checks above cannot do.
        EXPECT_EQ(kWhite, canvas.At(50, 35)) << mode;
        EXPECT_TRUE(canvas.Restored()) << mode;
    }
}

TEST(GraphicEntityShapesTest, EllipseFillsItsInsideButNotTheCornersOfItsBox)
{
    for (int32_t mode : {kPenMode, kPathMode})
    {
        Canvas canvas;
        Shape shape;
        EditorViewOptions options = Mode(mode);
        ColouredFigureRecord record = Box(10, 10, 90, 60);
        record.m_FillPattern = 3;
        EXPECT_EQ(1, shape.DrawEllipse(&canvas.dc, &options, &record, 0));
        EXPECT_EQ(kRed, canvas.At(50, 35)) << mode;
        // The ellipse has its centre at (50, 35) and radii of 40 and 25. For (12, 12) the sum
        // (38/40)² + (23/25)² is about 1.75, well above 1, so the pixel is in the box but outside
        // the ellipse.
        EXPECT_EQ(kWhite, canvas.At(12, 12)) << mode;
        EXPECT_TRUE(canvas.Restored()) << mode;
    }
}

// The pen-mode ellipse sets exactly the dots of the same ellipse drawn with the figure's geometric pen,
// whatever the width, style, fill, raster mode, zoom and direction of its box.
TEST(GraphicEntityShapesTest, PenModeEllipseDrawsTheDotsOfTheGeometricFigurePen)
{
    // One drawing to compare. The cases vary the first one: widths 0 and 2, a dashed style, fills,
    // a backwards box with a fractional zoom, a box that begins left of and above the canvas, and
    // one only 3 by 2 units. The raster modes R2_NOT and R2_XORPEN are sensitive to overlap,
    // because a pixel touched twice can return to its old colour, which plain copying would hide.
    struct Case
    {
        CRect box;
        int32_t width;
        int32_t style;
        int32_t fill;
        int rop;
        float zoom;
    };
    const Case cases[] = {
        {{10, 10, 90, 60}, 1, 0, 1, R2_COPYPEN, 1.0f},  {{10, 10, 90, 60}, 0, 0, 1, R2_COPYPEN, 1.0f},
        {{5, 7, 113, 99}, 1, 0, 3, R2_COPYPEN, 1.0f},   {{90, 60, 10, 10}, 1, 0, 2, R2_COPYPEN, 1.5f},
        {{-8, -3, 30, 20}, 1, 0, 1, R2_COPYPEN, 2.0f},  {{40, 40, 43, 42}, 1, 0, 3, R2_COPYPEN, 1.0f},
        {{10, 10, 90, 60}, 2, 0, 3, R2_COPYPEN, 1.0f},  {{10, 10, 90, 60}, 1, 2, 1, R2_COPYPEN, 1.0f},
        {{10, 10, 90, 60}, 1, 0, 3, R2_NOT, 1.0f},      {{10, 10, 90, 60}, 1, 0, 1, R2_XORPEN, 1.0f},
    };
    for (const Case& c : cases)
    {
        Canvas drawn;
        Canvas expected;
        Shape shape;
        EditorViewOptions options = Mode(kPenMode, c.zoom);
        ColouredFigureRecord record = Box(c.box.left, c.box.top, c.box.right, c.box.bottom);
        record.m_LineWidth = c.width;
        record.m_LineStyle = c.style;
        record.m_FillPattern = c.fill;
        record.m_SecondColour = kBlack;
        // The raster mode belongs to the device context, not to the record, so it has to be set on
        // both canvases before anything is drawn on them.
        drawn.dc.SetROP2(c.rop);
        EXPECT_EQ(1, shape.DrawEllipse(&drawn.dc, &options, &record, 0));

        expected.dc.SetROP2(c.rop);
        CPen pen;
        CBrush brush;
        ASSERT_EQ(1, shape.CreateFigurePen(&pen, record, options));
        // The result decides how the reference is filled. When no brush is made, the null brush is
        // selected instead, as the context's default brush would otherwise paint the inside.
        const BOOL filled = shape.CreateFillBrush(&expected.dc, &brush, record);
        HGDIOBJ oldPen = expected.dc.SelectObject(&pen);
        HGDIOBJ oldBrush = filled ? expected.dc.SelectObject(&brush) : expected.dc.SelectStockObject(NULL_BRUSH);
        // The reference scales each coordinate first, truncating toward zero, and puts the corners
        // in order afterwards. The box (90, 60, 10, 10) at zoom 1.5 becomes (135, 90, 15, 15) and
        // then (15, 15, 135, 90). Other rounding would move the reference by a pixel and make the
        // exact comparison fail.
        CRect box(CPoint(static_cast<int>(c.box.left * c.zoom), static_cast<int>(c.box.top * c.zoom)),
                  CPoint(static_cast<int>(c.box.right * c.zoom), static_cast<int>(c.box.bottom * c.zoom)));
        box.NormalizeRect();
        expected.dc.Ellipse(box.left, box.top, box.right, box.bottom);
        // The old objects go back before the end of the loop body. The pen and brush are declared
        // after the canvas and so are destroyed before it, and GDI does not delete a pen or brush
        // that is still selected.
        expected.dc.SelectObject(oldBrush);
        expected.dc.SelectObject(oldPen);

        // Differences are summed over the whole canvas and checked once, so a wrong ellipse gives
        // one failure with a count instead of one for each pixel.
        int differing = 0;
        for (int y = 0; y < drawn.extent.bottom; ++y)
            for (int x = 0; x < drawn.extent.right; ++x)
                differing += drawn.At(x, y) != expected.At(x, y) ? 1 : 0;
        const std::string name = "box " + std::to_string(c.box.left) + "," + std::to_string(c.box.top) + " width " +
                                 std::to_string(c.width) + " style " + std::to_string(c.style) + " fill " +
                                 std::to_string(c.fill) + " rop " + std::to_string(c.rop);
        EXPECT_EQ(0, differing) << name << " zoom " << c.zoom;
        // Two blank canvases would also have no differing pixel. Ink gives the zero rectangle when
        // nothing was drawn, so this check rules out an agreement of that kind.
        EXPECT_NE(CRect(0, 0, 0, 0), drawn.Ink()) << name << ": something was drawn";
        EXPECT_TRUE(drawn.Restored());
    }
}

TEST(GraphicEntityShapesTest, ArcRunsCounterclockwiseFromStartToEnd)
{
    for (int32_t mode : {kPenMode, kPathMode})
    {
        Canvas canvas;
        Shape shape;
        EditorViewOptions options = Mode(mode);
        ColouredFigureRecord record = Box(0, 0, 100, 60);
        // The box has its centre at (50, 30). The start point is its rightmost point and the end
        // point its topmost, so the counterclockwise way on the screen is the upper right quarter,
        // while the clockwise way would pass the bottom and the left side.
        EXPECT_EQ(1, shape.DrawArc(&canvas.dc, &options, &record, POINT{100, 30}, POINT{50, 0}, 0));
        // The upper right quarter: near the ellipse at 45 degrees, nothing on the lower half.
        bool upperRight = false;
        // At 45 degrees the ellipse passes x = 50 + 50 × 0.707 = 85.4 and y = 30 - 30 × 0.707 =
        // 8.8. Checking the nine pixels around (85, 9) leaves room for the different rounding of
        // the two modes.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                upperRight |= canvas.At(85 + dx, 9 + dy) == kRed;
        EXPECT_TRUE(upperRight) << mode;
        // This pixel and the next lie near the bottom and the left end of the ellipse. Both would
        // be close to the arc if it ran the wrong way round, from the start clockwise to the end.
        EXPECT_EQ(kWhite, canvas.At(50, 59)) << mode;
        EXPECT_EQ(kWhite, canvas.At(1, 30)) << mode;
        EXPECT_TRUE(canvas.Restored()) << mode;
    }
}

// Path mode runs from the start point's angle by the angle to the end point, counterclockwise, and so
// covers the pixels the device's own arc covers in pen mode, within two pixels either way (the device
// leaves out the last pixel; the traced points are truncated).
TEST(GraphicEntityShapesTest, PathModeArcsCoverThePenModeArc)
{
    // A pair of points for an arc in the box (10, 10, 110, 70), whose centre is (60, 40). The
    // points give directions from the centre and need not lie on the ellipse: (110, 10) is a
    // corner of the box. From (10, 40) to (60, 10) the counterclockwise way covers three quarters.
    // (110, 40) and (100, 40) lie in one direction, which gives the whole ellipse rather than
    // nothing.
    struct Case
    {
        const char* name;
        POINT start;
        POINT end;
    } cases[] = {
        {"upper right quarter", {110, 40}, {60, 10}},    {"upper left quarter", {60, 10}, {10, 40}},
        {"across the right edge", {60, 70}, {110, 10}},  {"end clockwise of the start", {10, 40}, {60, 10}},
        {"both in one direction", {110, 40}, {100, 40}},
    };
    // Searches the square of 5 by 5 pixels around a point, which is the tolerance of two pixels
    // either way. It is asked only about pixels that are red on the other canvas.
    auto redNear = [](const Canvas& canvas, int x, int y)
    {
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (canvas.At(x + dx, y + dy) == kRed)
                    return true;
        return false;
    };
    for (const Case& c : cases)
    {
        Canvas pen;
        Canvas path;
        Shape shape;
        ColouredFigureRecord record = Box(10, 10, 110, 70);
        EditorViewOptions penMode = Mode(kPenMode);
        EditorViewOptions pathMode = Mode(kPathMode);
        ASSERT_EQ(1, shape.DrawArc(&pen.dc, &penMode, &record, c.start, c.end, 0)) << c.name;
        ASSERT_EQ(1, shape.DrawArc(&path.dc, &pathMode, &record, c.start, c.end, 0)) << c.name;
        int penPixels = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x)
            {
                // The comparison runs both ways. This half finds gaps, pen-mode pixels with no
                // path-mode pixel near them; the half below finds surplus pixels that path mode
                // drew away from the pen-mode arc. Either half alone would accept an arc that is
                // too long or too short.
                if (pen.At(x, y) == kRed)
                {
                    ++penPixels;
                    EXPECT_TRUE(redNear(path, x, y))
                        << c.name << ": path mode misses (" << x << ", " << y << ")";
                }
                if (path.At(x, y) == kRed)
                {
                    EXPECT_TRUE(redNear(pen, x, y))
                        << c.name << ": path mode adds (" << x << ", " << y << ")";
                }
            }
        // If neither mode drew anything, the loops above would have nothing to check and would
        // pass, so a minimum length is required of the pen-mode arc.
        EXPECT_GT(penPixels, 20) << c.name;
        EXPECT_TRUE(path.Restored()) << c.name;
    }
}

TEST(GraphicEntityShapesTest, PathModeArcWithoutExtentDrawsNothing)
{
    // The start point lies on the centre (60, 40) of the box in both rounds. In the first the end
    // point is there too; in the second it has a proper direction, and still nothing may be drawn.
    for (POINT end : {POINT{60, 40}, POINT{110, 40}})
    {
        Canvas canvas;
        Shape shape;
        ColouredFigureRecord record = Box(10, 10, 110, 70);
        EditorViewOptions options = Mode(kPathMode);
        // Drawing nothing still counts as success: the call returns 1 here, just as it does for a
        // visible arc.
        EXPECT_EQ(1, shape.DrawArc(&canvas.dc, &options, &record, POINT{60, 40}, end, 0));
        EXPECT_EQ(CRect(0, 0, 0, 0), canvas.Ink())
            << "a start point on the centre has no angle; end x " << end.x;
    }
}

TEST(GraphicEntityShapesTest, PieAtOffsetKeepsItsRadiiOnItsFill)
{
    for (int32_t mode : {kPenMode, kPathMode})
    {
        Canvas canvas;
        Shape shape;
        EditorViewOptions options = Mode(mode);
        POINT offset = {10, 20};
        RECT frame = {0, 0, 120, 120};
        // The offset has to be set before the drawing call, which takes no offset of its own. The
        // box of 0 to 80 already fits the frame of 0 to 120, so the picture moves by (10, 20) and
        // by nothing else.
        shape.SetDrawOffset(&offset, &frame, 0);
        ColouredFigureRecord record = Box(0, 0, 80, 80);
        EXPECT_EQ(1, shape.DrawPieAtOffset(&canvas.dc, &options, &record, POINT{80, 40}, POINT{40, 0}));
        // Accepts the pixel itself or one of its four direct neighbours, so that a radius or the
        // arc may be rounded by one pixel in either mode.
        auto nearRed = [&canvas](int x, int y)
        {
            return canvas.At(x, y - 1) == kRed || canvas.At(x, y) == kRed || canvas.At(x, y + 1) == kRed ||
                   canvas.At(x - 1, y) == kRed || canvas.At(x + 1, y) == kRed;
        };
        // The checks write offset plus record position. The centre (40, 40) lands on (50, 60), so
        // (70, 60) is halfway along the horizontal radius and (50, 40) halfway along the vertical
        // one.
        EXPECT_TRUE(nearRed(10 + 60, 20 + 40)) << "the radius to the start point; mode " << mode;
        EXPECT_TRUE(nearRed(10 + 40, 20 + 20)) << "the radius to the end point; mode " << mode;
        // The radius is 40, so at 45 degrees the arc is 28 right of the centre and 28 above it, at
        // (68, 12) in the record's own coordinates.
        EXPECT_TRUE(nearRed(10 + 68, 20 + 12)) << "the arc; mode " << mode;
        EXPECT_EQ(kWhite, canvas.At(10 + 55, 20 + 25)) << "a hollow piece; mode " << mode;
        // This point is 20 left of the centre and 20 below it, inside the full circle but in the
        // quarter opposite the piece. Red here would mean that the wrong part was drawn.
        EXPECT_EQ(kWhite, canvas.At(10 + 20, 20 + 60)) << "outside the piece; mode " << mode;
        EXPECT_EQ(kWhite, canvas.At(5, 5)) << mode;
        EXPECT_TRUE(canvas.Restored()) << mode;
    }
}

TEST(GraphicEntityShapesTest, RaisedAndSunkenBevelsInsideABlackOutline)
{
    struct Case
    {
        int32_t mode;
        int32_t bevel;
        COLORREF topLeft, bottomRight;
    } cases[] = {{kPenMode, 1, kWhite, kBlack},
                 {kPathMode, 1, kWhite, kBlack},
                 {kPenMode, 7, kBlack, kWhite},
                 {kPathMode, 7, kBlack, kWhite}};
    for (const Case& c : cases)
    {
        Canvas canvas;
        RECT grey = {0, 0, 120, 120};
        HBRUSH greyBrush = CreateSolidBrush(RGB(128, 128, 128));
        // The ground is painted grey because the bevel lines are white and black. On the white
        // canvas a missing white line would look the same as a drawn one.
        FillRect(canvas.dc, &grey, greyBrush);
        DeleteObject(greyBrush);
        Shape shape;
        EditorViewOptions options = Mode(c.mode);
        ColouredFigureRecord record = Box(10, 10, 30, 30);
        record.m_Bevel = c.bevel;
        EXPECT_EQ(1, shape.DrawRectangle(&canvas.dc, &options, &record, 0));
        // The record's line colour is red, the default of Box, yet a bevelled rectangle must not
        // use it for the outline.
        EXPECT_EQ(kBlack, canvas.At(20, 10)) << "the outline of a bevelled rectangle is black";
        // The outline lies on 10 and 30, so the bevel lines lie one pixel inside it, on 11 and 29.
        // Bevel 1 has the light lines at the top and left; bevel 7 exchanges the two colours.
        EXPECT_EQ(c.topLeft, canvas.At(20, 11)) << c.mode << " " << c.bevel;
        EXPECT_EQ(c.topLeft, canvas.At(11, 20)) << c.mode << " " << c.bevel;
        EXPECT_EQ(c.bottomRight, canvas.At(20, 29)) << c.mode << " " << c.bevel;
        EXPECT_EQ(c.bottomRight, canvas.At(29, 20)) << c.mode << " " << c.bevel;
        // The record belongs to the caller, so its line width must be the same after the call,
        // whatever widths the drawing used for the bevel.
        EXPECT_EQ(1, record.m_LineWidth);
        EXPECT_EQ(1, shape.m_RoundCap) << "the cap flag is put back";
        EXPECT_TRUE(canvas.Restored());
    }
}

TEST(GraphicEntityShapesTest, OffsetPointListsAreShiftedIntoTheFrame)
{
    struct Case
    {
        // The list before and after the shift. All points of a list move by the same amount, which
        // keeps its form. In the second case x = 60 is 10 past the frame of 50, so the list moves
        // left by 10; then y = 70 is 20 past it, so the list moves up by 20, which takes the first
        // point to y = -10.
        std::vector<POINT> in, out;
    } cases[] = {
        {{{-10, 5}, {20, 20}}, {{0, 5}, {30, 20}}},
        {{{60, 10}, {40, 70}}, {{50, -10}, {30, 50}}}, // the second shift moves the first point out again
        {{{10, 10}, {20, 20}}, {{10, 10}, {20, 20}}},
    };
    // The reference is not const because the shift changes the points in place; the input list is
    // compared with the expected one afterwards.
    for (Case& c : cases)
    {
        CGraphicEntity::ShiftIntoFrame(c.in.data(), static_cast<int>(c.in.size()), RECT{0, 0, 50, 50});
        for (size_t i = 0; i < c.in.size(); ++i)
            EXPECT_EQ(CPoint(c.out[i]), CPoint(c.in[i])) << i;
    }

    Canvas canvas;
    Shape shape;
    EditorViewOptions options = Mode(kPenMode);
    POINT offset = {30, 30};
    RECT frame = {0, 0, 50, 50};
    shape.SetDrawOffset(&offset, &frame, 0);
    ColouredFigureRecord record = Box(0, 0, 0, 0);
    // The line reaches 20 units past the left side of the frame, so it is moved to run from 0 to
    // 30. The offset of 30 then puts it at x 30 to 60 and y 40 on the canvas. The checks leave out
    // column 60 itself, the end point.
    const POINT line[2] = {{-20, 10}, {10, 10}};
    shape.DrawPolylineAtOffset(&canvas.dc, &options, &record, line, 2);
    EXPECT_EQ(kRed, canvas.At(30 + 0, 30 + 10)) << "moved right by 20 into the frame, then offset";
    EXPECT_EQ(kRed, canvas.At(30 + 29, 30 + 10));
    EXPECT_EQ(kWhite, canvas.At(30 + 31, 30 + 10));
}

// Each shape of a damaged record in each drawing mode, a test of its own: path mode walks every
// pixel of a dotted outline, so the cases run long and spread over the program's shards.
struct DamagedShape
{
    const char* name;
    int (*draw)(Shape&, CDC&, EditorViewOptions&, ColouredFigureRecord&);
};

// Each coordinate fits a 32-bit integer, but their differences do not: from -2000000000 to
// 2000000000 is 4000000000, above the limit of 2147483647.
const POINT kDamagedPoints[3] = {{-2000000000, 0}, {2000000000, 5}, {0, 2000000000}};

// Besides huge coordinates, the entries cover arguments that do not fit together: a negative
// count, a null list with a count of 3, missing corner points, a corner size as large as the
// coordinates, and a pie whose two points both lie on the centre of the box and so have no
// direction.
const DamagedShape kDamagedShapes[] = {
    {"Rectangle", [](Shape& s, CDC& dc, EditorViewOptions& o, ColouredFigureRecord& r)
     { return s.DrawRectangle(&dc, &o, &r, 0); }},
    {"Ellipse", [](Shape& s, CDC& dc, EditorViewOptions& o, ColouredFigureRecord& r)
     { return s.DrawEllipse(&dc, &o, &r, 0); }},
    {"RoundRect", [](Shape& s, CDC& dc, EditorViewOptions& o, ColouredFigureRecord& r)
     { return s.DrawRoundRect(&dc, &o, &r, 2000000000, 0); }},
    {"Polygon", [](Shape& s, CDC& dc, EditorViewOptions& o, ColouredFigureRecord& r)
     { return s.DrawPolygon(&dc, &o, &r, kDamagedPoints, 3, 0); }},
    {"PolygonOfNegativeCount", [](Shape& s, CDC& dc, EditorViewOptions& o, ColouredFigureRecord& r)
     { return s.DrawPolygon(&dc, &o, &r, kDamagedPoints, -4, 0); }},
    {"PolylineWithoutPoints", [](Shape& s, CDC& dc, EditorViewOptions& o, ColouredFigureRecord& r)
     { return s.DrawPolyline(&dc, &o, &r, nullptr, 3, 0); }},
    {"ChamferedRectWithoutCorners", [](Shape& s, CDC& dc, EditorViewOptions& o, ColouredFigureRecord& r)
     { return s.DrawChamferedRect(&dc, &o, &r, nullptr, 0); }},
    {"EmptyPie", [](Shape& s, CDC& dc, EditorViewOptions& o, ColouredFigureRecord& r)
     { return s.DrawPie(&dc, &o, &r, POINT{0, 0}, POINT{0, 0}, 0); }},
};

// The parameter is a pair of drawing mode and shape. Two modes and eight shapes make sixteen
// tests, each with its own canvas and record.
class DamagedRecordsTest : public ::testing::TestWithParam<std::tuple<int32_t, DamagedShape>>
{
};

TEST_P(DamagedRecordsTest, DrawInBoundedTimeAndLeaveNoObjectSelected)
{
    const int32_t mode = std::get<0>(GetParam());
    const DamagedShape& damaged = std::get<1>(GetParam());
    Canvas canvas;
    Shape shape;
    // The zoom of 4 takes a coordinate of 2000000000 to 8000000000, so scaling leaves the 32-bit
    // range as well, even before a width or height is formed.
    EditorViewOptions options = Mode(mode, 4.0f);
    ColouredFigureRecord record = Box(-2000000000, -2000000000, 2000000000, 2000000000);
    record.m_LineStyle = 1; // dotted: path mode walks every pixel of the outline
    record.m_FillPattern = 99;
    // Even a null list or a negative count has to return 1: a damaged record is drawn as far as it
    // can be and is not reported as a failure.
    EXPECT_EQ(1, damaged.draw(shape, canvas.dc, options, record)) << damaged.name << " " << mode;
    EXPECT_TRUE(canvas.Restored()) << damaged.name << " " << mode;
}

// The last argument builds names such as PenRectangle and PathEmptyPie. Without it the tests would
// only be numbered, and a failure would not show its shape and mode at once.
INSTANTIATE_TEST_SUITE_P(GraphicEntityShapesTest, DamagedRecordsTest,
                         ::testing::Combine(::testing::Values(kPenMode, kPathMode),
                                            ::testing::ValuesIn(kDamagedShapes)),
                         [](const ::testing::TestParamInfo<DamagedRecordsTest::ParamType>& info)
                         {
                             return std::string(std::get<0>(info.param) == kPenMode ? "Pen" : "Path") +
                                    std::get<1>(info.param).name;
                         });

// Every pen and brush a shape makes is deleted again: counted in the records of an enhanced
// metafile, which notes each object selected into it and each such object deleted. (The brushes of
// region fills are the same local objects as those selected; the routines share their making.)
TEST(GraphicEntityShapesTest, EveryPenAndBrushMadeIsDeletedAgain)
{
    using Draw = int (*)(Shape&, CDC&, EditorViewOptions&, ColouredFigureRecord&);
    // The array is static so that the lambdas below can use it without capturing it. A capture
    // would stop them from converting to the function pointer type of the table.
    static POINT corners[8];
    CGraphicEntity::BuildCornerPoints(RECT{10, 10, 60, 40}, 5, corners);
    const std::pair<const char*, Draw> shapes[] = {
        {"rectangle", [](Shape& s, CDC& dc, EditorViewOptions& o, ColouredFigureRecord& r)
         { return s.DrawRectangle(&dc, &o, &r, 0); }},
        {"round", [](Shape& s, CDC& dc, EditorViewOptions& o, ColouredFigureRecord& r)
         { return s.DrawRoundRect(&dc, &o, &r, 5, 0); }},
        {"chamfered", [](Shape& s, CDC& dc, EditorViewOptions& o, ColouredFigureRecord& r)
         { return s.DrawChamferedRect(&dc, &o, &r, corners, 0); }},
        {"ellipse", [](Shape& s, CDC& dc, EditorViewOptions& o, ColouredFigureRecord& r)
         { return s.DrawEllipse(&dc, &o, &r, 0); }},
        {"pie",
         [](Shape& s, CDC& dc, EditorViewOptions& o, ColouredFigureRecord& r) {
             return s.DrawPie(&dc, &o, &r, POINT{60, 25}, POINT{35, 10}, 0);
         }},
        {"arc",
         [](Shape& s, CDC& dc, EditorViewOptions& o, ColouredFigureRecord& r) {
             return s.DrawArc(&dc, &o, &r, POINT{60, 25}, POINT{35, 10}, 0);
         }},
        {"polyline", [](Shape& s, CDC& dc, EditorViewOptions& o, ColouredFigureRecord& r)
         { return s.DrawPolyline(&dc, &o, &r, corners, 8, 0); }},
        {"polygon", [](Shape& s, CDC& dc, EditorViewOptions& o, ColouredFigureRecord& r)
         { return s.DrawPolygon(&dc, &o, &r, corners, 8, 0); }},
        {"line",
         [](Shape& s, CDC& dc, EditorViewOptions& o, ColouredFigureRecord& r)
         {
             // Changes the record only for this shape, as the loop below builds a new record for
             // each drawing.
             r.m_LineWidth = 2;
             return s.DrawLine(&dc, &o, &r, 0);
         }},
    };
    for (int32_t mode : {kPenMode, kPathMode})
        for (const auto& shape : shapes)
        {
            // Without a file name the metafile is kept in memory, and without a reference device
            // it takes the measures of the display.
            HDC metafile = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
            ASSERT_NE(nullptr, metafile);
            {
                CDC dc;
                dc.Attach(metafile);
                HGDIOBJ originalPen = GetCurrentObject(metafile, OBJ_PEN);
                HGDIOBJ originalBrush = GetCurrentObject(metafile, OBJ_BRUSH);
                Shape drawer;
                EditorViewOptions options = Mode(mode);
                ColouredFigureRecord record = Box(10, 10, 60, 40);
                // Fill, bevel and line style are all set, so the shapes that use them also go
                // through the making of the brushes and pens these settings need.
                record.m_FillPattern = 5;
                record.m_Bevel = 1;
                record.m_LineStyle = 2;
                // This and the next two checks do not stop the test on failure, so control still
                // reaches Detach and the metafile is closed.
                EXPECT_EQ(1, shape.second(drawer, dc, options, record));
                EXPECT_EQ(originalPen, GetCurrentObject(metafile, OBJ_PEN)) << shape.first << " " << mode;
                EXPECT_EQ(originalBrush, GetCurrentObject(metafile, OBJ_BRUSH)) << shape.first << " " << mode;
                // The CDC destructor deletes the handle it holds. CloseEnhMetaFile still needs
                // that handle, so it has to be taken back before the scope ends.
                dc.Detach();
            }
            HENHMETAFILE closed = CloseEnhMetaFile(metafile);
            ASSERT_NE(nullptr, closed);
            std::map<DWORD, int> counts;
            EnumEnhMetaFile(nullptr, closed, CountRecord, &counts, nullptr);
            DeleteEnhMetaFile(closed);
            // The metafile notes no deletion of a brush that only FillRgn used, so those are not counted.
            int made = counts[EMR_CREATEPEN] + counts[EMR_EXTCREATEPEN] + counts[EMR_CREATEBRUSHINDIRECT] +
                       counts[EMR_CREATEDIBPATTERNBRUSHPT] + counts[EMR_CREATEMONOBRUSH] -
                       counts[EMR_FILLRGN];
            // A recording without any created object would pass the next check with 0 equal to 0,
            // so at least one has to be there. Record types that never occurred read as 0 from the
            // map.
            EXPECT_GT(made, 0) << shape.first << " " << mode;
            EXPECT_EQ(made, counts[EMR_DELETEOBJECT]) << shape.first << " " << mode;
        }
}

// The requests start from their defaults; a copy takes the four fields.
TEST(GraphicEntityShapesTest, PenAndBrushRequestsHoldTheirDefaultsAndCopyTheirFields)
{
    PenRequest pen;
    EXPECT_EQ(nullptr, pen.m_Pen);
    EXPECT_EQ(1, pen.m_LineWidth);
    EXPECT_EQ(0u, pen.m_LineColour);
    EXPECT_EQ(1.0f, pen.m_Zoom);
    BrushRequest brush;
    EXPECT_EQ(nullptr, brush.m_Brush);
    EXPECT_EQ(0u, brush.m_Foreground);
    EXPECT_EQ(0u, brush.m_Background);
    EXPECT_EQ(1, brush.m_FillPattern);

    CPen somePen;
    pen.m_Pen = &somePen;
    pen.m_LineWidth = 4;
    pen.m_LineColour = kRed;
    pen.m_Zoom = 2.5f;
    // The copy starts with the defaults, and each of the four values set above differs from its
    // default, so a field the assignment missed would show. The pen goes through the assignment
    // operator, the brush further down through the copy constructor.
    PenRequest penCopy;
    penCopy = pen;
    // Only the address is copied: both requests point to the one pen, which lives on the stack of
    // this test and is not theirs to delete.
    EXPECT_EQ(&somePen, penCopy.m_Pen);
    EXPECT_EQ(4, penCopy.m_LineWidth);
    EXPECT_EQ(kRed, penCopy.m_LineColour);
    EXPECT_EQ(2.5f, penCopy.m_Zoom);
    CBrush someBrush;
    brush = BrushRequest();
    brush.m_Brush = &someBrush;
    brush.m_Foreground = kRed;
    brush.m_Background = kBlack;
    brush.m_FillPattern = 7;
    BrushRequest brushCopy(brush);
    EXPECT_EQ(&someBrush, brushCopy.m_Brush);
    EXPECT_EQ(kRed, brushCopy.m_Foreground);
    EXPECT_EQ(kBlack, brushCopy.m_Background);
    EXPECT_EQ(7, brushCopy.m_FillPattern);
}

// The figure pen has the record's width unscaled and its colour; the dash lengths follow the zoom.
TEST(GraphicEntityShapesTest, FigurePenTakesTheRecordsWidthAndColourAndTheZoomsDashes)
{
    Shape shape;
    ColouredFigureRecord record = Box(0, 0, 10, 10);
    record.m_LineWidth = 3;
    record.m_LineStyle = 1;
    // Creates the pen at one zoom, checks what must not depend on the zoom, and hands the dash
    // lengths back for comparison. They are copied out because the buffer they are read from ends
    // with the call.
    auto penAt = [&](float zoom, std::vector<DWORD>& dashes)
    {
        EditorViewOptions options = Mode(kPenMode, zoom);
        CPen pen;
        EXPECT_EQ(1, shape.CreateFigurePen(&pen, record, options));
        // An extended pen's description ends in a list of dash lengths, so its size differs from
        // pen to pen. The first GetObject call, without a buffer, only returns the size; the
        // second fills the buffer.
        std::vector<BYTE> bytes(static_cast<size_t>(GetObject(pen.GetSafeHandle(), 0, nullptr)));
        GetObject(pen.GetSafeHandle(), static_cast<int>(bytes.size()), bytes.data());
        const auto* logPen = reinterpret_cast<const EXTLOGPEN*>(bytes.data());
        EXPECT_EQ(3u, logPen->elpWidth) << zoom;
        EXPECT_EQ(kRed, logPen->elpColor) << zoom;
        // The pen style also holds bits for the type, caps and joins, so the mask is needed before
        // comparing. A user style means that the dashes come from the pen's own list, which is
        // what can follow the zoom.
        EXPECT_EQ(static_cast<DWORD>(PS_USERSTYLE), logPen->elpPenStyle & PS_STYLE_MASK) << zoom;
        dashes.assign(logPen->elpStyleEntry, logPen->elpStyleEntry + logPen->elpNumEntries);
    };
    std::vector<DWORD> plain, doubled;
    penAt(1.0f, plain);
    penAt(2.0f, doubled);
    // Without dashes the loop below would compare nothing and pass; with lists of different length
    // it would read past the shorter one. Both are ruled out first.
    ASSERT_FALSE(plain.empty());
    ASSERT_EQ(plain.size(), doubled.size());
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(2 * plain[i], doubled[i]) << i;
}
} // namespace GraphicEntityShapesTests
