#include "GridFrameSeries.h"

namespace
{
// The Tavo build's values: the frame hidden, transposed for orientation code 1.
constexpr GridFrameSeries kLobi = {"Lobi", 0, 0, 1u << 1, false, false, false};
} // namespace

const GridFrameSeries& LobiGridFrameSeries()
{
    return kLobi;
}
