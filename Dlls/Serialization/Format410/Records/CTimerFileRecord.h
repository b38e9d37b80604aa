// The timer of format 4.10 (kind 524): the 12-byte command head, the trigger block, the timer's head
// (part code 58, the timer number), the name and the comment, its settings and the period's device
// address. These are the bytes of the format-4.70 timer, whose record this class takes over with its
// numbering, trigger kinds 1, 2 and 6 and row.
#pragma once
#include "Format410/Records/CCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CTimerFileRecord.h"

namespace ser410
{
class CTimerFileRecord : public ::CTimerFileRecord
{
};
} // namespace ser410
