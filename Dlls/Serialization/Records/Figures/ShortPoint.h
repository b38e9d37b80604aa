// A stored point of two 16-bit signed values, as several figure records keep their points.
#pragma once
#include <windows.h>

#include <cstdint>

#pragma pack(push, 1)

struct ShortPoint
{
    int16_t x = 0;
    int16_t y = 0;

    void Clear() { x = y = 0; }
    // The low 16 bits of each coordinate.
    void FromPoint(const POINT& point)
    {
        x = static_cast<int16_t>(point.x);
        y = static_cast<int16_t>(point.y);
    }
};

#pragma pack(pop)

static_assert(sizeof(ShortPoint) == 4, "ShortPoint layout");
