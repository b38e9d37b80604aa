/*
 * Works in two stages: the layout functions fill a ValueScaleDrawing with lines, labels and a
 * rectangle, and Draw replays it on a device context. The trend chart and the upright bar graph go
 * from the maximum down, the lying bar graph from the minimum up. With labels on, each asks one
 * LabelWalk for its texts; the walk carries the running value, so Next has to be called once per
 * tick with i rising from 1. MeterLabels keeps a running value of its own and gives texts without
 * positions. Tick positions stay doubles until Trunc, so rounding does not add up along a scale.
 */
#include "ChartsAndGraphs/SeriesValueScale.h"

#include <algorithm>
#include <cmath>

#include "CDC.h"
#include "CFont.h"
#include "CPen.h"
#include "Entities/LabelFace.h"

namespace
{
// Marks a walk that has no number for the coming tick. A limit can be -1 as well, so Next also
// checks whether the tick is that of a constant limit.
constexpr double kNoValue = -1.0;
const char kPlaceholder[] = "***";

// Cuts toward zero, where WholeNumber rounds down: -2.5 becomes -2 here and -3 there.
int Trunc(double value)
{
    return static_cast<int>(std::trunc(value));
}

// "%.f" alone rounds to the nearest whole number; the floor before it makes 2.7 print as 2 and
// -12.5 as -13.
CString WholeNumber(double value)
{
    CString text;
    text.Format("%.f", std::floor(value));
    return text;
}

// The characters of the longer of the two limits printed as whole numbers.
int LabelWidth(const ValueScaleInput& input)
{
    // A minus sign counts as a character: the limits 50 and -100 give 4, for which the layouts
    // reserve 4 * 8 = 32 units.
    CString maximum;
    CString minimum;
    maximum.Format("%.f", input.maximum);
    minimum.Format("%.f", input.minimum);
    return std::max(maximum.GetLength(), minimum.GetLength());
}

// Zero belongs to both signs, so a scale from 0 to 100 or from -100 to 0 steps by its plain range.
bool SameSign(const ValueScaleInput& input)
{
    return (input.maximum <= 0 && input.minimum <= 0) || (input.maximum >= 0 && input.minimum >= 0);
}

bool AcrossZero(const ValueScaleInput& input)
{
    return input.maximum > 0 && input.minimum < 0;
}

// The labels of one scale, walked from the first limit to the last, one per major tick (i = 1 to N + 1).
// Falling scales go from the maximum down, rising ones from the minimum up.
class LabelWalk
{
public:
    // The walk keeps a reference to the input, which therefore has to outlive it and stay
    // unchanged while ticks are asked for.
    LabelWalk(const ValueScaleInput& input, bool falling)
        : m_input(input), m_falling(falling), m_divisions(input.majorDivisions),
          m_firstPlaceholder(falling ? input.maximumPlaceholder : input.minimumPlaceholder),
          m_lastPlaceholder(falling ? input.minimumPlaceholder : input.maximumPlaceholder)
    {
        const bool plain = !input.placeholders || (m_firstPlaceholder == 0 && m_lastPlaceholder == 0);
        // With a placeholder for the first limit and a number for the last, the walk starts at the
        // mark and keeps it until tick N hands over the last limit.
        m_value = plain || m_firstPlaceholder == 0 ? FirstLimit() : kNoValue;
    }

    // The label of tick i, and its colour; the value moves on to the next tick.
    ScaleLabel Next(int i)
    {
        ScaleLabel label{CString(), 0, 0, m_input.scaleColour};
        if (!m_input.placeholders || (m_firstPlaceholder == 0 && m_lastPlaceholder == 0))
        {
            // Ten steps of 0.1 from 0 add up to slightly less than 1, which would print as 0 after
            // rounding down. Taking the maximum itself keeps the last label right.
            if (!m_falling && i > m_divisions)
                Hold(m_input.maximum);
            label.text = WholeNumber(m_value);
            StepPlain(i);
            return label;
        }
        // This colour goes to number and stars alike as soon as one of the limits has a
        // placeholder.
        label.colour = m_input.placeholderColour;
        if (m_firstPlaceholder != 0 && m_lastPlaceholder != 0)
        {
            label.text = kPlaceholder;
            return label;
        }
        const bool limitShown = (i == 1 && m_firstPlaceholder == 0) || (i == m_divisions + 1 && m_lastPlaceholder == 0);
        // limitShown lets a constant limit of -1 print as a number although it equals the mark.
        label.text = m_value == kNoValue && !limitShown ? CString(kPlaceholder) : WholeNumber(m_value);
        // Only the step from tick N to tick N + 1 can bring in a number, and only for a constant
        // last limit; after every other tick the mark is set, so the ticks between the limits show
        // stars.
        Hold(i == m_divisions && m_lastPlaceholder == 0 ? LastLimit() : kNoValue);
        return label;
    }

private:
    double FirstLimit() const { return m_falling ? m_input.maximum : m_input.minimum; }
    double LastLimit() const { return m_falling ? m_input.minimum : m_input.maximum; }

    // The mark -1 is exact as a float too, so the comparison with kNoValue holds in both
    // precisions.
    void Hold(double value) { m_value = m_input.singlePrecision ? static_cast<float>(value) : value; }

    void StepPlain(int i)
    {
        const double range = m_input.maximum - m_input.minimum;
        if (m_falling)
        {
            // From 100 to -50.7 in 4 divisions the step is (50 + 100) / 4 = 37.5, and the labels
            // read 100, 62, 25 and -13.
            if (SameSign(m_input))
                Hold(m_value - range / m_divisions);
            else if (m_input.maximum >= 0)
                Hold(m_value - (std::fabs(std::trunc(m_input.minimum)) + m_input.maximum) / m_divisions);
            // Four steps of that example end at -50, so the last tick is given the minimum itself
            // and prints -51.
            if (i == m_divisions)
                Hold(m_input.minimum);
            return;
        }
        // Across zero the value of tick i + 1 is computed from the minimum and not from the tick
        // before.
        if (SameSign(m_input))
            Hold(m_value + range / m_divisions);
        else if (AcrossZero(m_input))
            Hold(m_input.minimum + i * range / m_divisions);
    }

    const ValueScaleInput& m_input;
    bool m_falling;
    int m_divisions;
    int m_firstPlaceholder;
    int m_lastPlaceholder;
    double m_value = 0;
};

// The layouts divide by the major division count, so they must pass this test before they work out
// a step.
bool HasDivisions(const ValueScaleInput& input)
{
    return input.majorDivisions >= 1;
}
} // namespace

ValueScaleDrawing SeriesValueScale::TrendChart(const ValueScaleInput& input, int scaleShown, const RECT& chart)
{
    ValueScaleDrawing drawing;
    drawing.rect = chart;
    // Without divisions there is no step to draw by: no scale, as when it is hidden.
    if (scaleShown != 1 || !HasDivisions(input))
    {
        // Without a scale the plot keeps the whole chart apart from 18 units for the left band.
        if (input.leftBand == 1)
            drawing.rect.left += 18;
        return drawing;
    }
    drawing.drawn = true;
    const int L = input.labelsShown == 1 ? 1 : 0;
    const int n = input.minorDivisions;
    const int N = input.majorDivisions;
    const int margin = input.placeholders ? 15 : 0;
    const int bottom = input.placeholders ? chart.bottom - 5 : chart.bottom;
    // The bands come off the height, and with labels on 8 units more, 4 of which h puts above the
    // first tick. A chart from 0 to 199 with labels, 4 divisions, no bands and no placeholder
    // scale has height 192, step 48 and ticks at 5, 53, 101, 149 and 197.
    const double height = (bottom - chart.top + 1) - 20.0 * input.lowerBottomBand - 10.0 * input.upperBottomBand -
                          8.0 * L - 4.0 * (1 - L);
    const double step = height / N;
    const double minorStep = n > 0 ? step / n : 0;
    // Labels are right-aligned, so their texts end at x; the width of the longest limit has to be
    // free to its left.
    const double x = (chart.left + margin) + 8.0 * LabelWidth(input) * L + 20.0 * input.leftBand;
    const double h = 4.0 * L;
    const int y0 = Trunc(chart.top + h);
    const int yN = Trunc(chart.top + h + N * step);
    // Ticks are held at this row so that they do not run into the bottom bands.
    const double yLimit = chart.bottom - 10.0 * input.upperBottomBand - 20.0 * input.lowerBottomBand - 1;
    LabelWalk walk(input, true);
    for (int i = 1; i <= N + 1; ++i)
    {
        const double y = std::min(chart.top + h + 1 + (i - 1) * step, yLimit);
        drawing.lines.push_back({Trunc(x), Trunc(y), Trunc(x + 10), Trunc(y)});
        if (L == 1)
        {
            ScaleLabel label = walk.Next(i);
            label.x = Trunc(x);
            label.y = Trunc(y - 3);
            drawing.labels.push_back(label);
        }
        if (i <= N)
            for (int j = 1; j <= n - 1; ++j)
            {
                // n minor divisions need n - 1 ticks, as the major ticks close both ends; with n
                // at 0 or 1 the loop does not run.
                const double ym = std::min(y + j * minorStep, yLimit);
                drawing.lines.push_back({Trunc(x + 5), Trunc(ym), Trunc(x + 10), Trunc(ym)});
            }
    }
    // LineTo leaves out its end point, so the axis drawn up to y0 stops one row below it, on the
    // row of the first tick.
    if (yN + 1 <= yLimit && y0 <= yLimit)
        drawing.lines.push_back({Trunc(x) + 10, yN + 1, Trunc(x) + 10, y0});
    drawing.rect = RECT{Trunc(x) + 10, chart.top, chart.right, yN};
    return drawing;
}

ValueScaleDrawing SeriesValueScale::BarGraphVertical(const ValueScaleInput& input, const RECT& bar)
{
    ValueScaleDrawing drawing;
    // The result stays undrawn with an all-zero rectangle, unlike the trend chart, which still
    // hands back its chart area.
    if (!HasDivisions(input))
        return drawing;
    drawing.drawn = true;
    const RECT a = input.placeholders ? RECT{bar.left + 15, bar.top, bar.right, bar.bottom - 5} : bar;
    const int L = input.labelsShown == 1 ? 1 : 0;
    const int N = input.majorDivisions;
    const int n = input.minorDivisions;
    // A bar from 0 to 99 with labels and 4 divisions has the step (100 - 8) / 4 = 23 and ticks at
    // 4, 27, 50, 73 and 96; the rectangle runs from the first of these to the last.
    const double step = ((a.bottom - a.top + 1) - 8.0 * L) / N;
    const double minorStep = n > 0 ? step / n : 0;
    const double x = a.left + 1 + 8.0 * LabelWidth(input) * L + 20.0 * input.leftBand;
    const double h = 4.0 * L;
    drawing.rect = RECT{Trunc(x), Trunc(a.top + h), Trunc(x) + 8, Trunc(a.top + h + N * step)};
    LabelWalk walk(input, true);
    for (int i = 1; i <= N + 1; ++i)
    {
        const double y = a.top + h + (i - 1) * step;
        drawing.lines.push_back({Trunc(x), Trunc(y), Trunc(x + 10), Trunc(y)});
        if (L == 1)
        {
            ScaleLabel label = walk.Next(i);
            label.x = Trunc(x);
            // Labels in the placeholder colour stand one unit higher.
            const bool placeholderColour = input.placeholders &&
                                           (input.maximumPlaceholder != 0 || input.minimumPlaceholder != 0);
            label.y = Trunc(y - (placeholderColour ? 3 : 2));
            drawing.labels.push_back(label);
        }
        if (i <= N && n >= 1)
            for (int j = 1; j <= n; ++j)
            {
                // The first minor tick, j = 1, falls on the major tick and covers its right half.
                const double ym = y + (j - 1) * minorStep;
                drawing.lines.push_back({Trunc(x + 5), Trunc(ym), Trunc(x + 10), Trunc(ym)});
            }
    }
    drawing.lines.push_back({drawing.rect.right, drawing.rect.bottom, drawing.rect.right, drawing.rect.top});
    return drawing;
}

ValueScaleDrawing SeriesValueScale::BarGraphHorizontal(const ValueScaleInput& input, const RECT& bar)
{
    ValueScaleDrawing drawing;
    // Centred texts stand under their ticks, so half a label sticks out beyond each end of the
    // scale.
    drawing.textAlign = TA_CENTER;
    if (!HasDivisions(input))
        return drawing;
    drawing.drawn = true;
    const RECT a = input.placeholders ? RECT{bar.left + 15, bar.top, bar.right - 15, bar.bottom} : bar;
    const int L = input.labelsShown == 1 ? 1 : 0;
    const int N = input.majorDivisions;
    const int n = input.minorDivisions;
    const int w = LabelWidth(input);
    // One label width comes off the length, and h puts half of it before the first tick. Limits 0
    // and 100 take 3 * 8 = 24 units: a bar from 0 to 223 in 4 divisions has the step 50 and ticks
    // at 12, 62, 112, 162 and 212.
    const double step = ((a.right - a.left + 1) - 8.0 * w * L) / N;
    const double minorStep = n > 0 ? step / n : 0;
    const int h = 4 * w * L;
    // The axis lies at y - 10 and the labels start at y + 2, so the room for the text is kept
    // below y.
    const double y = a.bottom - 20.0 * input.lowerBottomBand - 8.0 * L - 2;
    drawing.rect = RECT{Trunc(a.left + h), Trunc(y) - 10, Trunc(a.left + h + N * step), Trunc(y)};
    LabelWalk walk(input, false);
    for (int i = 1; i <= N + 1; ++i)
    {
        const double x = a.left + h + (i - 1) * step;
        drawing.lines.push_back({Trunc(x), Trunc(y), Trunc(x), Trunc(y - 10)});
        if (L == 1)
        {
            ScaleLabel label = walk.Next(i);
            label.x = Trunc(x);
            label.y = Trunc(y + 2);
            drawing.labels.push_back(label);
        }
        if (i <= N && n >= 1)
            for (int j = 1; j <= n; ++j)
            {
                const double xm = x + (j - 1) * minorStep;
                drawing.lines.push_back({Trunc(xm), Trunc(y - 5), Trunc(xm), Trunc(y - 10)});
            }
    }
    drawing.lines.push_back({drawing.rect.left, drawing.rect.top, drawing.rect.right, drawing.rect.top});
    return drawing;
}

std::vector<CString> SeriesValueScale::MeterLabels(const ValueScaleInput& input)
{
    std::vector<CString> labels;
    const int N = input.majorDivisions;
    if (N < 1)
        return labels;
    const bool fromMinimum = input.placeholders && input.minimumPlaceholder != 0;
    const bool fromMaximum = input.placeholders && input.maximumPlaceholder != 0;
    double value = input.minimum;
    for (int k = 0; k <= N; ++k)
    {
        if (k == N)
            value = input.maximum;
        // A limit from a device has no number: only the tick of the other limit shows one.
        const bool number = (!fromMinimum && !fromMaximum) || (fromMinimum && !fromMaximum && k == N) ||
                            (fromMaximum && !fromMinimum && k == 0);
        labels.push_back(number ? WholeNumber(value) : CString(kPlaceholder));
        // The value moves on under placeholders too. From -50 to 100 in 3 divisions it runs -50,
        // 0, 50 and 100.
        if (SameSign(input))
            value += (input.maximum - input.minimum) / N;
        else if (AcrossZero(input))
            value = input.minimum + (k + 1) * (input.maximum - input.minimum) / N;
    }
    return labels;
}

void SeriesValueScale::Draw(CDC* dc, const ValueScaleDrawing& drawing, COLORREF scaleColour)
{
    if (dc == nullptr || !drawing.drawn)
        return;
    // RestoreDC brings back the text colour, alignment and background mode that the label loop
    // changes.
    const int saved = dc->SaveDC();
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, scaleColour);
    HGDIOBJ previousPen = dc->SelectObject(&pen);
    HGDIOBJ previousBrush = dc->SelectStockObject(NULL_BRUSH);
    const LOGFONTA logFont = MiscLabelFont();
    CFont font;
    font.CreateFontIndirect(&logFont);
    HGDIOBJ previousFont = dc->SelectObject(&font);
    for (const ScaleLine& line : drawing.lines)
    {
        dc->MoveTo(line.x1, line.y1);
        dc->LineTo(line.x2, line.y2);
    }
    for (const ScaleLabel& label : drawing.labels)
    {
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextAlign(drawing.textAlign);
        dc->SetTextColor(label.colour);
        dc->TextOut(label.x, label.y, label.text, label.text.GetLength());
    }
    // The pen and the font are locals, and GDI does not delete an object that is still selected,
    // so the earlier ones go back in before the function ends.
    dc->SelectObject(previousBrush);
    dc->SelectObject(previousPen);
    dc->SelectObject(previousFont);
    dc->RestoreDC(saved);
}
