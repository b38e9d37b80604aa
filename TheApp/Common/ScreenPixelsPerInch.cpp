#include "ScreenPixelsPerInch.h"

#include <windows.h>

namespace
{
int AskedPixelsPerInch()
{
    HDC screen = ::GetDC(nullptr);
    const int pixelsPerInch = screen != nullptr ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen != nullptr)
        ::ReleaseDC(nullptr, screen);
    return pixelsPerInch;
}
} // namespace

int ScreenPixelsPerInch()
{
    static const int pixelsPerInch = AskedPixelsPerInch();
    return pixelsPerInch;
}
