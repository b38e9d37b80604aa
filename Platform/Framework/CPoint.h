// A point in window coordinates: the Win32 POINT with constructors, so that mouse and
// context-menu handlers receive their position the way the message crackers pass it.
#pragma once
#include <windows.h>

class CPoint : public tagPOINT
{
public:
    // construction
    CPoint() : tagPOINT{0, 0} {}
    CPoint(int initX, int initY) : tagPOINT{initX, initY} {}
    CPoint(POINT initPt) : tagPOINT(initPt) {}

    // comparison
    bool operator==(POINT other) const { return x == other.x && y == other.y; }
    bool operator!=(POINT other) const { return !(*this == other); }

    // difference
    CPoint operator-(POINT other) const { return CPoint(x - other.x, y - other.y); }
};
