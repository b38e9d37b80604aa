#include "ButtonsAndCommands/CBitButton.h"

using namespace BitButtonFields;

PartAddressSet CBitButton::AddressSet(BitButtonRecord& record)
{
    PartAddressSet set;
    set.Add(TargetAddress(record));
    set.Add(CommonAddress(record));
    set.Add(SourceAddress(record));
    return set;
}

// The target is always checked; the source only where the operation reads it, the common address
// only where the panel reads it.
void CBitButton::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    check.ButtonCount() += 1;
    CheckBitOperationAddresses(TargetAddress(m_record), SourceAddress(m_record), OperationKind(m_record),
                               SourceWordCount(m_record), check, problem, PartFields::Name(m_record));
    CheckCommonAddress(CommonAddressMode(m_record), CommonAddress(m_record), check, problem);
}

// The property page the sheet opens with, by the item the user asked for.
int CBitButton::SelectStartPage(int item)
{
    const bool extended = ExtendedSettings(m_record) == 1;
    switch (item)
    {
    case 1: StartPage(m_record) = 1; break;
    case 2: StartPage(m_record) = 2; break;
    case 8: StartPage(m_record) = extended ? 3 : 0; break;
    case 9: StartPage(m_record) = extended ? 4 : 0; break;
    case 10: StartPage(m_record) = 5; break;
    default: StartPage(m_record) = 0; break;
    }
    return 1;
}

// A new part replacing one of its kind takes the user's settings of the old one; what makes the new
// part what it is stays: its addresses, its operation and its place.
int CBitButton::ApplyRecordSettings(DataRecord* record)
{
    const auto* old = dynamic_cast<BitButtonRecord*>(record);
    if (old == nullptr)
        return 0;
    BitButtonRecord kept(m_record);
    BitButtonRecord next(*old);
    TargetAddress(next) = TargetAddress(kept);
    SourceAddress(next) = SourceAddress(kept);
    SourceWordCount(next) = SourceWordCount(kept);
    OperationKind(next) = OperationKind(kept);
    next.FigureRecord::CopyFrom(kept);
    const int answer = ApplyDesignChange(kept, next);
    if (answer == 0)
        return 0;
    m_record = next;
    ApplyMinimumSize(m_record, 40);
    return answer;
}
