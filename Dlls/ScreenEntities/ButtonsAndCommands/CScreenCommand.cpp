#include "ButtonsAndCommands/CScreenCommand.h"

using namespace ScreenCommandFields;

PartAddressSet CScreenCommand::AddressSet(ScreenCommandRecord& record)
{
    PartAddressSet set;
    set.Add(NumberAddress(record));
    set.Add(record.m_AddressB1);
    set.Add(record.m_AddressB2);
    set.Add(CommonAddress(record));
    return set;
}

// A copy validates only the number's address and advances the number's and the extra addresses.
PartAddressSet CScreenCommand::CopiedAddressSet(ScreenCommandRecord& record, bool validating)
{
    PartAddressSet set;
    set.Add(NumberAddress(record));
    if (validating)
        return set;
    set.Add(record.m_AddressB1);
    set.Add(record.m_AddressB2);
    return set;
}

// The command's own reference is the first item of its record's list.
PopupLinkState CScreenCommand::LinkState(ScreenCommandRecord& record) const
{
    PopupLinkState state;
    state.screenKind = ScreenKind(record);
    state.place.screenNumber = ScreenNumber(record);
    state.place.left = static_cast<int16_t>(Left(record));
    state.place.top = static_cast<int16_t>(Top(record));
    state.numberFromAddress = static_cast<int32_t>(NumberFromAddress(record));
    state.owner = &record;
    state.ownerReference =
        m_record.m_Objects.GetItemCount() > 0 ? m_record.m_Objects.GetObjectReference(0) : 0;
    return state;
}

int CScreenCommand::RegisterReferences()
{
    const int answer = CCommandPart::RegisterReferences();
    m_link.Announce(LinkState(m_record));
    return answer;
}

int CScreenCommand::ReleaseReferences()
{
    const int answer = CCommandPart::ReleaseReferences();
    m_link.Withdraw(LinkState(m_record));
    return answer;
}

void CScreenCommand::OnRecordChanged(ScreenCommandRecord& old)
{
    m_link.Follow(LinkState(old), LinkState(m_record));
}

int CScreenCommand::DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount)
{
    const int answer = CCommandPart::DrawTracker(dc, options, handleCount);
    if (answer == 0)
        return 0;
    return m_link.DrawChildTrackers(dc, LinkState(m_record), options->m_ShowMarkers);
}

// No address of the screen command is put to the device manager: only a missing one is a problem.
// The device manager is asked about none of the addresses: only 0 is unusable.
void CScreenCommand::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem,
                                        const ProblemNaming& naming)
{
    if (NumberFromAddress(m_record) == 1)
        CheckAddress(NumberAddress(m_record), ADDRESS_USE_READ, 1, check, problem, naming, false);
    if (ExtraAddressesUsed(m_record) == 1)
    {
        CheckAddress(m_record.m_AddressB1, ADDRESS_USE_READ, 1, check, problem, naming, false);
        CheckAddress(m_record.m_AddressB2, ADDRESS_USE_READ, 1, check, problem, naming, false);
    }
}

// A command without a condition never runs (an address problem); a condition kind without a number
// is a condition problem as well.
// A command without a condition number can never run: an address problem, and a condition problem
// too when a condition kind is set; a set number's addresses are entered.
void CScreenCommand::CheckCondition(ObjectListsRecord& check, int32_t& problem)
{
    const uint32_t number = PartFields::ConditionNumber(m_record, 1);
    if (number == 0)
        CountProblem(check.AddressProblemCount(), check, problem, PartFields::Name(m_record));
    if (PartFields::TriggerKind(m_record, 1) != 0)
        CheckConditionUse(number, 1, check.ConditionProblemCount(), check, problem, PartFields::Name(m_record));
}

bool CScreenCommand::LabelOf(uint32_t& value, BOOL& isNumber)
{
    isNumber = FALSE;
    value = 0;
    if (NumberFromAddress(m_record) == 1)
        value = NumberAddress(m_record);
    else if (NamesScreenByNumber())
    {
        value = ScreenNumber(m_record);
        isNumber = TRUE;
    }
    else
        return false;
    return true;
}

void CScreenCommand::FillAddressInfo(ObjectTextRecord& info)
{
    if (NumberFromAddress(m_record) == 1)
        GetAddressText(&info.m_AddressText, NumberAddress(m_record));
    else if (NamesScreenByNumber())
        info.m_AddressText.Format("%d", static_cast<int>(ScreenNumber(m_record)));
}
