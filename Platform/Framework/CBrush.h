// A brush: solid, from a LOGBRUSH (CreateBrushIndirect) or from a pattern bitmap.
#pragma once
#include "CGdiObject.h"

class CBitmap;

class FRAMEWORK_API CBrush : public CGdiObject
{
public:
    // construction
    CBrush() = default;

    // operations
    BOOL CreateSolidBrush(COLORREF colour);
    BOOL CreateBrushIndirect(const LOGBRUSH* logBrush);
    BOOL CreatePatternBrush(CBitmap* bitmap);
    int GetLogBrush(LOGBRUSH* logBrush) const { return GetObject(sizeof(LOGBRUSH), logBrush); }
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
};
