#include "GridFrameSeries.h"

namespace
{
// The frame shown only for model 14, never transposed.
constexpr GridFrameSeries kBrax = {"Brax", 1, 14, 0, false, false, false};
} // namespace

const GridFrameSeries& BraxGridFrameSeries()
{
    return kBrax;
}
