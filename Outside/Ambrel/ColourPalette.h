// The project's colour palette: 256 colour numbers, each with its colour value (0x00BBGGRR) and its
// text, the number in three digits. The first sixteen are the classic display colours, then a
// 6 x 6 x 6 colour cube and a grey ramp. A value without a number of its own gets the nearest one.
#pragma once
#include <cstdint>

#include "CString.h"

namespace ColourPalette
{
constexpr int kColourCount = 256;

// False for a number outside 0 to 255.
bool ValueOf(int number, uint32_t& value);
int NearestNumberOf(uint32_t value);
bool TextOf(int number, CString& text);
// The number of a three-digit text, -1 for any other text.
int NumberOfText(const CString& text);
} // namespace ColourPalette
