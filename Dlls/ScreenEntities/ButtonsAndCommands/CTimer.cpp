#include "ButtonsAndCommands/CTimer.h"

#include <algorithm>

#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "MessageBox.h"

using namespace TimerFields;

PartAddressSet CTimer::AddressSet(TimerRecord& record)
{
    PartAddressSet set;
    set.Add(ValueAddress(record));
    set.Add(CommonAddress(record));
    return set;
}

// The value address is tested but not entered into the check record's maps.
void CTimer::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem, const ProblemNaming& naming)
{
    if (ValueFromAddress(m_record) == 1 && IsUnusableAddress(ValueAddress(m_record)))
        CountProblem(check.AddressProblemCount(), check, problem, naming.name);
}

// A timer without a usable condition cannot start: an address problem whatever the condition kind,
// and a condition problem as well when a kind is set.
void CTimer::CheckCondition(ObjectListsRecord& check, int32_t& problem)
{
    if (IsUnusableCondition(PartFields::ConditionNumber(m_record, 1)))
        CountProblem(check.AddressProblemCount(), check, problem, PartFields::Name(m_record));
    CCommandPart::CheckCondition(check, problem);
}

bool CTimer::LabelOf(uint32_t& value, BOOL& isNumber)
{
    const bool fromAddress = ValueFromAddress(m_record) == 1;
    value = fromAddress ? ValueAddress(m_record) : TimerValue(m_record);
    isNumber = fromAddress ? FALSE : TRUE;
    return true;
}

void CTimer::FillAddressInfo(ObjectTextRecord& info)
{
    if (ValueFromAddress(m_record) == 1)
        FillAddressTexts(info, ValueAddress(m_record));
    else
        info.m_AddressText.Format("%u", static_cast<unsigned>(TimerValue(m_record)));
}

int CTimer::ValidateCopy(TimerRecord& next, const IncrementSettings& settings)
{
    const int addresses = CCommandPart::ValidateCopy(next, settings);
    if (addresses != 1)
        return addresses;
    const int32_t number = TimerNumber(next) + settings.m_AddressIncrement;
    if (number >= 0 && number <= kLastTimer)
        return 1;
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, TXT_MSG_TIMER_NUMBER_OUT_OF_RANGE,
               reinterpret_cast<LPARAM>(&text));
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
    return 0;
}

void CTimer::AdvanceCopy(TimerRecord& record, const IncrementSettings& settings)
{
    CCommandPart::AdvanceCopy(record, settings);
    const int32_t number = TimerNumber(record) + settings.m_AddressIncrement;
    TimerNumber(record) = static_cast<int16_t>(std::clamp(number, 0, kLastTimer));
}
