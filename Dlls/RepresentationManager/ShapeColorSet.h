// The foreground, background and pattern of a design shape, each a palette number (pattern: an index
// into the fill-pattern list) or a colour variable that the part's own colours stand in for; and the
// pair of sets that one colour line of a design file gives.
#pragma once
#include <cstdint>

#include "CString.h"

struct ShapeColorSet
{
    ShapeColorSet() = default;
    ShapeColorSet(int32_t foreground, int32_t background, int32_t pattern)
        : BGColor(background), FGColor(foreground), Pattern(pattern)
    {
    }

    int32_t BGColor = -1;
    int32_t FGColor = -1;
    int32_t Pattern = -1;
    CString BGColorVar;
    CString FGColorVar;
    CString PatternVar;
    int32_t IsBGColorVar = 0;
    int32_t IsFGColorVar = 0;
    int32_t IsPatternVar = 0;
};

struct ShapeColorSetPair
{
    ShapeColorSet first;
    ShapeColorSet second;
};
