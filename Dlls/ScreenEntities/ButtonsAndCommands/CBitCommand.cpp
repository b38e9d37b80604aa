#include "ButtonsAndCommands/CBitCommand.h"

using namespace BitCommandFields;

PartAddressSet CBitCommand::AddressSet(BitCommandRecord& record)
{
    PartAddressSet set;
    set.Add(TargetAddress(record));
    set.Add(CommonAddress(record));
    set.Add(SourceAddress(record));
    return set;
}

// An action's target is a problem only when it is 0: the device manager is asked for the command's own.
// An action's check asks the device manager nothing but the device of its addresses: only 0 is unusable.
void CBitCommand::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem, const ProblemNaming& naming)
{
    CheckBitOperationAddresses(TargetAddress(m_record), SourceAddress(m_record), OperationKind(m_record),
                               SourceWordCount(m_record), check, problem, naming.name, !naming.action);
}

bool CBitCommand::LabelOf(uint32_t& value, BOOL& isNumber)
{
    return AddressLabel(TargetAddress(m_record), value, isNumber);
}

void CBitCommand::FillAddressInfo(ObjectTextRecord& info)
{
    FillAddressTexts(info, TargetAddress(m_record));
}
