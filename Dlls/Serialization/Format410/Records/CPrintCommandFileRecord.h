// The print command of format 4.10 (kind 530): the 12-byte command head, the trigger block, the print
// operation's head, the name and the comment, and the print settings. These are the bytes of the
// format-4.70 print command, whose record this class takes over with its own print numbers.
#pragma once
#include "Format410/Records/CCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CPrintCommandFileRecord.h"

namespace ser410
{
class CPrintCommandFileRecord : public ::CPrintCommandFileRecord
{
};
} // namespace ser410
