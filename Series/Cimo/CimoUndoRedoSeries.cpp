/*
 * Hands out one compile-time undo/redo row for Cimo, shared by all callers.
 */
#include "UndoRedoSeries.h"

namespace
{
constexpr UndoRedoSeries kCimo = {"Cimo", 20};
} // namespace

const UndoRedoSeries& CimoUndoRedoSeries()
{
    return kCimo;
}
