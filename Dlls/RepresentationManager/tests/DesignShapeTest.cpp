// The design shapes: colour texts and bindings, the geometry of each shape kind with its truncations,
// and the figure description.
#include <gtest/gtest.h>

#include "CBoxShape.h"
#include "CEllShape.h"
#include "CFanShape.h"
#include "CLineShape.h"
#include "CPartDesign.h"
#include "CPlineShape.h"
#include "CSwitchShape.h"
#include "DesignRecordFields.h"

namespace
{
// Builds design shapes directly in memory and compares what they answer with numbers worked out by
// hand. Geometry is integer, so many of the expected values depend on where a fraction is cut: at
// the corner, at the size or at each point. The tests share no fixture. The one state that
// outlives a shape is the class-wide scale pair, which constructing a shape resets, so a scale has
// to be set after the last construction that comes before its use.
CBoxShape Box(int x1, int y1, int x2, int y2)
{
    return CBoxShape(POINT{x1, y1}, POINT{x2, y2});
}

// Non-fatal checks, so one failure still reports the other edges; `what` tells apart several
// rectangles checked in one test.
void ExpectRect(const RECT& rect, int left, int top, int right, int bottom, const char* what)
{
    EXPECT_EQ(rect.left, left) << what;
    EXPECT_EQ(rect.top, top) << what;
    EXPECT_EQ(rect.right, right) << what;
    EXPECT_EQ(rect.bottom, bottom) << what;
}
} // namespace

TEST(DesignShape, ColourTextsAreVariablesOnlyWhenMadeOfLettersAndUnderscores)
{
    struct Case
    {
        const char* text;
        int32_t isVariable;
        int32_t number;
    };
    // The empty text counts as a variable. The hyphen in "on-f" makes it a number text, read as 0
    // for want of leading digits, while "7x" gives its leading 7.
    const Case cases[] = {{"on_f", 1, 0}, {"ON_F", 1, 0}, {"", 1, 0}, {"12", 0, 12},
                          {"on-f", 0, 0}, {"7x", 0, 7},   {"p", 1, 0}};
    for (const Case& entry : cases)
    {
        CBoxShape box = Box(0, 0, 1, 1);
        box.SetColorTexts(entry.text, "1", "2");
        ShapeColorSet colours = box.GetColorSet();
        EXPECT_EQ(colours.IsFGColorVar, entry.isVariable) << entry.text;
        EXPECT_EQ(colours.FGColor, entry.number) << entry.text;
        EXPECT_EQ(colours.BGColor, 1);
        EXPECT_EQ(colours.Pattern, 2);
    }
}

TEST(DesignShape, BindingsReplaceOnlyTheNumbersOfMatchingVariables)
{
    // Each set carries different numbers, so a result shows which binding wrote it and from which
    // position: 11 is the ON foreground, 22 the plate background.
    CBoxShape box = Box(0, 0, 1, 1);
    box.SetColorTexts("ON_F", "p", "off_pt");
    box.BindOnColors(ShapeColorSet(11, 12, 13));
    box.BindPlateColors(ShapeColorSet(21, 22, 23));
    box.BindFlangeColors(ShapeColorSet(31, 32, 33));
    ShapeColorSet colours = box.GetColorSet();
    EXPECT_EQ(colours.FGColor, 11);
    EXPECT_EQ(colours.BGColor, 22); // "p" takes the set's background, whatever the attribute
    EXPECT_EQ(colours.Pattern, 0);  // an OFF key stays unbound by the ON binding
    EXPECT_TRUE(box.IsStateFGColor());
    EXPECT_TRUE(box.IsPlateBGColor());
    // The last variable visited decides: background "p" then pattern "off_pt" is not a plate shape.
    EXPECT_FALSE(box.UsesPlateColor());
    CBoxShape plate = Box(0, 0, 1, 1);
    plate.SetColorTexts("3", "p", "4");
    EXPECT_TRUE(plate.UsesPlateColor());
}

TEST(DesignShape, NewShapesResetTheClassWideScaleCopiesDoNot)
{
    // Values other than -1 are needed here, or the reset by the constructor could not be seen.
    CDesignShape::s_scaleX = 2.0f;
    CDesignShape::s_scaleY = 3.0f;
    CBoxShape box = Box(0, 0, 1, 1);
    EXPECT_EQ(CDesignShape::s_scaleX, -1.0f);
    EXPECT_EQ(CDesignShape::s_scaleY, -1.0f);
    // Set again because constructing the box has just put it back to -1.
    CDesignShape::s_scaleX = 2.0f;
    CBoxShape copy(box);
    EXPECT_EQ(CDesignShape::s_scaleX, 2.0f);
}

TEST(DesignShape, BoxTransformScalesShiftsAndInsetsByItsMargins)
{
    // Near corner 1 * 2 + 10 = 12 and 1 * 2 + 20 = 22, far corner 4 * 2 + 10 = 18 and 28.
    CBoxShape plain = Box(1, 1, 4, 4);
    plain.Transform(2.0f, 2.0f, 10, 20);
    ExpectRect(plain.GetBounds(), 12, 22, 18, 28, "no margins");
    CBoxShape inset = Box(1, 1, 4, 4);
    // Margins are not scaled: with the factor 2 the left edge still moves in by 1, from 12 to 13,
    // and the top by 2, from 22 to 24.
    inset.SetMargins(1, 2);
    inset.Transform(2.0f, 2.0f, 10, 20);
    ExpectRect(inset.GetBounds(), 13, 24, 17, 26, "margins 1 and 2");
    // 2.98: the near corner is cut to 2, the far corner reaches 3 through the 0.05.
    CBoxShape nearCorner = Box(1, 1, 1, 1);
    nearCorner.Transform(2.98f, 2.98f, 0, 0);
    ExpectRect(nearCorner.GetBounds(), 2, 2, 3, 3, "2.98");
}

TEST(DesignShape, MoveAndRestoreReturnToTheSavedOrConstructedGeometry)
{
    // The transformed box is (2,2)-(8,8), and the move takes it to (7,7)-(13,13). Restoring with a
    // zero offset undoes the move but keeps the transform.
    CBoxShape box = Box(1, 1, 4, 4);
    box.Transform(2.0f, 2.0f, 0, 0);
    box.MoveBy(POINT{5, 5});
    box.RestoreGeometry(POINT{0, 0});
    ExpectRect(box.GetBounds(), 2, 2, 8, 8, "box back to its transformed place");
    // Unlike the box, the ellipse loses its transform as well: it returns to the rectangle its
    // constructor worked out.
    CEllShape ellipse(10, 10, 5, 4);
    ellipse.Transform(2.0f, 2.0f, 0, 0);
    ellipse.MoveBy(POINT{5, 5});
    ellipse.RestoreGeometry(POINT{0, 0});
    ExpectRect(ellipse.GetBounds(), 8, 8, 12, 12, "ellipse back to its constructed rectangle");
}

TEST(DesignShape, EllipseHalvesItsSizeAndAnswersItsRadius)
{
    // Both halves are cut to whole numbers, 5 / 2 = 2 and 4 / 2 = 2, so the width of 5 shrinks to
    // 4 round the centre 10. The radii expected here are the half size less one, which makes an
    // empty ellipse answer -1.
    CEllShape odd(10, 10, 5, 4);
    ExpectRect(odd.GetBounds(), 8, 8, 12, 12, "5 by 4");
    EXPECT_EQ(odd.GetRadius(), 1);
    CEllShape even(10, 10, 6, 6);
    ExpectRect(even.GetBounds(), 7, 7, 13, 13, "6 by 6");
    EXPECT_EQ(even.GetRadius(), 2);
    EXPECT_EQ(CEllShape(10, 10, 0, 0).GetRadius(), -1);
}

TEST(DesignShape, ZoomKeepsABoxsZoomedSizeAndScalesLinePointsAlone)
{
    float half = 0.5f;
    // The corner 3 * 0.5 is cut to 1 and the size 5 * 0.5 to 2, so the far corner is 1 + 2 = 3.
    // Scaling that corner alone would give 4, as it does for the line below.
    CBoxShape box = Box(3, 3, 8, 8);
    box.Zoom(&half);
    ExpectRect(box.GetBounds(), 1, 1, 3, 3, "box");
    CLineShape line(5, POINT{3, 3}, POINT{8, 8});
    line.Zoom(&half);
    DesignPointArray points;
    line.AddExtentPoints(points);
    // Fatal, since the points are indexed next.
    ASSERT_EQ(points.GetSize(), 2);
    EXPECT_EQ(points[0].x, 1);
    EXPECT_EQ(points[1].x, 4);
    EXPECT_EQ(points[1].y, 4);
}

TEST(DesignShape, FanSquareBoundsAndFitting)
{
    // The square reaches 40 / 2 = 20 to each side of the centre. The bounds are not put in order:
    // left 70 lies beyond right 50, so a width taken from them can be negative.
    CFanShape fan(50, 50, 40, POINT{30, 50}, POINT{70, 50});
    ExpectRect(fan.Square(), 30, 30, 70, 70, "square");
    ExpectRect(fan.GetBounds(), 70, 30, 50, 50, "bounds");
    CPartDesign design;
    design.BeginOffLayer(1);
    design.AddShape(new CEllShape(10, 10, 4, 4));
    fan.FitToDesign(&design);
    ExpectRect(fan.GetBounds(), 0, 0, 50, 50, "fitted bounds");
    // A transform only keeps the shift.
    fan.Transform(3.0f, 3.0f, 10, 0);
    // Neither the factor nor the shift shows in the start point, which would otherwise be 30 * 3 +
    // 10 = 100.
    EXPECT_EQ(fan.Start().x, 30);
}

TEST(DesignShape, SwitchCleansItsTextsAndReadsItsKeyCode)
{
    // Quotes and outer blanks go even when a quote has no partner, as in the third text. The key
    // code is read as hexadecimal: 1B is 1 * 16 + 11 = 27.
    CSwitchShape key(1, "1B", "\"OK\" ", " x\"", "", {{1, 2, 3, 4, 5}});
    EXPECT_STREQ(key.GetLabel(), "OK");
    EXPECT_STREQ(key.Text3(), "x");
    EXPECT_EQ(key.GetKeyCode(), 27);
    // An empty code text answers -1, which keeps it distinct from a key code of 0.
    EXPECT_EQ(CSwitchShape(1, "", "", "", "", {}).GetKeyCode(), -1);
    EXPECT_FALSE(key.IsKeyDesignSuppressed());
}

TEST(DesignShape, DescriptionMarksVariablesAndReportsBothMarginsOnly)
{
    CBoxShape box = Box(1, 2, 3, 4);
    // A variable is described as 255, and a number keeps only its low byte: 300 becomes 44.
    box.SetColorTexts("on_f", "300", "7");
    box.SetFrameStyle(2);
    // With one margin zero the other is dropped too: marginX stays 0 and flag 4 is not set.
    box.SetMargins(5, 0);
    FigureDescription one;
    ASSERT_EQ(box.Describe(one), 1);
    EXPECT_EQ(one.foreground, 255);
    EXPECT_EQ(one.background, 300 & 0xFF);
    EXPECT_EQ(one.pattern, 7);
    EXPECT_EQ(one.flags, 2);
    EXPECT_EQ(one.marginX, 0);
    box.SetMargins(5, 3);
    FigureDescription both;
    box.Describe(both);
    EXPECT_EQ(both.flags, 2 | 4);
    EXPECT_EQ(both.marginX, 5);
    EXPECT_EQ(both.marginY, 3);

    auto* points = new DesignPointArray;
    points->Add(POINT{0, 0});
    points->Add(POINT{4, 0});
    points->Add(POINT{2, 3});
    CPlineShape polygon(3, points);
    FigureDescription outline;
    polygon.Describe(outline);
    // The outline is closed by repeating its first point, so the array holds one point more than
    // pointCount says.
    ASSERT_EQ(outline.points.GetSize(), 4);
    EXPECT_EQ(outline.pointCount, 3);
    EXPECT_EQ(outline.points[3].x, 0);
    EXPECT_EQ(outline.points[3].y, 0);
}
