#include "UndoRedoSeries.h"

namespace
{
// No depth of the series' own: the Seva value.
constexpr UndoRedoSeries kLobi = {"Lobi", 20};
} // namespace

const UndoRedoSeries& LobiUndoRedoSeries()
{
    return kLobi;
}
