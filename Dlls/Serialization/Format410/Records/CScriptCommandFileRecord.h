// The script command of format 4.10 (kind 531): the 12-byte command head, the trigger block, the
// script operation's head, the name and the comment, and the script number. These are the bytes of
// the format-4.70 script command, whose record this class takes over with its own numbers, trigger
// kinds 3 to 7 and rows; a rebuild's pass checks its extent.
#pragma once
#include "Format410/Records/CCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CScriptCommandFileRecord.h"

namespace ser410
{
class CScriptCommandFileRecord : public ::CScriptCommandFileRecord
{
public:
    // The shared part's references, then the command's extent checked against the screen, as every
    // other command's is.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
};
} // namespace ser410
