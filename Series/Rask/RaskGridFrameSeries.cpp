#include "GridFrameSeries.h"

namespace
{
// The frame hidden, transposed for orientation codes 1 and 3; the grid request draws the pitch grid only.
constexpr GridFrameSeries kRask = {"Rask", 0, 0, (1u << 1) | (1u << 3), true, false, false};
} // namespace

const GridFrameSeries& RaskGridFrameSeries()
{
    return kRask;
}
