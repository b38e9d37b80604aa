// The print command (type code 530): the panel prints when its condition fires. Its print settings
// are the panel's; the object only carries them.
#pragma once
#include "ButtonsAndCommands/CConditionCommand.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"

class CPrintCommand : public CConditionCommand<PrintCommandRecord>
{
public:
    // construction: creation modes 1, 2, 4 and 7; any other mode keeps the defaults
    CPrintCommand() = default;
    CPrintCommand(int mode, const PrintCommandRecord& record) { Build(mode, record); }
};
