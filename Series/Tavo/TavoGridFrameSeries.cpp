#include "GridFrameSeries.h"

namespace
{
// The frame hidden, transposed for orientation code 1.
constexpr GridFrameSeries kTavo = {"Tavo", 0, 0, 1u << 1, false, false, false};
} // namespace

const GridFrameSeries& TavoGridFrameSeries()
{
    return kTavo;
}
