// The bar graph's axis: the scale with major and minor ticks and numbers, the grid or limit lines
// and the title, drawn into the graph area with plain GDI calls. An axis without a major division
// draws no scale and no lines, and a scale whose ends have equal whole parts draws no limit lines:
// their layout divides by both.
#include <algorithm>
#include <cmath>

#include "ChartsAndGraphs/AxisTitle.h"
#include "ChartsAndGraphs/CBarGraph.h"
#include "CBrush.h"
#include "CFont.h"
#include "CPen.h"
#include "ChartsAndGraphs/GraphLinePen.h"
#include "Entities/LabelFace.h"
#include "ScreenObjectSeries.h"
#include "ChartsAndGraphs/SeriesValueScale.h"
#include "ChartsAndGraphs/ScaleLabels.h"

using namespace BarGraphFields;

namespace
{
constexpr int kCharacter = 8;  // the scale font's cell, and the room of one number character
constexpr int kTitleRoom = 20; // beside a scale for its title
// Tick lengths in pixels. In both scales the major and minor ticks end on the same side, so a
// minor tick is the half of a major tick nearer the bars.
constexpr int kMajorTick = 10;
constexpr int kMinorTick = 5;
constexpr uint32_t kFloat32 = 6;

// Cuts toward zero. Positions stay in double until they reach this call, so the fraction of a step
// is not lost again at every tick.
int Trunc(double value)
{
    return static_cast<int>(std::trunc(value));
}

// Any word but 1 counts as 0, which lets the result multiply a room: kCharacter * nf is 8 pixels
// with numbers and 0 without.
int Flag(uint32_t word)
{
    return word == 1 ? 1 : 0;
}

// LineTo leaves out its end point, so a tick from x to x + 10 covers the pixels x to x + 9.
void Line(CDC* dc, int x1, int y1, int x2, int y2)
{
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}

// The greater character length of the scale's ends in the format.
int EndsWidth(BarGraphRecord& record, const char* format)
{
    // The result counts characters, not pixels; the callers multiply it by kCharacter. Ends of 0
    // and 100 in "%0.f" give 1 and 3, so 3 characters and a room of 24 pixels.
    CString maximum;
    CString minimum;
    maximum.Format(format, ScaleMaximum(record));
    minimum.Format(format, ScaleMinimum(record));
    return std::max(maximum.GetLength(), minimum.GetLength());
}

int ScaleNumbersWidth(BarGraphRecord& record)
{
    // "%f" writes six decimals, so a float end of 100 becomes 100.000000 and needs 10 characters,
    // or 80 pixels, where "%0.f" needs 3.
    return EndsWidth(record, DataType(record) == kFloat32 ? "%f" : "%0.f");
}

ScaleEnds EndsOf(BarGraphRecord& record)
{
    ScaleEnds ends;
    ends.minimum = ScaleMinimum(record);
    ends.maximum = ScaleMaximum(record);
    ends.minimumFromAddress = MinimumFromAddress(record) == 1;
    ends.maximumFromAddress = MaximumFromAddress(record) == 1;
    return ends;
}

ScaleNumberFormat FormatOf(BarGraphRecord& record, DataLimitBlock& axis, bool fixedDecimals)
{
    ScaleNumberFormat format;
    format.fixedDecimals = fixedDecimals;
    format.totalDigits = TotalDigits(axis);
    format.decimalDigits = DecimalDigits(axis);
    return format;
}

// Fixed decimals for a float scale that asks for them; the placeholder has the float's shape.
ScaleLabelRule LabelRuleOf(BarGraphRecord& record, DataLimitBlock& axis)
{
    const bool isFloat = DataType(record) == kFloat32;
    ScaleLabelRule rule;
    // One format serves both rules here; VerticalScaleLabels replaces the one for a single
    // constant end afterwards.
    rule.bothConstant = rule.oneConstant = FormatOf(record, axis, isFloat && FixedDecimals(axis) == 1);
    rule.placeholder = ScalePlaceholderText(FormatOf(record, axis, isFloat));
    return rule;
}

// The scale's pen, hollow brush and label font, selected for the scale's drawing and put back after.
class ScaleTools
{
public:
    // Each call's previous value is kept for the destructor, so the device context must outlive
    // this object. The black text colour is only a start, as Label sets its own.
    ScaleTools(CDC* dc, COLORREF colour) : m_dc(dc)
    {
        m_pen.CreatePen(PS_SOLID, 1, colour);
        const LOGFONTA logFont = MiscLabelFont();
        m_font.CreateFontIndirect(&logFont);
        m_previousPen = dc->SelectObject(&m_pen);
        m_previousBrush = dc->SelectStockObject(NULL_BRUSH);
        m_previousFont = dc->SelectObject(&m_font);
        m_previousMode = dc->SetBkMode(TRANSPARENT);
        m_previousAlign = dc->SetTextAlign(TA_LEFT | TA_TOP);
        m_previousColour = dc->SetTextColor(0);
    }
    ~ScaleTools()
    {
        // This body runs before the pen and font members are destroyed, so neither is still
        // selected in the device context when it goes.
        m_dc->SetTextColor(m_previousColour);
        m_dc->SetTextAlign(m_previousAlign);
        m_dc->SetBkMode(m_previousMode);
        m_dc->SelectObject(m_previousFont);
        m_dc->SelectObject(m_previousBrush);
        m_dc->SelectObject(m_previousPen);
    }
    // A copy would put the previous objects back a second time, so copying is ruled out.
    ScaleTools(const ScaleTools&) = delete;
    ScaleTools& operator=(const ScaleTools&) = delete;
    // Alignment and colour stay set after the call; the next label overwrites them and the
    // destructor restores what was there before the scale.
    void Label(int x, int y, UINT align, COLORREF colour, const CString& text)
    {
        m_dc->SetTextAlign(align);
        m_dc->SetTextColor(colour);
        m_dc->TextOut(x, y, text, text.GetLength());
    }

private:
    CDC* m_dc;
    CPen m_pen;
    CFont m_font;
    HGDIOBJ m_previousPen = nullptr;
    HGDIOBJ m_previousBrush = nullptr;
    HGDIOBJ m_previousFont = nullptr;
    int m_previousMode = 0;
    UINT m_previousAlign = 0;
    COLORREF m_previousColour = 0;
};

// The styled pen and the line colour's brush of the grid and limit lines.
class LineTools
{
public:
    // Selects on construction and puts back on destruction, so the early return after the grid
    // needs no clean-up of its own.
    LineTools(CDC* dc, DataLimitBlock& axis) : m_dc(dc)
    {
        CreateGraphLinePen(m_pen, static_cast<int32_t>(LineStyle(axis)), LineColour(axis));
        m_brush.CreateSolidBrush(LineColour(axis));
        m_previousPen = dc->SelectObject(&m_pen);
        m_previousBrush = dc->SelectObject(&m_brush);
    }
    ~LineTools()
    {
        m_dc->SelectObject(m_previousBrush);
        m_dc->SelectObject(m_previousPen);
    }
    LineTools(const LineTools&) = delete;
    LineTools& operator=(const LineTools&) = delete;

private:
    CDC* m_dc;
    CPen m_pen;
    CBrush m_brush;
    HGDIOBJ m_previousPen = nullptr;
    HGDIOBJ m_previousBrush = nullptr;
};

// Where a value stands between the scale's ends, 0 at the minimum and 1 at the maximum, by whole
// parts; the caller makes sure the whole parts differ.
double EndsRatio(BarGraphRecord& record, double value)
{
    // All three values lose their fractions first: 5.7 on a scale from 0.5 to 10.9 is taken as 5
    // between 0 and 10, a ratio of 0.5.
    const double minimum = std::trunc(ScaleMinimum(record));
    const double maximum = std::trunc(ScaleMaximum(record));
    return std::fabs(std::trunc(value) - minimum) / std::fabs(maximum - minimum);
}

bool HasLimitRange(BarGraphRecord& record)
{
    // Compares the same whole parts that EndsRatio subtracts. Ends of 0.2 and 0.9 differ but both
    // become 0, which would make its divisor zero.
    return std::trunc(ScaleMinimum(record)) != std::trunc(ScaleMaximum(record));
}

// The limit lines' values, held to the scale.
double ShownUpperLimit(BarGraphRecord& record)
{
    // An upper limit of 120 on a scale that ends at 100 is drawn at 100.
    return std::min(UpperLimit(record), ScaleMaximum(record));
}

double ShownLowerLimit(BarGraphRecord& record)
{
    return std::max(LowerLimit(record), ScaleMinimum(record));
}
} // namespace

// DrawHorizontalBars and DrawVerticalBars ask this before drawing a scale. The scale methods
// divide by the major divisions without a test of their own, so a new caller must ask first too.
bool CBarGraph::HasScale(DataLimitBlock& axis)
{
    return ScaleShown(axis) == 1 && MajorDivisions(axis) >= 1;
}

std::vector<CString> CBarGraph::VerticalScaleLabels(BarGraphRecord& record)
{
    DataLimitBlock& axis = VerticalAxis(record);
    ScaleLabelRule rule = LabelRuleOf(record, axis);
    // With one end read, a float scale's constant end always has its decimals and is not rounded down.
    rule.oneConstant = FormatOf(record, axis, DataType(record) == kFloat32);
    rule.roundDownOneConstant = false;
    return FallingScaleLabels(EndsOf(record), MajorDivisions(axis), rule);
}

std::vector<CString> CBarGraph::HorizontalScaleLabels(BarGraphRecord& record)
{
    DataLimitBlock& axis = HorizontalAxis(record);
    // The first text belongs to the leftmost tick. Unlike the vertical scale, this one uses the
    // rule of LabelRuleOf unchanged.
    return RisingScaleLabels(EndsOf(record), MajorDivisions(axis), LabelRuleOf(record, axis));
}

// Gathers the record's values for the scale styles that SeriesValueScale lays out, which are those
// other than Labelled.
ValueScaleInput CBarGraph::SeriesScaleInput(DataLimitBlock& axis, ScaleStyle style, COLORREF placeholderColour)
{
    ValueScaleInput input;
    input.maximum = ScaleMaximum(m_record);
    input.minimum = ScaleMinimum(m_record);
    input.labelsShown = Flag(NumbersShown(axis));
    input.majorDivisions = MajorDivisions(axis);
    input.minorDivisions = MinorDivisions(axis);
    // The two bands come from the titles of both axes, whichever axis is being drawn, while the
    // divisions, number flag and scale colour come from the given axis.
    input.leftBand = Flag(TitleShown(VerticalAxis(m_record)));
    input.lowerBottomBand = Flag(TitleShown(HorizontalAxis(m_record)));
    input.maximumPlaceholder = static_cast<int>(MaximumFromAddress(m_record));
    input.minimumPlaceholder = static_cast<int>(MinimumFromAddress(m_record));
    input.scaleColour = ScaleColour(axis);
    input.placeholderColour = placeholderColour;
    input.placeholders = style == ScaleStyle::Placeholder;
    return input;
}

// Draws the ticks from the top down and returns the scale's rectangle. DrawVerticalBars takes its
// right edge as the left of the bars and its bottom as their foot, so a change to the rectangle
// moves the bars.
RECT CBarGraph::DrawVerticalScale(CDC* dc, const RECT& a)
{
    DataLimitBlock& axis = VerticalAxis(m_record);
    const ScaleStyle style = ScreenObjectSeries().scaleStyle;
    if (style != ScaleStyle::Labelled)
    {
        const ValueScaleDrawing scale =
            SeriesValueScale::BarGraphVertical(SeriesScaleInput(axis, style, LabelColour(m_record)), a);
        SeriesValueScale::Draw(dc, scale, ScaleColour(axis));
        return scale.rect;
    }
    const int nf = Flag(NumbersShown(axis));
    const int tf = Flag(TitleShown(axis));
    const int majors = MajorDivisions(axis);
    const int minors = MinorDivisions(axis);
    // With top 0, bottom 204, numbers shown and 4 major divisions this is (199 - 0 + 1 - 8) / 4 =
    // 48, which puts the major ticks at 4, 52, 100, 148 and 196.
    const double step = static_cast<double>((a.bottom - 5) - a.top + 1 - kCharacter * nf) / majors;
    // The left end of the major ticks, past the room for title and numbers. With left 0, a title
    // and numbers of 3 characters it is 15 + 24 + 20 + 1 = 60.
    const double x = a.left + 15 + kCharacter * nf * ScaleNumbersWidth(m_record) + kTitleRoom * tf + 1;
    const int half = (kCharacter * nf) / 2;
    // The right edge is where the axis line runs, 8 pixels into the ticks, so a major tick crosses
    // the line slightly.
    const RECT scale = {Trunc(x), Trunc(a.top + half), Trunc(x) + 8, Trunc(a.top + half + majors * step)};
    const bool endFromAddress = MinimumFromAddress(m_record) == 1 || MaximumFromAddress(m_record) == 1;
    const std::vector<CString> labels = VerticalScaleLabels(m_record);
    ScaleTools tools(dc, ScaleColour(axis));
    // The divisions are bounded at both ends, so there is one more tick than divisions, and the
    // labels must hold majors + 1 texts when numbers are shown.
    for (int k = 1; k <= majors + 1; ++k)
    {
        const double y = (k - 1) * step + half + a.top;
        Line(dc, Trunc(x), Trunc(y), Trunc(x + kMajorTick), Trunc(y));
        if (nf == 1)
            tools.Label(Trunc(x), Trunc(y - (endFromAddress ? 3 : 2)), TA_RIGHT | TA_TOP,
                        LabelColour(m_record), labels[static_cast<size_t>(k - 1)]);
        // The last major tick closes the scale and has no minor ticks after it. The test of minors
        // also keeps the division below from dividing by zero.
        if (k <= majors && minors >= 1)
            for (int j = 1; j <= minors; ++j)
            {
                // The first minor tick falls on the major tick itself: with a step of 48 and 2
                // minor divisions they stand at 0 and 24 pixels from it.
                const int yMinor = Trunc((j - 1) * (step / minors) + y);
                Line(dc, Trunc(x + kMinorTick), yMinor, Trunc(x + kMajorTick), yMinor);
            }
    }
    Line(dc, scale.right, scale.bottom, scale.right, scale.top);
    return scale;
}

// The returned rectangle bounds the bars: DrawHorizontalBars takes its left and right as the ends
// of the band and its top as the lower edge.
RECT CBarGraph::DrawHorizontalScale(CDC* dc, const RECT& a)
{
    DataLimitBlock& axis = HorizontalAxis(m_record);
    const ScaleStyle style = ScreenObjectSeries().scaleStyle;
    if (style != ScaleStyle::Labelled)
    {
        const ValueScaleDrawing scale = SeriesValueScale::BarGraphHorizontal(
            SeriesScaleInput(axis, style, HorizontalNumberColour(m_record)), a);
        SeriesValueScale::Draw(dc, scale, ScaleColour(axis));
        return scale.rect;
    }
    const int nf = Flag(NumbersShown(axis));
    const int tf = Flag(TitleShown(axis));
    const int majors = MajorDivisions(axis);
    const int minors = MinorDivisions(axis);
    const int width = ScaleNumbersWidth(m_record);
    const int left = a.left + 15;
    const int right = a.right - 15;
    // The room of one widest number is taken off, half at each end, so the centred first and last
    // numbers fit. With left 15, right 414, 3 characters and 4 divisions the step is (400 - 24) /
    // 4 = 94 and the ticks run from 27 to 403.
    const double step = static_cast<double>(right - left + 1 - kCharacter * nf * width) / majors;
    const int half = (kCharacter * nf * width) / 2;
    // The lower end of the ticks, above the rooms for numbers and title: a bottom of 200 with both
    // gives 200 - 20 - 8 - 2 = 170, and the numbers start at 172.
    const double y = a.bottom - kTitleRoom * tf - kCharacter * nf - 2;
    const RECT scale = {half + left, Trunc(y) - kMajorTick, Trunc(majors * step + half + left), Trunc(y)};
    const std::vector<CString> labels = HorizontalScaleLabels(m_record);
    ScaleTools tools(dc, ScaleColour(axis));
    for (int k = 1; k <= majors + 1; ++k)
    {
        const double x = (k - 1) * step + half + left;
        Line(dc, Trunc(x), Trunc(y), Trunc(x), Trunc(y - kMajorTick));
        if (nf == 1)
            tools.Label(Trunc(x), Trunc(y + 2), TA_CENTER | TA_TOP, HorizontalNumberColour(m_record),
                        labels[static_cast<size_t>(k - 1)]);
        if (k <= majors && minors >= 1)
            for (int j = 1; j <= minors; ++j)
            {
                const int xMinor = Trunc((j - 1) * (step / minors) + x);
                Line(dc, xMinor, Trunc(y - kMinorTick), xMinor, Trunc(y - kMajorTick));
            }
    }
    // The axis line joins the upper ends of the ticks, on the side of the bars.
    Line(dc, scale.left, scale.top, scale.right, scale.top);
    return scale;
}

// Draws level lines across the graph, either a grid at the major divisions or the two limits and
// the reference value. DrawVerticalBars calls it after the bars, so the lines lie over them.
void CBarGraph::DrawVerticalLines(CDC* dc, const RECT& a)
{
    DataLimitBlock& axis = VerticalAxis(m_record);
    const int majors = MajorDivisions(axis);
    const bool grid = LineMode(axis) == 1;
    // The grid needs only the divisions; the limit lines also need a range for EndsRatio. This
    // method tests both itself because its caller asks only whether lines are shown.
    if (majors < 1 || (!grid && !HasLimitRange(m_record)))
        return;
    const int nf = Flag(NumbersShown(axis));
    const int tf = Flag(TitleShown(axis));
    const double step = static_cast<double>(a.bottom - a.top + 1 - kCharacter * nf) / majors;
    const int x1 = Trunc(a.left + kCharacter * nf * EndsWidth(m_record, "%0.f") + kTitleRoom * tf + 1 + 10);
    const int x2 = a.right;
    const int half = (kCharacter * nf) / 2;
    LineTools tools(dc, axis);
    if (grid)
    {
        for (int k = 1; k <= majors + 1; ++k)
        {
            const int y = Trunc((k - 1) * step + half + a.top);
            Line(dc, x1, y, x2, y);
        }
        return;
    }
    const double top = a.top + half;
    const double bottom = top + majors * step;
    // Turns the ratio round because y grows downward: between top 4 and bottom 200, the value 25
    // on a scale of 0 to 100 stands at 4 + 0.75 * 196 = 151.
    auto at = [&](double value) { return Trunc(top + (1 - EndsRatio(m_record, value)) * (bottom - top)); };
    for (double value : {ShownUpperLimit(m_record), ShownLowerLimit(m_record)})
        Line(dc, x1, at(value), x2, at(value));
    // The reference line has a solid pen in the scale's colour instead of the styled line pen.
    // This pen is destroyed before tools, so it has to be deselected here by hand.
    CPen reference;
    reference.CreatePen(PS_SOLID, 1, ScaleColour(axis));
    HGDIOBJ previousPen = dc->SelectObject(&reference);
    HGDIOBJ previousBrush = dc->SelectStockObject(NULL_BRUSH);
    Line(dc, x1, at(ReferenceValue(m_record)), x2, at(ReferenceValue(m_record)));
    dc->SelectObject(previousBrush);
    dc->SelectObject(previousPen);
}

// The counterpart of DrawVerticalLines with upright lines; the rooms are taken from the width for
// the numbers and from the bottom for title and numbers.
void CBarGraph::DrawHorizontalLines(CDC* dc, const RECT& a)
{
    DataLimitBlock& axis = HorizontalAxis(m_record);
    const int majors = MajorDivisions(axis);
    const bool grid = LineMode(axis) == 1;
    if (majors < 1 || (!grid && !HasLimitRange(m_record)))
        return;
    const int nf = Flag(NumbersShown(axis));
    const int tf = Flag(TitleShown(axis));
    const int width = EndsWidth(m_record, "%0.f");
    const double step = static_cast<double>(a.right - a.left + 1 - kCharacter * nf * width) / majors;
    const int half = (kCharacter * nf * width) / 2;
    const double left = half + a.left;
    const double right = left + majors * step;
    // The lines' lower end lies at the height of the labelled scale's axis line: with a bottom of
    // 200, title and numbers, 200 - 20 - 8 - 2 - 10 = 160.
    const int y1 = Trunc(a.bottom - kTitleRoom * tf - kCharacter * nf - 2 - 10);
    const int y2 = a.top;
    LineTools tools(dc, axis);
    if (grid)
    {
        for (int k = 1; k <= majors + 1; ++k)
        {
            const int x = Trunc((k - 1) * step + half + a.left);
            Line(dc, x, y1, x, y2);
        }
        return;
    }
    // The ratio is used as it is, since x grows with the value: between left 12 and right 412, the
    // value 25 of 0 to 100 stands at 112.
    auto at = [&](double value) { return Trunc(left + EndsRatio(m_record, value) * (right - left)); };
    for (double value : {ShownUpperLimit(m_record), ShownLowerLimit(m_record)})
        Line(dc, at(value), a.top, at(value), y1);
    CPen reference;
    reference.CreatePen(PS_SOLID, 1, ScaleColour(axis));
    HGDIOBJ previousPen = dc->SelectObject(&reference);
    HGDIOBJ previousBrush = dc->SelectStockObject(NULL_BRUSH);
    Line(dc, at(ReferenceValue(m_record)), a.top, at(ReferenceValue(m_record)), y1);
    // Back to the line pen and brush that tools selected, which its destructor then replaces with
    // the caller's.
    dc->SelectObject(previousBrush);
    dc->SelectObject(previousPen);
}

// Turned upward at the area's left, centred on its middle.
void CBarGraph::DrawVerticalTitle(CDC* dc, const RECT& a)
{
    DrawAxisTitleLines(dc, LookOfAxisTitle(m_record, VerticalAxis(m_record), true), true,
                       [&a](int half) {
                           // The text runs upward, so its start lies below the middle by the given
                           // half: with top 0, bottom 199 and a half of 30 it starts at 130.
                           return POINT{a.left + 4, a.top + (a.bottom - a.top + 1) / 2 + half};
                       });
}

// Centred on the area's middle, 18 pixels above its bottom.
void CBarGraph::DrawHorizontalTitle(CDC* dc, const RECT& a)
{
    DrawAxisTitleLines(dc, LookOfAxisTitle(m_record, HorizontalAxis(m_record), false), false,
                       [&a](int half) {
                           // Here the start lies before the middle: a width of 400 from 0 and a
                           // half of 30 give 170.
                           return POINT{a.left + (a.right - a.left) / 2 - half, a.bottom - 18};
                       });
}
