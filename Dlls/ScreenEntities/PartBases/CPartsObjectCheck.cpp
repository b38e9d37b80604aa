// The steps every part's object check shares: what makes a device address or a condition number
// unusable, how a problem is counted, and the entry of the sound ones into the check record's maps.
#include "PartBases/CPartsObject.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"

// Zero is rejected without a message because the || stops there. For other values any nonzero
// answer from the device manager rejects the address.
bool CPartsObject::IsUnusableAddress(uint32_t value)
{
    return value == 0 || SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_IS_FOREIGN_ADDRESS, value, 0) != 0;
}

// The counter is raised before it is compared, so the name is stored when that counter goes from 0
// to 1, and later problems under the same counter leave the name alone.
void CPartsObject::CountCheckProblem(uint32_t& counter, ObjectListsRecord& check, int32_t& problem,
                                     const CString& name)
{
    counter += 1;
    problem = 1;
    if (counter == 1)
        check.FirstProblemName() = name;
}

// With askDevices false, any nonzero handle is accepted without a request. The result tells the
// caller whether the address was entered, so follow-up entries can depend on it.
bool CPartsObject::CheckAddressUse(uint32_t handle, int use, int wordCount, ObjectListsRecord& check,
                                   int32_t& problem, const CString& name, bool askDevices)
{
    const bool unusable = askDevices ? IsUnusableAddress(handle) : handle == 0;
    if (unusable)
    {
        CountCheckProblem(check.AddressProblemCount(), check, problem, name);
        return false;
    }
    CollectAddress(&handle, use, check, wordCount);
    return true;
}

void CPartsObject::CheckConditionUse(uint32_t number, int trigger, uint32_t& counter,
                                     ObjectListsRecord& check, int32_t& problem, const CString& name)
{
    if (IsUnusableCondition(number))
        CountCheckProblem(counter, check, problem, name);
    else
        CollectConditionAddresses(number, trigger, check);
}

void CPartsObject::CheckBitOperationAddresses(uint32_t target, uint32_t source, int32_t operationKind,
                                              int sourceWords, ObjectListsRecord& check, int32_t& problem,
                                              const CString& name, bool askDevices)
{
    // The target is entered as written first. For kind 4 a sound panel device address is entered a
    // second time, as read, with one word.
    if (CheckAddressUse(target, ADDRESS_USE_WRITTEN, 1, check, problem, name, askDevices) &&
        operationKind == 4 && IsPanelDeviceAddress(target))
        CollectAddress(&target, ADDRESS_USE_READ, check, 1);
    if (operationKind != 5)
        return;
    const bool unusable = askDevices ? IsUnusableAddress(source) : source == 0;
    if (unusable)
        CountCheckProblem(check.AddressProblemCount(), check, problem, name);
    else if (IsPanelDeviceAddress(source))
        CollectAddress(&source, ADDRESS_USE_READ, check, sourceWords);
}

// The repeat factors count only for an extended operation. With a two-word type, kind 0 and
// kind0Repeats 3 the result is 6; without extended it stays 2.
int CPartsObject::WordOperationWordCount(int32_t dataType, int32_t operationKind, bool extended,
                                         int32_t kind0Repeats, int32_t kind5Repeats)
{
    const int words = GetDataTypeWordCount(dataType);
    if (extended && operationKind == 0)
        return words * kind0Repeats;
    if (extended && operationKind == 5)
        return words * kind5Repeats;
    return words;
}
