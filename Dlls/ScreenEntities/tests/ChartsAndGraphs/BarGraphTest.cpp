// The bar graph: its address set for every reference routine, the title messages, the check, the
// start pages, the scale texts, and the sample bars, scales, lines and titles drawn into the
// design's frame without a division by zero.
#include <gtest/gtest.h>

#include "Window/CScreenEntitiesWnd.h"
#include "ScreenEntitiesSeries.h"

#include "ChartsAndGraphs/AxisTitle.h"
#include "ChartsAndGraphs/CBarGraph.h"
#include "Canvas.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "PartOwnersTest.h"

namespace
{
using namespace BarGraphFields;

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Each bar index gets its own green value, 0, 10, 20 and so on, so one pixel or a search of the
// canvas tells which bar was drawn.
COLORREF BarColourOf(int i)
{
    return RGB(200, 10 * i, 100);
}

// A solid bar of its own colour: without the core's pattern bitmaps a pattern fills plainly.
BarGraphBarEntry Bar(uint32_t address, int i, int32_t pattern = 2)
{
    BarGraphBarEntry bar;
    BarAddress(bar) = address;
    BarColour(bar) = BarColourOf(i);
    FillPattern(bar) = pattern;
    return bar;
}

BarGraphRecord Graph(uint32_t style, int bars, int width = 200, int height = 100)
{
    BarGraphRecord record;
    Style(record) = style;
    // With this source the part takes its frame from the representation manager, which the fixture
    // below replaces.
    PartFields::DesignSource(record) = DESIGN_FROM_LIBRARY;
    record.m_StartPoint = CPoint(0, 0);
    record.m_EndPoint = CPoint(width, height);
    // The bars have address 0, as drawing tests need no address; tests that count uses add bars
    // with addresses of their own.
    for (int i = 0; i < bars; ++i)
        record.m_Bars.Add(Bar(0, i));
    return record;
}

void SetGap(BarGraphRecord& record, int16_t gap)
{
    // The field is unsigned, so a negative gap is stored by its bits: -1 becomes 65535.
    record.m_ExtraValue = static_cast<uint16_t>(gap);
}

void SetDivisions(DataLimitBlock& axis, int16_t major, int16_t minor)
{
    axis.m_MajorDivisionCount = static_cast<uint16_t>(major);
    axis.m_MinorDivisionCount = static_cast<uint16_t>(minor);
}

void SetEnds(BarGraphRecord& record, double minimum, double maximum)
{
    // Word 1 is the lower end and word 2 the upper; word 0 holds the reference value, which one
    // test sets directly.
    SetRangeWord(record, 1, minimum);
    SetRangeWord(record, 2, maximum);
}

std::string Joined(const std::vector<CString>& texts)
{
    std::string all;
    // A space follows each text, the last one too, so "0 100 " is two labels and an empty string
    // means no labels at all.
    for (const CString& text : texts)
        all += std::string(static_cast<LPCSTR>(text)) + " ";
    return all;
}

class BarGraphTest : public PartOwnersTest
{
protected:
    // The design's frame is the part's rectangle with a line of 1: the graph area runs from (2, 2)
    // to one less than the part's size.
    SlotDouble m_designs{m_process.Table(), SLOT_REPRESENTATION,
                         [](UINT m, WPARAM w, LPARAM l)
                         {
                             switch (m)
                             {
                             case WM_REP_EXCHANGE_DRAW_SETTINGS:
                                 return LRESULT(1);
                             case WM_REP_GET_PLATE_RECT:
                             {
                                 // The part's record arrives in the first parameter and the
                                 // rectangle goes out through the second. It is relative to the
                                 // part, so it starts at 0,0 wherever the part stands.
                                 const auto& part = *reinterpret_cast<PartsRecord*>(w);
                                 *reinterpret_cast<RECT*>(l) = {0, 0, part.m_EndPoint.x - part.m_StartPoint.x,
                                                                part.m_EndPoint.y - part.m_StartPoint.y};
                                 return LRESULT(1);
                             }
                             // The width of 1 enters the hand-computed positions: for a part of
                             // 200 by 100 the graph area is 197 by 97, from (2, 2) up to but not
                             // including (199, 99).
                             case WM_REP_GET_ZOOM_PEN_WIDTH:
                                 *reinterpret_cast<int*>(l) = 1;
                                 return LRESULT(1);
                             default:
                                 return LRESULT(0);
                             }
                         }};
    UseCounts m_messages;
    SlotDouble m_messageManager{m_process.Table(), SLOT_MESSAGE_MANAGER,
                                [this](UINT m, WPARAM w, LPARAM l)
                                {
                                    if (m == WM_MSGM_GET_MESSAGE)
                                    {
                                        auto& message = *reinterpret_cast<TextFontRecord*>(l);
                                        // The text carries the requested number, so message 11
                                        // reads "Title 11". The green colour is used by no bar or
                                        // scale, so its pixels can only come from a message.
                                        message.m_Text.Format("Title %d", static_cast<int>(w));
                                        message.m_TextColour = RGB(0, 120, 0);
                                        return LRESULT(1);
                                    }
                                    // Requests other than the text are counted as uses, adding or
                                    // removing one for the message number.
                                    return m_messages.Count(m, w, WM_MSGM_ADD_OBJECT_REFERENCE,
                                                            WM_MSGM_REMOVE_OBJECT_REFERENCE);
                                }};

    static void Draw(const BarGraphRecord& record, Canvas& canvas)
    {
        CBarGraph part(CREATION_SERIALIZER_COPY, record);
        EditorViewOptions view;
        part.Draw(&canvas.dc, &view);
        // After each drawing the device context must be back as it was, so a pen, brush or font
        // left selected fails whichever test drew it.
        EXPECT_TRUE(canvas.Restored());
    }
};

// Seven bars in a band of 97 with gaps of 2: 11 pixels thick, 1, 3, 5, 7, 9, 1 and 3 tenths of 197.
TEST_F(BarGraphTest, HorizontalBarsRunOneToNineTenthsOfTheBandAndStartAgain)
{
    BarGraphRecord record = Graph(kHorizontalBars, 7);
    // Seven bars need eight gaps: 97 less 16 is 81, and 81 / 7 gives 11 whole pixels each.
    SetGap(record, 2);
    Canvas canvas(220, 140);
    Draw(record, canvas);
    const int tenths[] = {1, 3, 5, 7, 9, 1, 3};
    for (int i = 0; i < 7; ++i)
    {
        // The first bar starts one gap below the area's top, at 4, and the next ones follow every
        // 13 pixels, 11 of bar and 2 of gap. Bar 6 starts at 82 and ends at row 92.
        const int top = 4 + 13 * i;
        // A tenth of 197 is cut to 19 pixels. Bar 0 therefore ends at 21 and bar 4 at 173, and bar
        // 5 starts over at 21.
        const int right = 2 + tenths[i] * 19;
        EXPECT_EQ(BarColourOf(i), canvas.At(right - 1, top + 5)) << "bar " << i;
        EXPECT_EQ(BarColourOf(i), canvas.At(2, top + 10)) << "bar " << i;
        EXPECT_EQ(kWhite, canvas.At(right + 1, top + 5)) << "bar " << i;
        // Bar 0 covers rows 4 to 14, so row 15 is the first one of the gap.
        EXPECT_EQ(kWhite, canvas.At(right - 1, top + 11)) << "the gap below bar " << i;
    }
}

// Vertical bars stand on the band's bottom; their tops lie 1, 3, 5, 7, 9 tenths of 97 below the top.
TEST_F(BarGraphTest, VerticalBarsStandOnTheBandsBottom)
{
    BarGraphRecord record = Graph(kVerticalBars, 5);
    SetGap(record, 2);
    Canvas canvas(220, 140);
    Draw(record, canvas);
    for (int i = 0; i < 5; ++i)
    {
        const int left = 4 + 39 * i; // 37 thick: (197 - 12) / 5
        // A tenth of 97 is cut to 9 pixels, so bar 0 begins at y 11 and bar 4 at y 83. Bar 0 is
        // thus the tallest, the reverse of the horizontal order, where it is the shortest.
        const int top = 2 + (2 * i + 1) * 9;
        EXPECT_EQ(BarColourOf(i), canvas.At(left + 5, top)) << "bar " << i;
        // This is the bar's last column, 36 right of its first, and the last row of the area; row
        // 99 below must stay white.
        EXPECT_EQ(BarColourOf(i), canvas.At(left + 36, 98)) << "bar " << i;
        EXPECT_EQ(kWhite, canvas.At(left + 5, top - 1)) << "bar " << i;
        EXPECT_EQ(kWhite, canvas.At(left + 5, 99)) << "bar " << i;
    }
}

// Markers are the 5 pixels at the bar's end: left of its right end, or below its top.
TEST_F(BarGraphTest, MarkersAreTheFivePixelsAtTheBarsEnd)
{
    Canvas horizontal(220, 140);
    // Bar 0 ends at 21, so its marker covers x 16 to 20. Pixel 15 belongs to the bar's body, which
    // a marker style leaves undrawn.
    Draw(Graph(kHorizontalMarkers, 1), horizontal);
    EXPECT_EQ(BarColourOf(0), horizontal.At(20, 50)) << "the marker of a bar to x 21";
    EXPECT_EQ(BarColourOf(0), horizontal.At(16, 50));
    EXPECT_EQ(kWhite, horizontal.At(15, 50));

    Canvas vertical(220, 140);
    Draw(Graph(kVerticalMarkers, 1), vertical);
    EXPECT_EQ(BarColourOf(0), vertical.At(100, 11)) << "the marker of a bar from y 11";
    // The vertical marker runs down from the top at 11, covering rows 11 to 15.
    EXPECT_EQ(BarColourOf(0), vertical.At(100, 15));
    EXPECT_EQ(kWhite, vertical.At(100, 16));
}

// What a damaged record or a small band still draws: only the bars that fit and that it knows.
TEST_F(BarGraphTest, BarsThatDoNotFitOrAreNotKnownAreLeftOut)
{
    struct Case
    {
        const char* what;
        uint32_t style;
        int height;
        int32_t secondPattern;
        std::vector<bool> drawn;
    };
    // In the first row an even share would be (27 - 16) / 7, only 1 pixel, so the bars take 5 and
    // the ones that no longer fit drop out. Bar 2 lies at 18 to 22; bar 3 would start at 25 and
    // end past the area's edge at 29. In the pattern rows only bar 1 is missing, so skipping one
    // bar must not end the loop.
    const Case cases[] = {
        {"a band of 27: bars of 5 with gaps of 2, three fit",
         kHorizontalBars,
         30,
         2,
         {true, true, true, false, false, false, false}},
        {"a pattern past the last one",
         kHorizontalBars,
         100,
         12,
         {true, false, true, true, true, true, true}},
        {"a pattern of 0", kVerticalBars, 100, 0, {true, false, true, true, true, true, true}},
        {"a style of 4", 4, 100, 2, {false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases)
    {
        BarGraphRecord record = Graph(c.style, 7, 200, c.height);
        SetGap(record, 2);
        FillPattern(record.m_Bars[1]) = c.secondPattern;
        Canvas canvas(220, 140);
        Draw(record, canvas);
        // The whole canvas is searched, so a bar counts as drawn wherever it landed, and a missing
        // one must leave no pixel of its colour.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(c.drawn[static_cast<size_t>(i)], canvas.Contains(BarColourOf(i)))
                << c.what << ", bar " << i;
    }
}

TEST(BarGraphScaleTest, LabelsRunDownTheVerticalScaleAndAcrossTheHorizontalOne)
{
    struct Case
    {
        const char* what;
        double minimum, maximum;
        int16_t majors;
        uint32_t dataType, minimumFlag, maximumFlag;
        const char* vertical;
        const char* horizontal;
    };
    // Across zero the step is a whole number, and the far end is printed from its own value.
    // Vertically 100, 50, 0 is followed by -51, not -50; horizontally -51, -1, 49 is followed by
    // 100, not 99. When the maximum is read from the device, each label that depends on it turns
    // into stars, and only the minimum's end keeps its number.
    const Case cases[] = {
        {"whole numbers", 0, 100, 4, 0, 0, 0, "100 75 50 25 0 ", "0 25 50 75 100 "},
        {"across zero", -50.5, 100, 3, 0, 0, 0, "100 50 0 -51 ", "-51 -1 49 100 "},
        {"the maximum read", 0, 100, 2, 0, 0, 1, "*** *** 0 ", "0 *** *** "},
        {"a float maximum read", 12.5, 100, 2, 6, 0, 1, "***.*** ***.*** 12.500 ", "12.500 ***.*** ***.*** "},
        {"both read", 0, 100, 1, 0, 1, 1, "*** *** ", "*** *** "},
        {"no division", 0, 100, 0, 0, 0, 0, "", ""},
    };
    for (const Case& c : cases)
    {
        BarGraphRecord record;
        SetEnds(record, c.minimum, c.maximum);
        DataType(record) = c.dataType;
        MinimumFromAddress(record) = c.minimumFlag;
        MaximumFromAddress(record) = c.maximumFlag;
        // Both axes get the same divisions, so the two expected strings differ only by the
        // direction in which the labels run.
        SetDivisions(VerticalAxis(record), c.majors, 1);
        SetDivisions(HorizontalAxis(record), c.majors, 1);
        EXPECT_EQ(c.vertical, Joined(CBarGraph::VerticalScaleLabels(record))) << c.what;
        EXPECT_EQ(c.horizontal, Joined(CBarGraph::HorizontalScaleLabels(record))) << c.what;
    }
}

// A float scale of 6 digits with 3 decimals: the decimals give way to the whole digits.
TEST(BarGraphScaleTest, FloatScalesKeepTheirTotalDigits)
{
    BarGraphRecord record;
    DataType(record) = 6;
    SetEnds(record, -12.5, 1234567);
    SetDivisions(HorizontalAxis(record), 1, 1);
    // The seven digits of 1234567 already exceed the 6 allowed, so no decimals are left, yet no
    // whole digit is dropped. The value -12.5 uses 5 digits and keeps its three decimals.
    EXPECT_EQ("-12.500 1234567 ", Joined(CBarGraph::HorizontalScaleLabels(record)));
    SetEnds(record, 12.5, 12345.5);
    // Five whole digits leave room for one decimal: 12345.5.
    EXPECT_EQ("12.500 12345.5 ", Joined(CBarGraph::HorizontalScaleLabels(record)));
    FixedDecimals(HorizontalAxis(record)) = 0;
    EXPECT_EQ("12 12345 ", Joined(CBarGraph::HorizontalScaleLabels(record)))
        << "without fixed decimals, rounded down";
}

// A vertical scale without numbers or title in an area from (2, 2) to (199, 119): the axis at x 18,
// majors 28.25 apart from y 2, two minors each; the bars start right of the scale.
TEST_F(BarGraphTest, TheVerticalScaleHasItsTicksAndLeavesTheBarsTheRest)
{
    BarGraphRecord record = Graph(kVerticalBars, 1, 200, 120);
    DataLimitBlock& axis = VerticalAxis(record);
    ScaleShown(axis) = 1;
    SetDivisions(axis, 4, 2);
    ScaleColour(axis) = RGB(0, 0, 128);
    Canvas canvas(220, 140);
    Draw(record, canvas);
    // The second major tick lies at 2 + 28.25 = 30.25, drawn in row 30.
    EXPECT_EQ(RGB(0, 0, 128), canvas.At(20, 30)) << "the second major tick";
    // Four steps of 28.25 make 113, which puts the last major tick at 115, 4 above the area's
    // bottom.
    EXPECT_EQ(RGB(0, 0, 128), canvas.At(27, 115)) << "the last major tick";
    // Half a major step is 14.125, so the minor tick after the second major stands at 44.375, in
    // row 44.
    EXPECT_EQ(RGB(0, 0, 128), canvas.At(24, 44)) << "a minor tick halfway";
    EXPECT_EQ(kWhite, canvas.At(20, 44)) << "minor ticks are half as long";
    // Row 8 lies between the ticks at 2 and 16, so the colour here has to come from the line
    // itself.
    EXPECT_EQ(RGB(0, 0, 128), canvas.At(26, 8)) << "the axis line, above the bar";
    EXPECT_EQ(BarColourOf(0), canvas.At(30, 110))
        << "the bar from the scale's right edge to the scale's bottom";
    // Row 117 is still inside the area but below the scale's bottom at 115, where the bar must
    // stop as well.
    EXPECT_EQ(kWhite, canvas.At(30, 117));
}

// Limit lines of a horizontal graph: an upper limit past the maximum stands at the maximum, a lower
// one below the minimum at the minimum, the reference where its value falls.
TEST_F(BarGraphTest, LimitLinesAreHeldToTheScaleButNotTheReference)
{
    BarGraphRecord record = Graph(kHorizontalBars, 1);
    FillPattern(record.m_Bars[0]) = 1;
    DataLimitBlock& axis = HorizontalAxis(record);
    LinesShown(axis) = 1;
    // Mode 0 draws the limit and reference lines; the division test further down uses mode 1 for
    // the other kind of lines.
    LineMode(axis) = 0;
    SetDivisions(axis, 4, 1);
    LineColour(axis) = RGB(255, 0, 0);
    ScaleColour(axis) = RGB(0, 0, 255);
    // Both limits are put outside the range of 0 to 100 on purpose, so a line placed by its raw
    // value would miss the probed pixels.
    record.SetLowerLimitConstant(-20);
    record.SetUpperLimitConstant(150);
    SetRangeWord(record, 0, 50);
    Canvas canvas(220, 140);
    Draw(record, canvas);
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(200, 40)) << "the upper limit at the maximum";
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(2, 40)) << "the lower limit at the minimum";
    // Half of the 197 pixels from x 2 is 100.5, and the line is looked for at 101.
    EXPECT_EQ(RGB(0, 0, 255), canvas.At(101, 40)) << "the reference, solid in the scale colour";
    // The area ends at 99, and 12 less is 87, so row 86 is still part of the line and row 88 is
    // not.
    EXPECT_EQ(RGB(0, 0, 255), canvas.At(101, 86)) << "down to 12 above the area's bottom";
    EXPECT_EQ(kWhite, canvas.At(101, 88));
}

// A division count of 0 and scale ends of equal whole parts are divided by: no scale or lines there,
// the bars still drawn.
TEST_F(BarGraphTest, AxesThatWouldDivideByZeroDrawNothing)
{
    struct Case
    {
        const char* what;
        uint32_t style;
        int16_t majors, minors;
        uint32_t lineMode;
        double minimum, maximum;
        bool scaleInk;
    };
    // The ends 10.2 and 10.7 both have the whole part 10, so the span the limit lines divide by is
    // 0, while the scale is still drawn. Without major divisions the scale is missing too; without
    // minor ones both the scale and the mode 1 lines remain.
    const Case cases[] = {
        {"no major division, vertical", kVerticalBars, 0, 1, 1, 0, 100, false},
        {"no major division, horizontal", kHorizontalBars, 0, 2, 0, 0, 100, false},
        {"no minor division", kVerticalBars, 4, 0, 1, 0, 100, true},
        {"limit lines of ends 10.2 and 10.7", kHorizontalBars, 4, 1, 0, 10.2, 10.7, true},
        {"limit lines of ends 10.2 and 10.7, vertical", kVerticalBars, 4, 1, 0, 10.2, 10.7, true},
    };
    for (const Case& c : cases)
    {
        BarGraphRecord record = Graph(c.style, 2);
        SetEnds(record, c.minimum, c.maximum);
        // Both axes are set alike, so whichever one the style uses meets the zero.
        for (DataLimitBlock* axis : {&HorizontalAxis(record), &VerticalAxis(record)})
        {
            ScaleShown(*axis) = 1;
            NumbersShown(*axis) = 1;
            LinesShown(*axis) = 1;
            LineMode(*axis) = c.lineMode;
            SetDivisions(*axis, c.majors, c.minors);
            ScaleColour(*axis) = RGB(0, 0, 128);
            LineColour(*axis) = RGB(255, 0, 0);
        }
        Canvas canvas(220, 140);
        Draw(record, canvas);
        EXPECT_EQ(c.scaleInk, canvas.Contains(RGB(0, 0, 128))) << c.what;
        // Line colour is expected in the "no minor division" row alone: it is the one with mode 1
        // whose scale is drawn.
        EXPECT_EQ(c.lineMode == 1 && c.scaleInk, canvas.Contains(RGB(255, 0, 0))) << c.what;
        // The sample bars get their lengths from tenths of the area and not from the scale's ends,
        // so an unusable scale must not cost them.
        EXPECT_TRUE(canvas.Contains(BarColourOf(1))) << c.what;
    }
}

// Titles stand at their axes: the horizontal one from 18 above the area's bottom, the vertical one at
// its left; a title colour of 0xC8D0D4 takes the message's colour.
TEST_F(BarGraphTest, TitlesStandAtTheirAxesInTheirColours)
{
    BarGraphRecord record = Graph(kHorizontalBars, 1);
    FillPattern(record.m_Bars[0]) = 1;
    DataLimitBlock& horizontal = HorizontalAxis(record);
    TitleShown(horizontal) = 1;
    // The line break checks that drawing does not write a changed text back; the record is
    // compared afterwards.
    AxisTitleFields::TitleText(horizontal) = "Flow\r\nRate";
    AxisTitleFields::TitleColour(horizontal) = RGB(0, 0, 200);
    Canvas canvas(220, 140);
    Draw(record, canvas);
    int ink = 0;
    for (int y = 0; y < 140; ++y)
        for (int x = 0; x < 220; ++x)
            if (canvas.At(x, y) == RGB(0, 0, 200))
            {
                ++ink;
                // The area's bottom is 99, and 18 above it is 81, the first row the title may use.
                EXPECT_GE(y, 81) << x << "," << y;
            }
    // The loop checks only pixels it finds, so without this count a title that was not drawn would
    // pass.
    EXPECT_GT(ink, 0);
    EXPECT_STREQ("Flow\r\nRate", AxisTitleFields::TitleText(horizontal)) << "the record's text is unchanged";

    BarGraphRecord vertical = Graph(kVerticalBars, 1);
    FillPattern(vertical.m_Bars[0]) = 1;
    // The texts now come from the message manager, so the record needs no title text of its own.
    PartFields::TextSource(vertical) = 1;
    TitleShown(VerticalAxis(vertical)) = 1;
    AxisTitleFields::TitleColour(VerticalAxis(vertical)) = 0xC8D0D4;
    Canvas turned(220, 140);
    Draw(vertical, turned);
    // The counter is used again for the second canvas and must not bring over the pixels of the
    // first.
    ink = 0;
    for (int y = 0; y < 140; ++y)
        for (int x = 0; x < 220; ++x)
            if (turned.At(x, y) == RGB(0, 120, 0))
            {
                ++ink;
                EXPECT_LT(x, 24) << x << "," << y;
            }
    EXPECT_GT(ink, 0) << "the message's colour";
}

TEST_F(BarGraphTest, AddressesTakePartInEveryReferenceRoutineWhileTheirFlagsAreSet)
{
    BarGraphRecord record = Graph(kHorizontalBars, 0);
    record.m_Bars.Add(Bar(1, 0));
    record.m_Bars.Add(Bar(2, 1));
    ReferenceAddress(record) = 3;
    ReferenceFromAddress(record) = 1;
    MaximumAddress(record) = 4;
    MinimumAddress(record) = 5;
    MinimumFromAddress(record) = 1;
    LimitsFromAddresses(record) = 1;
    LowerLimitUsed(record) = 1;
    LowerLimitAddress(record) = 6;
    UpperLimitAddress(record) = 7;
    WriteAddressFlag(record) = 1;
    WriteAddress(record) = 8;
    CBarGraph part(CREATION_LOADED, record);
    // Addresses 4 and 7 are set but stay at 0, because the flags that put the maximum and the
    // upper limit to use are not set. An address in the record is therefore no use by itself.
    EXPECT_EQ(Holdings({1, 2, 3, 4, 5, 6, 7, 8}, {}), "a1=1 a2=1 a3=1 a4=0 a5=1 a6=1 a7=0 a8=1 ");

    BarGraphRecord changed(part.Record());
    changed.m_Bars.Add(Bar(9, 2));
    // Clearing the common limit flag is enough to release address 6, although the lower limit's
    // own flag is still set.
    LimitsFromAddresses(changed) = 0;
    ASSERT_EQ(1, part.SetRecord(&changed));
    // The bars 1 and 2 and the write address 8 stay at exactly 1, so a change may neither drop nor
    // double what it keeps.
    EXPECT_EQ(Holdings({1, 2, 6, 8, 9}, {}), "a1=1 a2=1 a6=0 a8=1 a9=1 ");

    part.ReleaseReferences();
    EXPECT_EQ(Holdings({1, 2, 3, 5, 8, 9}, {}), "a1=0 a2=0 a3=0 a5=0 a8=0 a9=0 ");

    AddressHandleMap handles;
    // The map leads from an old handle to its new one, and the part rewrites its own record by it:
    // write address 8 becomes 18.
    handles[8] = 18;
    EXPECT_EQ(1, part.CollectReferences(&handles));
    EXPECT_EQ(18u, WriteAddress(part.Record()));
}

TEST_F(BarGraphTest, TitleMessagesAreRegisteredWhileTheTextsComeFromMessages)
{
    BarGraphRecord record = Graph(kHorizontalBars, 1);
    PartFields::TextSource(record) = 1;
    AxisTitleFields::TitleMessage(HorizontalAxis(record)) = 11;
    AxisTitleFields::TitleMessage(VerticalAxis(record)) = 12;
    CBarGraph part(CREATION_LOADED, record);
    EXPECT_EQ(1, m_messages.Of(11));
    EXPECT_EQ(1, m_messages.Of(12));
    BarGraphRecord ownTexts(part.Record());
    // The numbers 11 and 12 stay in the record; changing the text source alone has to release
    // both.
    PartFields::TextSource(ownTexts) = 0;
    ASSERT_EQ(1, part.SetRecord(&ownTexts));
    EXPECT_EQ(0, m_messages.Of(11));
    EXPECT_EQ(0, m_messages.Of(12));
}

// Every bar, reference, scale end and limit in use is a read of the data type's words; the write
// address one word written. A graph without bars has an address problem.
TEST_F(BarGraphTest, TheCheckCountsEveryAddressInUseAndAGraphWithoutBars)
{
    struct Case
    {
        const char* what;
        int bars;
        uint32_t referenceFlag;
        uint32_t problems;
    };
    // The third row sets the reference flag but leaves the address at 0, which is one problem. The
    // first has no bars and no other address, so its single problem comes from the missing bars.
    const Case cases[] = {
        {"no bars", 0, 0, 1}, {"two known bars", 2, 0, 0}, {"and an unset reference address", 2, 1, 1}};
    for (const Case& c : cases)
    {
        BarGraphRecord record = Graph(kHorizontalBars, 0);
        PartFields::Name(record) = "BarGraph_3";
        // Addresses start at 1, since 0 would count as an unset address and add a problem.
        for (int i = 0; i < c.bars; ++i)
            record.m_Bars.Add(Bar(static_cast<uint32_t>(i + 1), i));
        ReferenceFromAddress(record) = c.referenceFlag;
        CBarGraph part(CREATION_SERIALIZER_COPY, record);
        ObjectListsRecord check;
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        ASSERT_EQ(1, part.Notify(NOTIFY_CHECK_OBJECT, &check));
        EXPECT_EQ(c.problems, check.AddressProblemCount()) << c.what;
        EXPECT_EQ(c.problems != 0, part.HasProblem()) << c.what;
        if (c.problems != 0)
        {
            // The name is compared only when a problem was reported, as there is no first problem
            // otherwise.
            EXPECT_STREQ("BarGraph_3", check.FirstProblemName()) << c.what;
        }
    }
}

TEST_F(BarGraphTest, StartPagesAndARebuiltGraphTakingOnlyItsStyle)
{
    CBarGraph part;
    // Each row holds the item, the extended flag and the expected page. Items 6 and 9 lead to
    // their pages only with the flag set and otherwise to 0. The last row follows one that chose
    // page 7, so its 0 shows that an item without a page resets the old choice.
    const int pages[][3] = {{1, 0, 2}, {4, 0, 3}, {6, 0, 0},  {6, 1, 4}, {8, 1, 5},
                            {9, 1, 6}, {9, 0, 0}, {10, 0, 7}, {2, 1, 0}};
    for (const auto& page : pages)
    {
        ExtendedSettings(part.Record()) = static_cast<uint32_t>(page[1]);
        part.SelectStartPage(page[0]);
        EXPECT_EQ(page[2], StartPage(part.Record())) << "item " << page[0] << ", extended " << page[1];
    }

    SlotDouble defaults(m_process.Table(), SLOT_SCREEN_ENTITIES,
                        [](UINT m, WPARAM, LPARAM l)
                        {
                            if (m != WM_SE_GET_KIND_DEFAULTS)
                                return LRESULT(0);
                            auto& kind = *reinterpret_cast<BarGraphRecord*>(l);
                            // The defaults differ from the given record in style and maximum
                            // alike, so the two checks below show which of them was taken over.
                            Style(kind) = kVerticalMarkers;
                            SetRangeWord(kind, 2, 500);
                            return LRESULT(1);
                        });
    BarGraphRecord given = Graph(kHorizontalBars, 0);
    given.m_PictureImportFlag = 0;
    CBarGraph rebuilt(CREATION_NAMED, given);
    EXPECT_EQ(uint32_t(kVerticalMarkers), Style(rebuilt.Record()));
    // The maximum is still 100 and not the 500 offered by the defaults.
    EXPECT_DOUBLE_EQ(100, ScaleMaximum(rebuilt.Record())) << "the other settings stay";
}
// The object information names the data type and the title of the axis the style uses.
TEST_F(BarGraphTest, TheObjectInformationNamesTheTitleOfTheStylesAxis)
{
    struct Case
    {
        uint32_t style;
        const char* title;
    };
    // Both titles are filled in each row, so the answer depends on the style alone. Style 7 is
    // none of the named ones and falls to the horizontal axis.
    const Case cases[] = {{kHorizontalBars, "Across"}, {kVerticalMarkers, "Up"}, {7, "Across"}};
    for (const Case& c : cases)
    {
        BarGraphRecord record = Graph(c.style, 1);
        DataType(record) = 3;
        TitleShown(HorizontalAxis(record)) = 1;
        AxisTitleFields::TitleText(HorizontalAxis(record)) = "Across";
        TitleShown(VerticalAxis(record)) = 1;
        AxisTitleFields::TitleText(VerticalAxis(record)) = "Up";
        CBarGraph part(CREATION_SERIALIZER_COPY, record);
        ObjectTextRecord info;
        ASSERT_EQ(1, part.Query(kQueryObjectInfo, &info)) << c.style;
        EXPECT_STREQ(c.title, info.m_DisplayText) << c.style;
        EXPECT_EQ(3u, info.m_DataFormat) << c.style;
    }
    CBarGraph none(CREATION_SERIALIZER_COPY, Graph(kHorizontalBars, 0));
    ObjectTextRecord info;
    EXPECT_EQ(1, none.Query(kQueryObjectInfo, &info)) << "a graph without bars has no address to name";
}
// The sheet's pages register what the user changes; a cancelled sheet moves it back, the bar items
// and the write address alike.
TEST_F(BarGraphTest, ACancelledSheetMovesChangedAddressesBack)
{
    BarGraphRecord record = Graph(kHorizontalBars, 0);
    record.m_Bars.Add(Bar(1, 0));
    WriteAddressFlag(record) = 1;
    WriteAddress(record) = 8;
    // The part has to be loaded so that addresses 1 and 8 are counted before the sheet changes
    // them.
    CBarGraph part(CREATION_LOADED, record);
    SlotDouble sheet(m_process.Table(), SLOT_DIALOG_LOADER,
                     [this](UINT m, WPARAM, LPARAM l)
                     {
                         if (m != WM_DLGLOADER_RUN_DIALOG)
                             return LRESULT(0);
                         // The sheet edits the record it was given in place and moves the counts
                         // as its pages would: 1 gives way to 21, and 8 is released.
                         auto& edited = *reinterpret_cast<BarGraphRecord*>(l);
                         BarAddress(edited.m_Bars[0]) = 21;
                         WriteAddressFlag(edited) = 0;
                         --m_addresses.uses[1];
                         ++m_addresses.uses[21];
                         --m_addresses.uses[8];
                         // Cancelling leaves the counts as the pages made them, so the part has to
                         // compare the edited record with its own and reverse the difference: 21
                         // is released, 1 and 8 are registered again.
                         return LRESULT(IDCANCEL);
                     });
    EXPECT_EQ(0, part.EditProperties());
    EXPECT_EQ(Holdings({1, 8, 21}, {}), "a1=1 a8=1 a21=0 ");
    // The part's own record must show the old bar address too, or a later release would hit 21
    // instead of 1.
    EXPECT_EQ(1u, BarAddress(part.Record().m_Bars[0]));
    EXPECT_EQ(1u, WriteAddressFlag(part.Record()));
}

// The Cimo bar graph takes its reference and both range ends together under its range setting.
TEST_F(BarGraphTest, TheCimoBarGraphTakesItsRangeAddressesTogether)
{
    CScreenEntitiesWnd window(CimoScreenEntitiesSeries());
    window.Initialize();
    // The part finds its series through this slot, so the window must be registered before a part
    // is built.
    m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, window.GetSafeHwnd());
    const struct
    {
        uint32_t maximumFlag, minimumFlag;
        // The maximum's flag alone decides for all three. With it the reference and minimum are
        // registered although their own flags are unset; the minimum's flag alone registers
        // nothing, not even address 5.
        const char* holdings;
    } cases[] = {{1, 0, "a3=1 a4=1 a5=1 "}, {0, 1, "a3=0 a4=0 a5=0 "}};
    for (const auto& c : cases)
    {
        BarGraphRecord record;
        ReferenceAddress(record) = 3;
        MaximumAddress(record) = 4;
        MinimumAddress(record) = 5;
        MaximumFromAddress(record) = c.maximumFlag;
        MinimumFromAddress(record) = c.minimumFlag;
        CBarGraph part(CREATION_LOADED, record);
        EXPECT_EQ(Holdings({3, 4, 5}, {}), c.holdings) << c.maximumFlag;
        // Both rows count in the same fixture, so the first part gives its uses back before the
        // second expects zeros.
        part.ReleaseReferences();
    }
    // The window is local to this test while the table belongs to the fixture, so the slot is
    // emptied before the window goes and its handle becomes stale.
    m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
}
} // namespace
