#include "ButtonsAndCommands/CScriptCommand.h"

#include "Contracts/ScriptManager/ScriptManagerMessages.h"

bool CScriptCommand::LabelOf(uint32_t& value, BOOL& isNumber)
{
    value = static_cast<uint32_t>(PartFields::ScriptNumber(m_record));
    isNumber = TRUE;
    return true;
}

void CScriptCommand::FillAddressInfo(ObjectTextRecord& info)
{
    const int32_t number = PartFields::ScriptNumber(m_record);
    info.m_AddressText.Format("%d", number);
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_GET_NAME, static_cast<WPARAM>(number),
               reinterpret_cast<LPARAM>(&info.m_AddressTip));
}

int CScriptCommand::RegisterKindReferences(ScriptCommandRecord& record)
{
    return AddScriptReference(record);
}

int CScriptCommand::ReleaseKindReferences(ScriptCommandRecord& record)
{
    return ReleaseScriptReference(record);
}

// The refresh of every script use: the script manager has dropped them all, and a screen open in the
// editor is not loaded again, so the command registers its script's use again itself; a freshly
// loaded one releases what it registered.
int CScriptCommand::Prepare(int, int)
{
    const int released = ReleaseScriptReference(m_record);
    const int registered = AddScriptReference(m_record);
    return released != 0 && registered != 0;
}

// The new record takes the number the manager answers; a refused release refuses the whole change,
// so the command never drops a use it still holds.
int CScriptCommand::MoveKindReferences(ScriptCommandRecord& oldRecord, ScriptCommandRecord& newRecord)
{
    return SwapScriptReference(oldRecord, newRecord);
}
