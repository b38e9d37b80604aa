/*
 * Turns the ellipse inscribed in a rectangle into points and measures the angle of a point about
 * its centre. Angles start at the right edge and grow counterclockwise on the screen. TraceArc
 * takes degrees, the unit AngleOf answers in, while PointAt works in radians.
 */
#include "EllipseTracer.h"

#include <algorithm>
#include <cmath>

namespace
{
// The second factor equals 1 / 3.14, so one radian becomes about 57.325 degrees.
constexpr double kRadiansToDegrees = 180.0 * 0.3184713375796178;

double Distance(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}
} // namespace

EllipseTracer::EllipseTracer(const RECT& rect)
    : m_rect(rect), m_cx((rect.left + rect.right) / 2), m_cy((rect.top + rect.bottom) / 2),
      m_a(std::abs(rect.right - rect.left) / 2.0), m_b(std::abs(rect.bottom - rect.top) / 2.0)
{
}

POINT EllipseTracer::PointAt(double t) const
{
    double sine = std::sin(t);
    double cosine = std::cos(t);
    // The polar radius of the ellipse with half width a and half height b: a at 0, b at 90 degrees.
    double denominator = std::sqrt(m_b * m_b * cosine * cosine + m_a * m_a * sine * sine);
    // A flat ellipse has a * b = 0, so each point falls on the centre; the test avoids 0 / 0.
    double r = denominator > 0.0 ? m_a * m_b / denominator : 0.0;
    return POINT{m_cx + static_cast<int>(cosine * r), m_cy - static_cast<int>(sine * r)};
}

void EllipseTracer::TraceArc(std::vector<POINT>& points, double fromDegrees, double toDegrees) const
{
    double from = ToRadians(fromDegrees);
    double to = ToRadians(toDegrees);
    // The end is added separately, so it is exact whatever the step. An arc through 0 degrees
    // needs an end above 360, such as 300 to 420.
    for (int i = 0; from + i * kStep < to; ++i)
        points.push_back(PointAt(from + i * kStep));
    points.push_back(PointAt(to));
}

std::vector<POINT> EllipseTracer::TraceOutline() const
{
    std::vector<POINT> points;
    for (int i = 0;; ++i)
    {
        double t = i * kStep;
        points.push_back(PointAt(t));
        // Stops short of the full turn, so the first point is not repeated.
        if (t + kStep >= kFullTurn)
            break;
    }
    return points;
}

double EllipseTracer::AngleOf(POINT point) const
{
    // Law of cosines on centre, right edge and point; -1 means that no angle exists.
    double toEdge = Distance(m_cx, m_cy, m_rect.right, m_cy);
    double toPoint = Distance(m_cx, m_cy, point.x, point.y);
    if (toEdge <= 0.0 || toPoint <= 0.0)
        return -1.0;
    double between = Distance(m_rect.right, m_cy, point.x, point.y);
    double cosine = (toEdge * toEdge + toPoint * toPoint - between * between) / (2.0 * toEdge * toPoint);
    // Rounding can push the cosine just past 1, where acos gives NaN.
    double angle = std::acos(std::clamp(cosine, -1.0, 1.0)) * kRadiansToDegrees;
    // Below the centre on the screen is clockwise from the edge point.
    return point.y > m_cy ? 360.0 - angle : angle;
}
