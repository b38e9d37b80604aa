// The plain and placeholder value scales of the trend chart, the bar graph and the meter: their labels
// from the limits and the placeholder settings, where ticks and labels stand, the rectangle they leave,
// and no scale without a division.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Canvas.h"
#include "ChartsAndGraphs/SeriesValueScale.h"

namespace
{
// Scale and placeholder colours differ, so a label's colour shows which of the two ways it was
// made.
constexpr COLORREF kScale = RGB(0, 0, 255);
constexpr COLORREF kText = RGB(255, 0, 0);
// The rectangle is 200 by 200 but starts at 10 across and 20 down. Different offsets make a
// mixed-up x and y, or a forgotten origin, show in the results.
const RECT kChart = {10, 20, 210, 220};

// Labels are on and each major division has two minor ones. The flags for limits read from a
// device are not set here; tests that need them set them on the returned input.
ValueScaleInput Scale(double maximum, double minimum, int divisions, bool placeholders = false)
{
    ValueScaleInput input;
    input.maximum = maximum;
    input.minimum = minimum;
    input.labelsShown = 1;
    input.majorDivisions = divisions;
    input.minorDivisions = 2;
    input.scaleColour = kScale;
    input.placeholderColour = kText;
    input.placeholders = placeholders;
    return input;
}

std::string Texts(const std::vector<ScaleLabel>& labels)
{
    std::string all;
    for (const ScaleLabel& label : labels)
        all += (all.empty() ? "" : " ") + std::string(static_cast<LPCSTR>(label.text));
    return all;
}

// The meter returns bare strings instead of placed labels, so it needs its own overload to be
// compared in the same form.
std::string Texts(const std::vector<CString>& labels)
{
    std::string all;
    for (const CString& label : labels)
        all += (all.empty() ? "" : " ") + std::string(static_cast<LPCSTR>(label));
    return all;
}

TEST(SeriesValueScaleTest, TrendChartLabelsByLimitsAndPlaceholders)
{
    struct Case
    {
        const char* name;
        ValueScaleInput input;
        int maximumPlaceholder, minimumPlaceholder;
        const char* labels;
        COLORREF colour;
    };
    // Placeholder mode alone changes nothing; a limit must also come from a device. Then only the
    // other limit keeps its number, all labels between become stars, and the whole set takes the
    // placeholder colour, the number included. With the maximum below the minimum the labels
    // repeat the maximum and still end on the minimum.
    const Case cases[] = {
        {"plain", Scale(100, 0, 4), 0, 0, "100 75 50 25 0", kScale},
        {"plain across zero", Scale(50, -50, 4), 0, 0, "50 25 0 -25 -50", kScale},
        {"plain inverted limits", Scale(-10, 10, 4), 0, 0, "-10 -10 -10 -10 10", kScale},
        {"plain, placeholders ignored", Scale(100, 0, 4), 1, 1, "100 75 50 25 0", kScale},
        {"both limits placed", Scale(100, 0, 4, true), 0, 0, "100 75 50 25 0", kScale},
        {"maximum from a device", Scale(100, 0, 4, true), 1, 0, "*** *** *** *** 0", kText},
        {"minimum from a device", Scale(100, 0, 4, true), 0, 1, "100 *** *** *** ***", kText},
        {"a maximum of -1", Scale(-1, -5, 4, true), 0, 1, "-1 *** *** *** ***", kText},
        {"both from devices", Scale(100, 0, 4, true), 1, 1, "*** *** *** *** ***", kText},
    };
    // The case is taken by value because the two device flags are written into its input.
    for (Case c : cases)
    {
        c.input.maximumPlaceholder = c.maximumPlaceholder;
        c.input.minimumPlaceholder = c.minimumPlaceholder;
        const ValueScaleDrawing scale = SeriesValueScale::TrendChart(c.input, 1, kChart);
        EXPECT_TRUE(scale.drawn) << c.name;
        EXPECT_EQ(Texts(scale.labels), c.labels) << c.name;
        for (const ScaleLabel& label : scale.labels)
            EXPECT_EQ(label.colour, c.colour) << c.name;
    }
}

TEST(SeriesValueScaleTest, TrendChartGeometryWithAndWithoutTheMargin)
{
    // Plain, labels shown: w = 3 ("100"), x = 10 + 24; H = 201 - 8, four steps of 48.25.
    ValueScaleDrawing plain = SeriesValueScale::TrendChart(Scale(100, 0, 4), 1, kChart);
    // An ASSERT, since the lines below index up to the fifth label: four divisions have five ends.
    ASSERT_EQ(plain.labels.size(), 5u);
    EXPECT_EQ(plain.labels[0].x, 34);
    EXPECT_EQ(plain.labels[0].y, 20 + 4 + 1 - 3);
    // The last label is 25 + 193 = 218, less 3, so 215. The fraction is cut before the 3 is taken
    // off, an order that would matter for steps that do not add up to a whole number.
    EXPECT_EQ(plain.labels[4].y, static_cast<int>(20 + 4 + 1 + 4 * 48.25) - 3);
    EXPECT_EQ(plain.lines[0].x1, 34);
    EXPECT_EQ(plain.lines[0].x2, 44);
    // The plot starts behind the label room and a tick of 10: 10 + 24 + 10 = 44. Without labels
    // only the tick is left, which gives 20 further down.
    EXPECT_EQ(plain.rect.left, 44);
    EXPECT_EQ(plain.rect.bottom, static_cast<int>(20 + 4 + 4 * 48.25));

    // Labels hidden: no label room, no half label height, 4 units off the height instead of 8.
    ValueScaleInput hidden = Scale(100, 0, 4);
    hidden.labelsShown = 0;
    ValueScaleDrawing bare = SeriesValueScale::TrendChart(hidden, 1, kChart);
    EXPECT_TRUE(bare.labels.empty());
    EXPECT_EQ(bare.rect.left, 20);
    // 201 - 4 = 197 gives a bottom of 217, the same row as with labels: the smaller deduction
    // makes up for the missing half label height.
    EXPECT_EQ(bare.rect.bottom, static_cast<int>(20 + 4 * (197.0 / 4)));
    // The placeholder scale starts 15 units in, even without labels and band, and ends 5 higher.
    hidden.placeholders = true;
    ValueScaleDrawing margin = SeriesValueScale::TrendChart(hidden, 1, kChart);
    EXPECT_EQ(margin.rect.left, 10 + 25);
    // 192 instead of 197 units of height bring the bottom from 217 to 212.
    EXPECT_EQ(margin.rect.bottom, static_cast<int>(20 + 4 * (192.0 / 4)));

    // A hidden scale draws nothing and leaves 18 units for the left band only.
    ValueScaleInput band = Scale(100, 0, 4);
    band.leftBand = 1;
    ValueScaleDrawing none = SeriesValueScale::TrendChart(band, 0, kChart);
    EXPECT_FALSE(none.drawn);
    // 10 + 18 for the band; without a band, as in the next check, the rectangle keeps its left
    // side at 10.
    EXPECT_EQ(none.rect.left, 28);
    EXPECT_EQ(SeriesValueScale::TrendChart(Scale(100, 0, 4), 0, kChart).rect.left, 10);
}

// A scale of no divisions would divide by zero: it is not drawn, whatever the limits.
TEST(SeriesValueScaleTest, NoMajorDivisionDrawsNoScale)
{
    for (bool placeholders : {false, true})
    {
        const ValueScaleInput input = Scale(100, 0, 0, placeholders);
        EXPECT_FALSE(SeriesValueScale::TrendChart(input, 1, kChart).drawn);
        EXPECT_FALSE(SeriesValueScale::BarGraphVertical(input, kChart).drawn);
        EXPECT_FALSE(SeriesValueScale::BarGraphHorizontal(input, kChart).drawn);
        EXPECT_TRUE(SeriesValueScale::MeterLabels(input).empty());
    }
}

TEST(SeriesValueScaleTest, BarGraphScalesLabelTheirTicks)
{
    const ValueScaleDrawing vertical = SeriesValueScale::BarGraphVertical(Scale(100, 0, 4), kChart);
    EXPECT_EQ(Texts(vertical.labels), "100 75 50 25 0");
    EXPECT_EQ(vertical.textAlign, static_cast<UINT>(TA_RIGHT));
    // Each label's top two units above its tick row; the first minor tick on the major row.
    EXPECT_EQ(vertical.labels[1].y, vertical.lines[3].y1 - 2);
    EXPECT_EQ(vertical.lines[1].y1, vertical.lines[0].y1);

    const ValueScaleDrawing horizontal = SeriesValueScale::BarGraphHorizontal(Scale(100, 0, 4), kChart);
    // The horizontal scale begins with the minimum at the left, so the order is the reverse of the
    // vertical one.
    EXPECT_EQ(Texts(horizontal.labels), "0 25 50 75 100");
    EXPECT_EQ(horizontal.textAlign, static_cast<UINT>(TA_CENTER));
    EXPECT_EQ(horizontal.labels[0].x, horizontal.lines[0].x1);
    EXPECT_EQ(horizontal.labels[0].y, horizontal.lines[0].y1 + 2);
    EXPECT_EQ(horizontal.lines[1].x1, horizontal.lines[0].x1);
    EXPECT_EQ(Texts(SeriesValueScale::BarGraphHorizontal(Scale(50, -50, 4), kChart).labels), "-50 -25 0 25 50");

    ValueScaleInput placed = Scale(100, 0, 4, true);
    placed.minimumPlaceholder = 1;
    const ValueScaleDrawing down = SeriesValueScale::BarGraphVertical(placed, kChart);
    EXPECT_EQ(Texts(down.labels), "100 *** *** *** ***");
    EXPECT_EQ(down.labels[0].y, down.lines[0].y1 - 3) << "labels in the placeholder colour stand higher";
    const ValueScaleDrawing across = SeriesValueScale::BarGraphHorizontal(placed, kChart);
    // The limit that is known keeps its number, here at the right end, but is still drawn in the
    // placeholder colour.
    EXPECT_EQ(Texts(across.labels), "*** *** *** *** 100");
    EXPECT_EQ(across.labels[4].colour, kText);
}

TEST(SeriesValueScaleTest, BarGraphScalesStartAtTheEdgeOrBehindTheMargin)
{
    ValueScaleInput input = Scale(100, 0, 4);
    input.labelsShown = 0;
    // The band is used as flag and as factor: each expected position moves by 20 * band, so the
    // vertical plot starts at 11 or 31.
    for (int band : {0, 1})
    {
        input.leftBand = band;
        input.lowerBottomBand = band;
        // Placeholders must be switched off again here, because the end of the previous pass left
        // them on.
        input.placeholders = false;
        EXPECT_EQ(SeriesValueScale::BarGraphVertical(input, kChart).rect.left, 10 + 1 + 20 * band);
        const ValueScaleDrawing horizontal = SeriesValueScale::BarGraphHorizontal(input, kChart);
        EXPECT_EQ(horizontal.lines[0].y1, 220 - 2 - 20 * band);
        EXPECT_EQ(horizontal.lines[0].y2, 220 - 12 - 20 * band);
        input.placeholders = true;
        const ValueScaleDrawing vertical = SeriesValueScale::BarGraphVertical(input, kChart);
        EXPECT_EQ(vertical.rect.left, 10 + 16 + 20 * band);
        EXPECT_EQ(vertical.rect.bottom, static_cast<int>(20 + 4 * (196.0 / 4)));
        // The left band does not move the horizontal scale: 10 + 15 = 25 holds in both passes.
        EXPECT_EQ(SeriesValueScale::BarGraphHorizontal(input, kChart).rect.left, 25);
    }
}

TEST(SeriesValueScaleTest, MeterLabelsFromTheMinimumUp)
{
    EXPECT_EQ(Texts(SeriesValueScale::MeterLabels(Scale(100, 0, 4))), "0 25 50 75 100");
    EXPECT_EQ(Texts(SeriesValueScale::MeterLabels(Scale(50, -50, 4))), "-50 -25 0 25 50");
    // The first row has both device flags set but placeholders off and keeps its numbers. In the
    // others the labels still run from the minimum up, so a known maximum stands last.
    const struct
    {
        int maximumFromDevice, minimumFromDevice;
        bool placeholders;
        const char* labels;
    } cases[] = {{1, 1, false, "0 25 50 75 100"},
                 {1, 1, true, "*** *** *** *** ***"},
                 {0, 1, true, "*** *** *** *** 100"},
                 {1, 0, true, "0 *** *** *** ***"}};
    for (const auto& c : cases)
    {
        ValueScaleInput input = Scale(100, 0, 4, c.placeholders);
        input.maximumPlaceholder = c.maximumFromDevice;
        input.minimumPlaceholder = c.minimumFromDevice;
        EXPECT_EQ(Texts(SeriesValueScale::MeterLabels(input)), c.labels) << c.labels;
    }
}

TEST(SeriesValueScaleTest, TheScaleDrawsInItsColourAndGivesTheContextBack)
{
    Canvas canvas(240, 240);
    const ValueScaleDrawing scale = SeriesValueScale::BarGraphVertical(Scale(100, 0, 4), kChart);
    SeriesValueScale::Draw(&canvas.dc, scale, kScale);
    // The pixel is taken two inside the tick, away from its ends, so the test does not depend on
    // whether the end pixel is drawn.
    EXPECT_EQ(canvas.At(scale.lines[0].x1 + 2, scale.lines[0].y1), kScale) << "the top tick";
    EXPECT_EQ(canvas.At(scale.rect.right, (scale.rect.top + scale.rect.bottom) / 2), kScale) << "the axis";
    EXPECT_TRUE(canvas.Restored());
    Canvas untouched(240, 240);
    // Hiding the trend scale gives a drawing marked as not drawn; Draw must then leave the canvas
    // without any ink.
    SeriesValueScale::Draw(&untouched.dc, SeriesValueScale::TrendChart(Scale(100, 0, 4), 0, kChart), kScale);
    EXPECT_TRUE(untouched.Ink().IsRectEmpty());
}
} // namespace
