#include "UndoRedoSeries.h"

namespace
{
constexpr UndoRedoSeries kSeva = {"Seva", 20};
} // namespace

const UndoRedoSeries& SevaUndoRedoSeries()
{
    return kSeva;
}
