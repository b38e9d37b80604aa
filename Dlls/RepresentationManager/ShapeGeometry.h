// The integer arithmetic every shape scales with: products taken in single precision and cut toward
// zero, the far corner with 0.05 added first.
#pragma once
#include <windows.h>

#include <cstdint>

inline int32_t ScaleNear(int32_t value, float scale)
{
    return static_cast<int32_t>(static_cast<float>(value) * scale);
}

inline int32_t ScaleFar(int32_t value, float scale)
{
    return static_cast<int32_t>(static_cast<double>(static_cast<float>(value) * scale) + 0.05);
}

// A shape's box scaled and shifted into a part's area, kept the margins inside its edges.
inline RECT TransformBox(const RECT& box, float scaleX, float scaleY, int32_t shiftX, int32_t shiftY,
                         int32_t marginX, int32_t marginY)
{
    return RECT{ScaleNear(box.left, scaleX) + shiftX + marginX, ScaleNear(box.top, scaleY) + shiftY + marginY,
                ScaleFar(box.right, scaleX) + shiftX - marginX, ScaleFar(box.bottom, scaleY) + shiftY - marginY};
}

// A shape's box zoomed: the corner scaled, the size scaled on its own.
inline void ZoomBox(RECT& box, float factor)
{
    int32_t width = box.right - box.left;
    int32_t height = box.bottom - box.top;
    box.left = ScaleNear(box.left, factor);
    box.top = ScaleNear(box.top, factor);
    box.right = box.left + ScaleNear(width, factor);
    box.bottom = box.top + ScaleNear(height, factor);
}
