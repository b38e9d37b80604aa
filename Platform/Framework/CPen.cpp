#include "CPen.h"

BOOL CPen::CreatePen(int penStyle, int width, COLORREF colour)
{
    return Attach(::CreatePen(penStyle, width, colour));
}

BOOL CPen::CreatePen(int penStyle, int width, const LOGBRUSH* logBrush, int styleCount, const DWORD* styles)
{
    return Attach(::ExtCreatePen(penStyle, width, logBrush, styleCount, styles));
}
