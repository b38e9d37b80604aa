/*
 * Hands out one compile-time undo/redo row for Brax, with the same 20 as Cimo's.
 */
#include "UndoRedoSeries.h"

namespace
{
constexpr UndoRedoSeries kBrax = {"Brax", 20};
} // namespace

const UndoRedoSeries& BraxUndoRedoSeries()
{
    return kBrax;
}
