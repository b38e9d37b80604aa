// The integer arithmetic every shape scales with: products taken in single precision and cut toward
// zero, the far corner with 0.05 added first.
#pragma once
#include <cstdint>

inline int32_t ScaleNear(int32_t value, float scale)
{
    return static_cast<int32_t>(static_cast<float>(value) * scale);
}

inline int32_t ScaleFar(int32_t value, float scale)
{
    return static_cast<int32_t>(static_cast<double>(static_cast<float>(value) * scale) + 0.05);
}
