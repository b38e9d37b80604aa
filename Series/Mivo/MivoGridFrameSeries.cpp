#include "GridFrameSeries.h"

namespace
{
// The frame hidden and never transposed.
constexpr GridFrameSeries kMivo = {"Mivo", 0, 0, 0, false, false, false};
} // namespace

const GridFrameSeries& MivoGridFrameSeries()
{
    return kMivo;
}
