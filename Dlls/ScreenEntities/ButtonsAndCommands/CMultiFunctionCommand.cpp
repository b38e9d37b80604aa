#include "ButtonsAndCommands/CMultiFunctionCommand.h"

#include "ButtonsAndCommands/ActionConversion.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"

PartAddressSet CMultiFunctionCommand::AddressSet(MultiFunctionCommandRecord& record)
{
    PartAddressSet set;
    set.Add(record.m_ReferenceHandle);
    return set;
}

int CMultiFunctionCommand::RegisterKindReferences(MultiFunctionCommandRecord& record)
{
    CActionList actions = ActionsOf(record);
    const int addresses = actions.RegisterAddresses(record);
    actions.RegisterScripts(record);
    return addresses;
}

int CMultiFunctionCommand::ReleaseKindReferences(MultiFunctionCommandRecord& record)
{
    CActionList actions = ActionsOf(record);
    const int addresses = actions.ReleaseAddresses(record);
    actions.ReleaseScripts(record);
    return addresses;
}

// The refresh of every use: the common address and the condition, then the actions' addresses.
int CMultiFunctionCommand::Recalculate(int first, int second)
{
    const int own = CCommandPart::Recalculate(first, second);
    return ActionsOf(m_record).RefreshAddresses(m_record) != 0 && own != 0;
}

// The refresh of every script use: the script actions' uses, in the command's name.
int CMultiFunctionCommand::Prepare(int, int)
{
    return ActionsOf(m_record).RefreshScripts(m_record);
}

// The new record's script actions take the numbers the script manager answers.
int CMultiFunctionCommand::MoveKindReferences(MultiFunctionCommandRecord& oldRecord,
                                              MultiFunctionCommandRecord& newRecord)
{
    CActionList next = ActionsOf(newRecord);
    ActionsOf(oldRecord).MoveUsesTo(next, oldRecord, newRecord);
    return 1;
}

void CMultiFunctionCommand::AdmitRecord(MultiFunctionCommandRecord& record)
{
    ActionsOf(record).AdmitFromRecord();
}

void CMultiFunctionCommand::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem,
                                               const ProblemNaming&)
{
    if (!ActionsOf(m_record).Check(NOTIFY_CHECK_OBJECT, check, m_record))
        problem = 1;
}

bool CMultiFunctionCommand::LabelOf(uint32_t& value, BOOL& isNumber)
{
    isNumber = ActionsOf(m_record).FirstActionLabel(value) ? FALSE : TRUE;
    return true;
}

void CMultiFunctionCommand::FillAddressInfo(ObjectTextRecord& info)
{
    ActionsOf(m_record).FillFirstActionTexts(info);
}

int CMultiFunctionCommand::ValidateCopy(MultiFunctionCommandRecord& next, const IncrementSettings& settings)
{
    const int own = CCommandPart::ValidateCopy(next, settings);
    if (own != 1)
        return own;
    return ActionsOf(next).ValidateAddresses(settings.m_AddressIncrement);
}

// Without actions the common address stays; the condition advances all the same.
void CMultiFunctionCommand::AdvanceCopy(MultiFunctionCommandRecord& record, const IncrementSettings& settings)
{
    CActionList actions = ActionsOf(record);
    if (actions.IsEmpty())
        return;
    CCommandPart::AdvanceCopy(record, settings);
    actions.AdvanceAddresses(settings);
}

int CMultiFunctionCommand::CollectReferences(AddressHandleMap* handles)
{
    if (handles == nullptr)
        return 0;
    const int own = RemapActionReferences(*handles);
    const int actions = ActionsOf(m_record).RemapAddresses(*handles);
    return own != 0 || actions != 0;
}

// The command replacing a command or key button takes it whole as its last action, and its
// settings; its own operation kind and place stay.
int CMultiFunctionCommand::ApplyRecordSettings(DataRecord* record)
{
    auto* old = dynamic_cast<PartsRecord*>(record);
    if (old == nullptr)
        return 0;
    if (PartsRecord* action = ActionConversion::FromCommand(*old))
        m_record.m_SubOperations.Add(action);
    ActionConversion::TakeOwnerSettings(m_record, *old);
    return 1;
}
