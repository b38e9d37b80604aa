// Points of the ellipse inscribed in a view rectangle, for the outlines that path mode traces through
// the dash stroker: a point at a polar angle, whole and partial outlines in steps of 0.03 radians,
// and the angles of an arc's radial points.
#pragma once
#include <windows.h>

#include <vector>

class EllipseTracer
{
public:
    static constexpr double kFullTurn = 6.283184;
    static constexpr double kStep = 0.03;

    // construction
    explicit EllipseTracer(const RECT& rect);

    // operations
    // (cx + truncate(cos t * r), cy - truncate(sin t * r)), r the ellipse's radius at the angle t.
    POINT PointAt(double radians) const;
    // From one angle to another in degrees, counterclockwise, with the exact end point.
    void TraceArc(std::vector<POINT>& points, double fromDegrees, double toDegrees) const;
    // The closed outline from angle 0; the last point is the one for t = 6.27.
    std::vector<POINT> TraceOutline() const;
    // The counterclockwise angle in degrees of an arc's start point about the centre, measured against
    // the point on the right edge at the centre's height; -1 when the box or the point has no extent.
    double AngleFromStart(POINT start) const;
    // The counterclockwise angle in degrees from the start point's direction to the end point's, the
    // piece the arc runs: in (0, 360], a whole turn when both lie in one direction; -1 when either
    // point or the box has no extent.
    double AngleToEnd(POINT start, POINT end) const;

    static double ToRadians(double degrees) { return degrees * (1.0 / 360.0) * kFullTurn; }

private:
    // The angle at the centre between two points, from the law of cosines on the three distances.
    double AngleBetween(POINT first, POINT second) const;

    RECT m_rect;
    int m_cx;
    int m_cy;
    double m_a;
    double m_b;
};
