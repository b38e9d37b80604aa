// The geometry of a meter's dial in view coordinates: the centre, the start angle and sweep of the
// meter type, the dial radius, the face radius (five sixths of it inside a zone ring) and the needle
// base. Angles are degrees with the y axis down; a point at an angle and a distance from the centre
// is truncated toward zero.
#pragma once
#include <windows.h>

#include "Records/ScreenObjects/MeterRecord.h"

struct MeterDialLayout
{
    bool valid = false; // false for a meter type without a dial
    double startAngle = 0.0;
    double sweep = 0.0;
    double centreX = 0.0;
    double centreY = 0.0;
    double radius = 0.0;
    double faceRadius = 0.0;
    double needleBase = 0.0;

    double EndAngle() const { return startAngle + sweep; }
    static MeterDialLayout Of(MeterRecord& record, const RECT& area);
    // The point at the angle and distance from the centre, relative to the centre.
    static POINT PointAt(double angle, double distance);
};
