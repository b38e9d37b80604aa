#include "UndoRedoSeries.h"

namespace
{
// No depth of the series' own: the Seva value.
constexpr UndoRedoSeries kTavo = {"Tavo", 20};
} // namespace

const UndoRedoSeries& TavoUndoRedoSeries()
{
    return kTavo;
}
