#include "GridFrameSeries.h"

namespace
{
// The canonical build: the frame hidden, transposed for orientation code 1.
constexpr GridFrameSeries kSeva = {"Seva", 0, 0, 1u << 1, false, false, false};
} // namespace

const GridFrameSeries& SevaGridFrameSeries()
{
    return kSeva;
}
