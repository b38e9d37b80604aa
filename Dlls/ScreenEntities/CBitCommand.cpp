#include "CBitCommand.h"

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
void CBitCommand::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem, const ProblemNaming& naming)
{
    CheckAddress(TargetAddress(m_record), check, problem, naming, !naming.action);
    if (OperationKind(m_record) == 5)
        CheckAddress(SourceAddress(m_record), check, problem, naming, !naming.action);
}

bool CBitCommand::LabelOf(uint32_t& value, BOOL& isNumber)
{
    return AddressLabel(TargetAddress(m_record), value, isNumber);
}

void CBitCommand::FillAddressInfo(ObjectTextRecord& info)
{
    FillAddressTexts(info, TargetAddress(m_record));
}
