// A pen: cosmetic pens (CreatePen) and geometric pens with end caps and user dash styles
// (ExtCreatePen).
#pragma once
#include "CGdiObject.h"

class FRAMEWORK_API CPen : public CGdiObject
{
public:
    // construction
    CPen() = default;

    // operations
    BOOL CreatePen(int penStyle, int width, COLORREF colour);
    BOOL CreatePen(int penStyle, int width, const LOGBRUSH* logBrush, int styleCount = 0,
                   const DWORD* styles = nullptr);
    int GetLogPen(LOGPEN* logPen) const { return GetObject(sizeof(LOGPEN), logPen); }
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }
};
