#include "UndoRedoSeries.h"

namespace
{
// The Rask series gives no depth of its own: each side keeps as many entries as the Seva build's.
constexpr UndoRedoSeries kRask = {"Rask", 20};
} // namespace

const UndoRedoSeries& RaskUndoRedoSeries()
{
    return kRask;
}
