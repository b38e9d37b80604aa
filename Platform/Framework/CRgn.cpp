#include "CRgn.h"

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    if (points == nullptr || count < 2)
        return FALSE;
    return Attach(::CreatePolygonRgn(points, count, fillMode));
}

BOOL CRgn::CreateEllipticRgn(int left, int top, int right, int bottom)
{
    return Attach(::CreateEllipticRgn(left, top, right, bottom));
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    return Attach(::CreateRectRgn(left, top, right, bottom));
}
