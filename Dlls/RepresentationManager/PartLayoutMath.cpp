/*
 * Stateless helpers that turn sizes into factors, cut results to 32 bits and list a layout's area
 * numbers.
 */
#include "PartLayoutMath.h"

#include <cmath>
#include <limits>

namespace PartLayoutMath
{
float Factor(double numerator, double denominator)
{
    float below = static_cast<float>(denominator);
    // Tested after the narrowing, because a tiny double such as 1e-50 becomes 0 only in single
    // precision.
    if (below == 0.0f)
        return 1.0f;
    float factor = static_cast<float>(numerator) / below;
    return std::isfinite(factor) ? factor : 1.0f;
}

int32_t Truncate(double value)
{
    // NaN fails both comparisons below and would reach the cast, so it is caught first. Within
    // range, -2.7 gives -2.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int32_t Clamp(int64_t value)
{
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// The list is a snapshot, and it includes an area numbered 0 if the map holds one.
std::vector<uint32_t> AreaKeysInOrder(const DesignAreaMap& areas)
{
    std::vector<uint32_t> keys;
    POSITION position = areas.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t key = 0;
        DesignAreaLayout area;
        areas.GetNextAssoc(position, key, area);
        keys.push_back(key);
    }
    return keys;
}
} // namespace PartLayoutMath
