/*
 * Supplies Mivo's undo/redo row, a constant holding its name and 20.
 */
#include "UndoRedoSeries.h"

namespace
{
constexpr UndoRedoSeries kMivo = {"Mivo", 20};
} // namespace

const UndoRedoSeries& MivoUndoRedoSeries()
{
    return kMivo;
}
