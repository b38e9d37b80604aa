// The bookkeeping of the numbers a part refers to in other components. Every add and release carries
// the number in wParam and a copy of the part's ScreenObjectRecord part in lParam. A swap that cannot
// add the new number takes the old one back, so a number never ends up without its reference.
#include "PartBases/CPartsObject.h"
#include "PartBases/LoadedScreenBatch.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "SlotTable.h"

namespace
{
struct NumberedReference
{
    int slot;
    UINT add;
    UINT release;
    int32_t ScreenObjectRecord::*returned; // the word the manager writes the kept number into, or null
    // The manager writes the number to keep whatever it answers: its 0 need not be a refusal.
    bool returnsOnRefusal = false;
};

const NumberedReference kMessages = {SLOT_MESSAGE_MANAGER, WM_MSGM_ADD_OBJECT_REFERENCE,
                                     WM_MSGM_REMOVE_OBJECT_REFERENCE, &ScreenObjectRecord::m_ReturnedMessageNumber};
const NumberedReference kScripts = {SLOT_SCRIPT_MANAGER, WM_SCRIPT_REGISTER_OBJECT, WM_SCRIPT_UNREGISTER_OBJECT,
                                    &ScreenObjectRecord::m_ReturnedScriptNumber, true};
const NumberedReference kListNumbers = {SLOT_USER_MANAGER, WM_UM_ADD_LIST_USE, WM_UM_RELEASE_LIST_USE, nullptr};
const NumberedReference kAddresses = {SLOT_DEVICE_MANAGER, WM_DM_ADD_OBJECT_ADDRESS_USE,
                                      WM_DM_REMOVE_OBJECT_ADDRESS_USE, nullptr};

int SendUse(const NumberedReference& kind, UINT message, int32_t number, ScreenObjectRecord& copy)
{
    return static_cast<int>(
        SendToSlot(kind.slot, message, static_cast<WPARAM>(number), reinterpret_cast<LPARAM>(&copy)));
}

// A manager that does not write the kept number back leaves the number as it was sent.
int Add(const NumberedReference& kind, int32_t* number, ScreenObjectRecord& record)
{
    if (*number == 0)
        return 1;
    ScreenObjectRecord copy(record);
    if (kind.returned != nullptr)
        copy.*kind.returned = *number;
    const int answer = SendUse(kind, kind.add, *number, copy);
    if ((answer != 0 || kind.returnsOnRefusal) && kind.returned != nullptr)
    {
        record.*kind.returned = copy.*kind.returned;
        *number = copy.*kind.returned;
    }
    return answer;
}

int Release(const NumberedReference& kind, int32_t number, const ScreenObjectRecord& record)
{
    if (number == 0)
        return 1;
    ScreenObjectRecord copy(record);
    return SendUse(kind, kind.release, number, copy);
}

int Swap(const NumberedReference& kind, int32_t oldNumber, const ScreenObjectRecord& oldRecord, int32_t* newNumber,
         ScreenObjectRecord& newRecord)
{
    if (oldNumber == *newNumber)
        return 1;
    if (Release(kind, oldNumber, oldRecord) == 0)
        return 0;
    if (Add(kind, newNumber, newRecord) != 0)
        return 1;
    ScreenObjectRecord restored(oldRecord);
    Add(kind, &oldNumber, restored);
    return 0;
}
} // namespace

// The device manager writes nothing back, so the one copy sent is all an address use needs; a batch
// of a loaded screen keeps just the use and hands it over with the screen's others.
int CPartsObject::AddAddressReference(uint32_t handle, const PartsRecord& record)
{
    if (handle == 0)
        return 1;
    if (LoadedScreenBatch* batch = LoadedScreenBatch::Current())
    {
        batch->AddObjectAddressUse(handle, record);
        return 1;
    }
    ScreenObjectRecord copy(record);
    return SendUse(kAddresses, kAddresses.add, static_cast<int32_t>(handle), copy);
}

int CPartsObject::ReleaseAddressReference(uint32_t handle, const PartsRecord& record)
{
    return Release(kAddresses, static_cast<int32_t>(handle), record);
}

// An address swap tries both halves whatever the release answered.
int CPartsObject::SwapAddressReference(uint32_t oldHandle, const PartsRecord& oldRecord, uint32_t newHandle,
                                       const PartsRecord& newRecord)
{
    if (oldHandle == newHandle)
        return 1;
    const int released = ReleaseAddressReference(oldHandle, oldRecord);
    const int added = AddAddressReference(newHandle, newRecord);
    return released != 0 && added != 0;
}

int CPartsObject::AddMessageReference(int32_t* number, PartsRecord& record)
{
    return number != nullptr ? Add(kMessages, number, record) : 0;
}

int CPartsObject::ReleaseMessageReference(int32_t number, const PartsRecord& record)
{
    return Release(kMessages, number, record);
}

int CPartsObject::SwapMessageReference(int32_t oldNumber, const PartsRecord& oldRecord, int32_t* newNumber,
                                       PartsRecord& newRecord)
{
    return newNumber != nullptr ? Swap(kMessages, oldNumber, oldRecord, newNumber, newRecord) : 0;
}

void CPartsObject::MapImportedMessageNumber(int32_t* number)
{
    int32_t mapped = 0;
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_TRANSLATE_NUMBER, static_cast<WPARAM>(*number),
               reinterpret_cast<LPARAM>(&mapped));
    if (mapped != 0)
        *number = mapped;
}

int CPartsObject::AddScriptReference(PartsRecord& record)
{
    return Add(kScripts, &PartFields::ScriptNumber(record), record);
}

int CPartsObject::ReleaseScriptReference(const PartsRecord& record)
{
    return Release(kScripts, static_cast<int32_t>(record.m_ScriptNumber), record);
}

// Only a refused release refuses the change. The script manager answers 0 to a registration also
// when it keeps the use: an object of a screen loaded again takes over the use its number held under
// the earlier load's reference. The new record is the part's whatever the registration answered, so
// a screen loaded twice, or a command of a script the project lacks, keeps its name and script.
int CPartsObject::SwapScriptReference(const PartsRecord& oldRecord, PartsRecord& newRecord)
{
    const auto oldNumber = static_cast<int32_t>(oldRecord.m_ScriptNumber);
    int32_t* newNumber = &PartFields::ScriptNumber(newRecord);
    if (oldNumber == *newNumber)
        return 1;
    if (Release(kScripts, oldNumber, oldRecord) == 0)
        return 0;
    Add(kScripts, newNumber, newRecord);
    return 1;
}

int CPartsObject::AddListNumberReferences(PartsRecord& record)
{
    const int first = Add(kListNumbers, &PartFields::ListNumber1(record), record);
    const int second = Add(kListNumbers, &PartFields::ListNumber2(record), record);
    return first != 0 && second != 0;
}

int CPartsObject::ReleaseListNumberReferences(PartsRecord& record)
{
    const int first = Release(kListNumbers, PartFields::ListNumber1(record), record);
    const int second = Release(kListNumbers, PartFields::ListNumber2(record), record);
    return first != 0 && second != 0;
}

int CPartsObject::SwapListNumberReferences(PartsRecord& oldRecord, PartsRecord& newRecord)
{
    if (Swap(kListNumbers, PartFields::ListNumber1(oldRecord), oldRecord, &PartFields::ListNumber1(newRecord),
             newRecord) == 0)
        return 0;
    if (Swap(kListNumbers, PartFields::ListNumber2(oldRecord), oldRecord, &PartFields::ListNumber2(newRecord),
             newRecord) != 0)
        return 1;
    int32_t back = PartFields::ListNumber1(oldRecord);
    Swap(kListNumbers, PartFields::ListNumber1(newRecord), newRecord, &back, oldRecord);
    return 0;
}

int CPartsObject::AddStateMessages(PartsRecord& record, const PartStateTexts& texts)
{
    if (PartFields::TextSource(record) != 1 || !texts.IsPresent())
        return 1;
    const int on = AddMessageReference(texts.onMessage, record);
    const int off = AddMessageReference(texts.offMessage, record);
    return on != 0 && off != 0;
}

int CPartsObject::ReleaseStateMessages(PartsRecord& record, const PartStateTexts& texts)
{
    if (PartFields::TextSource(record) != 1 || !texts.IsPresent())
        return 1;
    const int on = ReleaseMessageReference(*texts.onMessage, record);
    const int off = ReleaseMessageReference(*texts.offMessage, record);
    return on != 0 && off != 0;
}

// Only the numbers of the message library are references: a record with its own texts holds none.
int CPartsObject::SwapStateMessages(PartsRecord& oldRecord, const PartStateTexts& oldTexts, PartsRecord& newRecord,
                                    const PartStateTexts& newTexts)
{
    if (!oldTexts.IsPresent() || !newTexts.IsPresent())
        return 1;
    int32_t oldOn = PartFields::TextSource(oldRecord) == 1 ? *oldTexts.onMessage : 0;
    int32_t oldOff = PartFields::TextSource(oldRecord) == 1 ? *oldTexts.offMessage : 0;
    const bool newFromLibrary = PartFields::TextSource(newRecord) == 1;
    int32_t newOn = newFromLibrary ? *newTexts.onMessage : 0;
    int32_t newOff = newFromLibrary ? *newTexts.offMessage : 0;
    if (SwapMessageReference(oldOn, oldRecord, &newOn, newRecord) == 0)
        return 0;
    if (SwapMessageReference(oldOff, oldRecord, &newOff, newRecord) == 0)
    {
        SwapMessageReference(newOn, newRecord, &oldOn, oldRecord);
        return 0;
    }
    if (newFromLibrary)
    {
        *newTexts.onMessage = newOn;
        *newTexts.offMessage = newOff;
    }
    return 1;
}

namespace
{
int SwapTrigger(PartsRecord& oldRecord, PartsRecord& newRecord, int trigger)
{
    const uint32_t oldNumber = PartFields::ConditionNumber(oldRecord, trigger);
    const uint32_t newNumber = PartFields::ConditionNumber(newRecord, trigger);
    if (oldNumber == newNumber)
        return 1;
    if (oldNumber != 0 && CPartsObject::ReleaseConditionAddressReferences(oldNumber, trigger, oldRecord) == 0)
        return 0;
    if (newNumber == 0 || CPartsObject::AddConditionAddressReferences(newNumber, trigger, newRecord) != 0)
        return 1;
    if (oldNumber != 0)
        CPartsObject::AddConditionAddressReferences(oldNumber, trigger, oldRecord);
    return 0;
}
} // namespace

int CPartsObject::SwapRecordReferences(PartsRecord& oldRecord, const PartStateTexts& oldTexts, PartsRecord& newRecord,
                                       const PartStateTexts& newTexts)
{
    if (SwapTrigger(oldRecord, newRecord, 1) == 0)
        return 0;
    if (SwapTrigger(oldRecord, newRecord, 2) == 0)
    {
        SwapTrigger(newRecord, oldRecord, 1);
        return 0;
    }
    if (SwapStateMessages(oldRecord, oldTexts, newRecord, newTexts) == 0)
    {
        SwapTrigger(newRecord, oldRecord, 2);
        SwapTrigger(newRecord, oldRecord, 1);
        return 0;
    }
    if (SwapListNumberReferences(oldRecord, newRecord) == 0)
    {
        SwapStateMessages(newRecord, newTexts, oldRecord, oldTexts);
        SwapTrigger(newRecord, oldRecord, 2);
        SwapTrigger(newRecord, oldRecord, 1);
        return 0;
    }
    return 1;
}
