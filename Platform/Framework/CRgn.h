// A region: polygons and ellipses, for the fills that a brush alone cannot make.
#pragma once
#include "CGdiObject.h"

class FRAMEWORK_API CRgn : public CGdiObject
{
public:
    // construction
    CRgn() = default;

    // operations
    BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode);
    BOOL CreateEllipticRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    operator HRGN() const { return static_cast<HRGN>(m_hObject); }
};
