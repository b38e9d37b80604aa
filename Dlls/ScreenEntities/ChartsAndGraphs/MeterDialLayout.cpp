/*
 * Fits a meter's dial into a design area. Margins for numbers and scale come off first, then the
 * meter type sets the angles, the centre and a radius limited by both width and height. PointAt
 * gives offsets only, so the caller adds the centre from Of.
 */
#include "ChartsAndGraphs/MeterDialLayout.h"

#include <algorithm>
#include <cmath>

#include "ChartsAndGraphs/CMeter.h"

using namespace MeterFields;

namespace
{
constexpr double kRadiansPerDegree = 0.017453292519444445;
// The quarter dial's width is taken at this angle in radians, a little past a quarter turn's half.
constexpr double kQuarterDialAngle = 0.785714285;
constexpr double kFaceInsideZones = 0.8333333333333334;

int WholeNumberLength(double value)
{
    CString text;
    text.Format("%0.f", value);
    return text.GetLength();
}
} // namespace

MeterDialLayout MeterDialLayout::Of(MeterRecord& record, const RECT& area)
{
    MeterDialLayout dial;
    const uint32_t type = MeterType(record);
    if (type > 2)
        return dial;
    const int width = std::max(WholeNumberLength(record.ScaleMaximum()), WholeNumberLength(record.ScaleMinimum()));
    const int scale = ScaleShown(record) == 1 ? 1 : 0;
    const int numbers = NumbersShown(record) == 1 ? 1 : 0;
    // Taken off both sides to keep the dial centred. For a scale of 0 to 100 with numbers and
    // ticks it is 8 * 3 + 2 + 10 = 36.
    const double sideMargin = numbers * (8 * width + 2) + 10 * scale;
    const double topMargin = 10 * (scale + numbers);
    const double left = area.left + sideMargin;
    const double top = area.top + topMargin;
    const double right = area.right - sideMargin;
    const double bottom = area.bottom;
    dial.centreX = (left + right) / 2;
    switch (type)
    {
    case 0:
        dial.startAngle = 225;
        dial.sweep = 90;
        dial.centreY = bottom;
        dial.radius = std::min((right - left) / (2 * std::cos(kQuarterDialAngle)), bottom - top);
        break;
    case 1:
        dial.startAngle = 180;
        dial.sweep = 180;
        dial.centreY = bottom - 4 * numbers;
        dial.radius = std::min((right - left) / 2, dial.centreY - top);
        break;
    default:
        dial.startAngle = 135;
        dial.sweep = 270;
        // This sweep passes below the centre, so the top margin is also taken off the bottom.
        dial.centreY = ((bottom - topMargin) + top) / 2;
        dial.radius = std::min((right - left) / 2, ((bottom - topMargin) - top) / 2);
        break;
    }
    dial.faceRadius = ZonesFlag(record) == 1 ? dial.radius * kFaceInsideZones : dial.radius;
    dial.needleBase = dial.faceRadius - 1;
    // A dial smaller than one pixel collapses to zero, which also removes a negative needle base;
    // the layout still counts as valid.
    if (dial.radius < 1)
        dial.radius = dial.faceRadius = dial.needleBase = 0;
    dial.valid = true;
    return dial;
}

POINT MeterDialLayout::PointAt(double angle, double distance)
{
    const double radians = angle * kRadiansPerDegree;
    return {static_cast<LONG>(std::trunc(distance * std::cos(radians))),
            static_cast<LONG>(std::trunc(distance * std::sin(radians)))};
}
