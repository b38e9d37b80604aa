#include "GridFrameSeries.h"

namespace
{
// The frame shown only for model 16, never transposed; a truncated pitch area and the unit by column.
constexpr GridFrameSeries kCimo = {"Cimo", 1, 16, 0, false, true, true};
} // namespace

const GridFrameSeries& CimoGridFrameSeries()
{
    return kCimo;
}
