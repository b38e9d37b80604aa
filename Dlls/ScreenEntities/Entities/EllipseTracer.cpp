#include "Entities/EllipseTracer.h"

#include <algorithm>
#include <cmath>

namespace
{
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
    double r = denominator > 0.0 ? m_a * m_b / denominator : 0.0;
    return POINT{m_cx + static_cast<int>(cosine * r), m_cy - static_cast<int>(sine * r)};
}

void EllipseTracer::TraceArc(std::vector<POINT>& points, double fromDegrees, double toDegrees) const
{
    double from = ToRadians(fromDegrees);
    double to = ToRadians(toDegrees);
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
        if (t + kStep >= kFullTurn)
            break;
    }
    return points;
}

double EllipseTracer::AngleBetween(POINT first, POINT second) const
{
    double toFirst = Distance(m_cx, m_cy, first.x, first.y);
    double toSecond = Distance(m_cx, m_cy, second.x, second.y);
    if (m_a <= 0.0 || toFirst <= 0.0 || toSecond <= 0.0)
        return -1.0;
    double between = Distance(first.x, first.y, second.x, second.y);
    double cosine =
        (toFirst * toFirst + toSecond * toSecond - between * between) / (2.0 * toFirst * toSecond);
    return std::acos(std::clamp(cosine, -1.0, 1.0)) * kRadiansToDegrees;
}

namespace
{
// The cross product of two directions from the centre, in screen coordinates (y grows downwards):
// positive when the second lies clockwise of the first on the screen.
double Cross(double cx, double cy, POINT first, POINT second)
{
    return (first.x - cx) * (second.y - cy) - (first.y - cy) * (second.x - cx);
}
} // namespace

double EllipseTracer::AngleFromStart(POINT start) const
{
    const POINT edge = {m_rect.right, m_cy};
    double angle = AngleBetween(edge, start);
    if (angle < 0.0)
        return angle;
    // A start below the centre lies clockwise of the edge point.
    return Cross(m_cx, m_cy, edge, start) > 0.0 ? 360.0 - angle : angle;
}

double EllipseTracer::AngleToEnd(POINT start, POINT end) const
{
    double angle = AngleBetween(start, end);
    if (angle < 0.0)
        return angle;
    if (angle == 0.0)
        return 360.0; // one direction: the device draws the whole ellipse
    // The product taken from the end to the start: negative when the end lies clockwise of the start,
    // so that the arc runs counterclockwise round the other way.
    return Cross(m_cx, m_cy, end, start) < 0.0 ? 360.0 - angle : angle;
}
