// The script command (type code 531): runs one of the project's scripts, by number, when its
// condition fires. Beside its condition and common address it registers its use of the script with
// the script manager, and follows the number the manager answers when scripts were renumbered.
#pragma once
#include "ButtonsAndCommands/CConditionCommand.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"

class CScriptCommand : public CConditionCommand<ScriptCommandRecord>
{
public:
    // construction: creation modes 1, 2, 4 and 7; any other mode keeps the defaults
    CScriptCommand() = default;
    CScriptCommand(int mode, const ScriptCommandRecord& record) { Build(mode, record); }

    // overridables
    int Prepare(int first, int second) override;

protected:
    bool LabelOf(uint32_t& value, BOOL& isNumber) override;
    void FillAddressInfo(ObjectTextRecord& info) override;
    int RegisterKindReferences(ScriptCommandRecord& record) override;
    int ReleaseKindReferences(ScriptCommandRecord& record) override;
    int MoveKindReferences(ScriptCommandRecord& oldRecord, ScriptCommandRecord& newRecord) override;
};
