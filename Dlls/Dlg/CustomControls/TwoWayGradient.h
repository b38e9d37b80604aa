// A colour drawn as two vertical gradients, as the library's shaded bars and statics show it: the
// dark shade at the top and bottom edges, the full colour at the middle.
#pragma once
#include <windows.h>

class TwoWayGradient
{
public:
    // The 8-bit channels as 16-bit intensities (the byte times 256), and the dark shade 0x5500 below
    // each, 0 where that would fall below 0.
    static void Shades(COLORREF colour, COLOR16 full[3], COLOR16 dark[3]);
    // From the rectangle's top (dark) down to the middle (full), and from the middle to its bottom.
    static void Fill(HDC dc, const RECT& rect, LONG middle, COLORREF colour);
};
