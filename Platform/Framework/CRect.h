// A rectangle: the Win32 RECT with its extents, normalisation and the point and emptiness tests
// of user32 (PtInRect: left and top inclusive, right and bottom exclusive).
#pragma once
#include <windows.h>

#include <utility>

#include "CPoint.h"
#include "CSize.h"

class CRect : public tagRECT
{
public:
    // construction
    CRect() : tagRECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : tagRECT{l, t, r, b} {}
    CRect(const RECT& source) : tagRECT(source) {}
    CRect(POINT topLeft, POINT bottomRight) : tagRECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    // attributes
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    BOOL IsRectEmpty() const { return ::IsRectEmpty(this); }
    BOOL PtInRect(POINT point) const { return ::PtInRect(this, point); }
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    // operations
    void SetRect(int l, int t, int r, int b) { *this = CRect(l, t, r, b); }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    // Swaps the edges of each axis that runs backwards.
    void NormalizeRect()
    {
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }
    void OffsetRect(int dx, int dy) { ::OffsetRect(this, dx, dy); }
    void InflateRect(int dx, int dy) { ::InflateRect(this, dx, dy); }
    BOOL UnionRect(LPCRECT first, LPCRECT second) { return ::UnionRect(this, first, second); }

    // comparison
    bool operator==(const RECT& other) const { return ::EqualRect(this, &other) != 0; }
    bool operator!=(const RECT& other) const { return !(*this == other); }
};
