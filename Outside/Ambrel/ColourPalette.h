// The panel's palette of 256 colours, one table for both directions: the 16 base colours, a 6 by 6 by 6
// colour cube and 24 greys. A colour value that is not in it gets the nearest colour's number.
#pragma once
#include <cstdint>
#include <windows.h>

namespace ColourPalette
{
COLORREF ToRgb(uint32_t colourNumber); // the low 8 bits count
uint8_t ToNumber(COLORREF colour);
} // namespace ColourPalette
