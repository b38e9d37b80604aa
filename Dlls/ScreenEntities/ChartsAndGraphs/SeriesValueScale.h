// The value scales of the series whose scales do without labels formatted by data type: every label is
// the value rounded down and printed with "%.f". Plain scales label every tick in the scale colour and
// start at the part's edge; placeholder scales keep a margin and write "***" for a limit that comes from
// a device, with only the other limit as a number, in the placeholder colour. The layout is worked out
// first and then drawn, so that what a scale draws can be read without a device context.
#pragma once
#include <windows.h>

#include <vector>

#include "CString.h"

class CDC;

struct ValueScaleInput
{
    double maximum = 0;
    double minimum = 0;
    int labelsShown = 0; // 1 = on
    int majorDivisions = 0;
    int minorDivisions = 0;
    int leftBand = 0;        // 1 = a band of 20 units left of the scale
    int lowerBottomBand = 0; // 1 = a band of 20 units at the bottom
    int upperBottomBand = 0; // 1 = a band of 10 units at the bottom (trend chart)
    int maximumPlaceholder = 0;
    int minimumPlaceholder = 0;
    COLORREF scaleColour = 0;
    COLORREF placeholderColour = 0; // the labels' colour while a placeholder setting is on
    bool placeholders = false;      // the placeholder scale, else the plain one
    bool singlePrecision = false;   // the label value is held as a float
};

struct ScaleLine
{
    int x1, y1, x2, y2;
};

struct ScaleLabel
{
    CString text;
    int x, y;
    COLORREF colour;
};

struct ValueScaleDrawing
{
    bool drawn = false;
    std::vector<ScaleLine> lines; // ticks, then the axis
    std::vector<ScaleLabel> labels;
    UINT textAlign = TA_RIGHT;
    RECT rect = {}; // the trend chart's plot rectangle, the bar graph's scale rectangle
};

namespace SeriesValueScale
{
// The trend chart's vertical scale in the chart rectangle; rect is the plot rectangle that remains.
ValueScaleDrawing TrendChart(const ValueScaleInput& input, int scaleShown, const RECT& chart);
// The bar graph's vertical scale left of its upright bars, and horizontal scale below its lying ones.
ValueScaleDrawing BarGraphVertical(const ValueScaleInput& input, const RECT& bar);
ValueScaleDrawing BarGraphHorizontal(const ValueScaleInput& input, const RECT& bar);
// The meter's labels of its ticks 0 to N from the minimum up.
std::vector<CString> MeterLabels(const ValueScaleInput& input);
// Draws the scale with a pen of the scale colour, the null brush and the 8 by 8 label font.
void Draw(CDC* dc, const ValueScaleDrawing& drawing, COLORREF scaleColour);
} // namespace SeriesValueScale
