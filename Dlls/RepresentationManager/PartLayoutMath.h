// The arithmetic and the area walk that part layouts share: single-precision factors that fall back to 1.0
// where a size is zero (a damaged design or a collapsed rectangle would otherwise divide by zero), and
// truncation toward zero that saturates at the 32-bit range, so no infinity or NaN reaches an integer.
#pragma once
#include <cstdint>
#include <vector>

#include "Records/Designs/CPartLayout.h"

namespace PartLayoutMath
{
// Both sizes in single precision and their quotient; 1.0 when the denominator is 0 or the quotient
// is not finite.
float Factor(double numerator, double denominator);
// Cuts toward zero, clamped to the 32-bit range; NaN gives 0.
int32_t Truncate(double value);
// A 64-bit result clamped to the 32-bit range.
int32_t Clamp(int64_t value);
// The area numbers in the map's order, which every walk of the areas keeps (the first found wins).
std::vector<uint32_t> AreaKeysInOrder(const DesignAreaMap& areas);
} // namespace PartLayoutMath
