// What the undo stack needs to know of each operation code besides its handling: the number of the
// message text that names it in the Undo and Redo menu items.
#pragma once
#include <cstdint>

namespace UndoOperations
{
// The message-text number of the operation's name; 0 for an unknown code (text 0 is asked all the same).
uint32_t MenuTextOf(uint32_t code);
// Codes whose entries move their records and list to the other side instead of taking new ones.
bool MovesRecords(uint32_t code);
} // namespace UndoOperations
