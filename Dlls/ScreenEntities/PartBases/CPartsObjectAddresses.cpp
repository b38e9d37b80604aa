// The device addresses of a part and the address entries of its two trigger conditions: their texts,
// stepping for pasted copies, the references kept with the device manager, remapping of renumbered
// handles and the collection into a screen's address maps.
#include "PartBases/CPartsObject.h"

#include "MessageBox.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/StepStationRequest.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Records/Screens/AddressCollection.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "ScreenObjectSeries.h"
#include "SlotTable.h"

namespace
{
// Kind value by which trigger 2 says it has no trigger. Trigger 1 says the same with 0, so a test
// for "no trigger" has to know which trigger it looks at.
constexpr uint32_t kNoSecondTrigger = 65;
// Bit number of an address that names a whole word. CollectAddress compares the low byte of the
// bit number with it to tell word addresses from bit addresses.
constexpr uint8_t kWordBit = 255;

// Packs a pointer for a message. Callers here pass locals and read them right after the send, so
// the receiver has to be finished with the pointer when the send returns.
template <class T> LPARAM Param(T* pointer)
{
    return reinterpret_cast<LPARAM>(pointer);
}

// The messages and record halves of trigger 1 and trigger 2.
struct TriggerChannel
{
    UINT read;
    UINT store;
    UINT text;
    // Sent with TRIG_PREPARE_STORE before the store message once RemapConditionHandles has
    // replaced a handle.
    UINT afterRemap;
    // Trigger kind for which GetTriggerConditionText asks for no text: 0 for trigger 1, 65 for
    // trigger 2.
    uint32_t noTextKind;
    // Pointer to member, so one piece of code serves both triggers. In
    // condition.*Channel(trigger).entries the call and the dot bind first, and the result is then
    // applied to the condition.
    CArray<TextValuesEntry, const TextValuesEntry&> FigureTextRecord::*entries;
    CString FigureTextRecord::*conditionText;
};

// Index 0 is trigger 1, index 1 trigger 2. The first four initialisers share one type, so a
// swapped pair would still compile and send the wrong message; keep them in the order of the
// fields.
const TriggerChannel kChannels[2] = {
    {WM_TRIG_GET_CONDITION, WM_TRIG_STORE_CONDITION, WM_TRIG_GET_TEXT, WM_TRIG_PREPARE_CONDITION, 0,
     &FigureTextRecord::m_FirstTexts, &FigureTextRecord::m_FirstConditionText},
    {WM_TRIG_GET_CONDITION_2, WM_TRIG_STORE_CONDITION_2, WM_TRIG_GET_TEXT_2, WM_TRIG_PREPARE_CONDITION_2,
     kNoSecondTrigger, &FigureTextRecord::m_SecondTexts, &FigureTextRecord::m_SecondConditionText},
};

const TriggerChannel& Channel(int trigger)
{
    // Any number other than 2 is treated as trigger 1.
    return kChannels[trigger == 2 ? 1 : 0];
}

// The second trigger is the activation trigger, which the series without trigger conditions keep in
// the record and never set, list, register or remap.
bool TakesTrigger(int trigger)
{
    return trigger != 2 || ScreenObjectSeries().activationTriggers;
}

// Fills the condition from the trigger-condition library. Callers take an answer of 1 as success
// and must not use the entries after any other answer.
int ReadCondition(uint32_t number, int trigger, FigureTextRecord& condition)
{
    return static_cast<int>(SendToSlot(SLOT_TRIGGER_CONDITIONS, Channel(trigger).read, number, Param(&condition)));
}

// m_Values[0] holds the entry's kind. m_Values[1] is an address handle just for this kind, so test
// the entry before treating EntryHandle as one.
bool IsAddressEntry(const TextValuesEntry& entry)
{
    return entry.m_Values[0] == TRIGGER_ENTRY_ADDRESS;
}

// Returns a reference into the entry rather than a copy: StepStation and RemapHandle write the new
// handle through it, and the changed condition can then be stored as it is.
uint32_t& EntryHandle(TextValuesEntry& entry)
{
    return reinterpret_cast<uint32_t&>(entry.m_Values[1]);
}

// Trigger action prefixes and texts by kind; the first row is kind 0 of trigger 1 and 65 of trigger 2.
struct TriggerAction
{
    uint32_t kind;
    // The digit shown to the user, which is not the kind: kind 1 shows "4: " and kind 4 shows "0:
    // ".
    const char* prefix;
    int text;
};
// No row carries "3: ", because that prefix belongs to the missing trigger and is set in
// GetTriggerActionText before this table is searched.
const TriggerAction kActions[] = {
    {1, "4: ", TXT_UI_TRIGGER_ON_RISE},  {2, "5: ", TXT_UI_TRIGGER_ON_FALL},
    {3, "2: ", TXT_UI_TRIGGER_WHILE_CONDITION}, {4, "0: ", TXT_UI_TRIGGER_WHILE_ON},
    {5, "1: ", TXT_UI_TRIGGER_WHILE_OFF}, {6, "6: ", TXT_UI_TRIGGER_ON_CHANGE},
    {7, "7: ", TXT_UI_TRIGGER_PERIODIC},
};

// Builds the map key from device, station, bit and address number. The bit is narrowed to a byte,
// so a whole-word address keeps 255 there and differs from the key of any bit 0 to 15 in the same
// word.
PackedDeviceAddress KeyOf(const DeviceAddress& address)
{
    PackedDeviceAddress key;
    key.m_Device = address.m_DeviceNumber;
    key.m_Station = address.m_StationNumber;
    key.m_Bit = static_cast<uint8_t>(address.m_BitNumber);
    key.m_Address = address.m_AddressNumber;
    return key;
}

// Leaves the value of a key that is already in the map alone; a new key is entered with 0. The
// bucket is needed just for the call of GetAssocAt.
void EnterUnlessPresent(PackedAddressMap& map, const PackedDeviceAddress& key)
{
    UINT bucket = 0;
    if (map.GetAssocAt(key, bucket) == nullptr)
        map.Lookup(key) = 0;
}

} // namespace

// The text is emptied before the send, so handle 0 or a request nobody answers gives an empty text
// instead of the caller's old one. The caller's own pointer comes back, null included.
CString* CPartsObject::GetAddressText(CString* out, uint32_t handle)
{
    if (out == nullptr)
        return out;
    out->Empty();
    if (handle != 0)
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, Param(out));
    return out;
}

CString* CPartsObject::GetTagCommentText(CString* out, uint32_t handle)
{
    if (out == nullptr)
        return out;
    out->Empty();
    if (handle != 0)
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_COMMENT, handle, Param(out));
    return out;
}

// Composes prefix and interface text. For trigger 2, kind 65 gives "3: " with the text for no
// trigger and kind 2 gives "5: " with the falling-edge text; kind 0 matches nothing there and
// leaves the text empty.
CString* CPartsObject::GetTriggerActionText(CString* out, TriggerConditionSetting& triggers, int trigger)
{
    if (out == nullptr)
        return out;
    out->Empty();
    const uint32_t kind = PartFields::TriggerKind(triggers, trigger);
    const char* prefix = nullptr;
    int text = 0;
    if (kind == (trigger == 1 ? 0u : kNoSecondTrigger))
    {
        prefix = "3: ";
        text = trigger == 1 ? TXT_UI_TRIGGER_1_NONE : TXT_UI_TRIGGER_2_NONE;
    }
    for (const TriggerAction& action : kActions)
        if (action.kind == kind)
        {
            prefix = action.prefix;
            text = action.text;
        }
    // An unknown kind ends here with the empty text, before the string resources are asked for
    // text number 0.
    if (prefix == nullptr)
        return out;
    CString uiText;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, text, Param(&uiText));
    *out = CString(prefix) + uiText;
    return out;
}

CString* CPartsObject::GetTriggerConditionText(CString* out, TriggerConditionSetting& triggers, int trigger)
{
    if (out == nullptr || !TakesTrigger(trigger))
        return out;
    out->Empty();
    if (PartFields::TriggerKind(triggers, trigger) != Channel(trigger).noTextKind)
        SendToSlot(SLOT_TRIGGER_CONDITIONS, Channel(trigger).text, PartFields::ConditionNumber(triggers, trigger),
                   Param(out));
    return out;
}

// Asks whether the address can be advanced and changes nothing itself, as the handle comes by
// value. Handle 0 counts as success. An answer of 0 shows an error box, so a caller need not
// report the failure again.
int CPartsObject::IncrementAddress(uint32_t handle, int32_t addressIncrement)
{
    if (handle == 0)
        return 1;
    const LRESULT answer =
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_CAN_STEP_ADDRESS, static_cast<WPARAM>(addressIncrement), handle);
    if (answer != 0)
        return static_cast<int>(answer);
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, TXT_MSG_ADDRESS_NOT_STEPPED, Param(&text));
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
    return 0;
}

int CPartsObject::IncrementConditionAddress(uint32_t conditionNumber, int trigger, int32_t addressIncrement)
{
    if (!TakesTrigger(trigger))
        return 1;
    FigureTextRecord condition;
    const int answer = ReadCondition(conditionNumber, trigger, condition);
    auto& entries = condition.*Channel(trigger).entries;
    // Just the first entry is tested; further addresses of the condition have no say in whether
    // the copy may go ahead.
    if (answer == 1 && entries.GetSize() > 0 && IsAddressEntry(entries[0]))
        return IncrementAddress(EntryHandle(entries[0]), addressIncrement);
    return 1; // a condition without an address to advance never stops a copy
}

// Passes the handle by address so that the device manager can replace it. A null pointer answers
// 0, but an unset handle answers 1, since there is nothing to step and the copy should go on.
int CPartsObject::StepStation(uint32_t* handle, const IncrementSettings& settings)
{
    if (handle == nullptr)
        return 0;
    if (*handle == 0)
        return 1;
    StepStationRequest request;
    request.m_Reserved = settings.m_Enabled;
    request.m_AddressSteps = settings.m_AddressIncrement;
    request.m_StationSteps = settings.m_StationIncrement;
    return static_cast<int>(
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_STEP_STATION, reinterpret_cast<WPARAM>(&request), Param(handle)));
}

int CPartsObject::IncrementTrigger1Addresses(PartsRecord* record, IncrementSettings settings)
{
    return IncrementTriggerAddresses(record, 1, settings);
}

int CPartsObject::IncrementTrigger2Addresses(PartsRecord* record, IncrementSettings settings)
{
    return IncrementTriggerAddresses(record, 2, settings);
}

int CPartsObject::IncrementTriggerAddresses(PartsRecord* record, int trigger, const IncrementSettings& settings)
{
    if (record == nullptr)
        return 0;
    if (!TakesTrigger(trigger))
        return 1;
    const uint32_t kind = PartFields::TriggerKind(*record, trigger);
    const uint32_t number = PartFields::ConditionNumber(*record, trigger);
    // Kinds outside 1 to 6 answer 0 without a read, which covers no trigger (0 or 65) and the
    // periodic trigger (7).
    if (kind < 1 || kind > 6)
        return 0;
    // Kinds 3 (while condition) and 6 (on change) are stepped by the condition library from their
    // number alone. The remaining kinds 1, 2, 4 and 5 rest on a single address, which is stepped
    // below.
    if (kind == 3 || kind == 6)
        return static_cast<int>(SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_STEP_CONDITION, number, 0));
    FigureTextRecord condition;
    int answer = ReadCondition(number, trigger, condition);
    auto& entries = condition.*Channel(trigger).entries;
    if (answer != 1 || entries.GetSize() == 0)
        return answer;
    answer = StepStation(&EntryHandle(entries[0]), settings);
    if (answer != 1)
        return answer;
    // The text must follow the stepped handle, because the line after copies it as the text of the
    // whole condition. Fetched before the step, both would still show the old address.
    GetAddressText(&entries[0].m_Text, EntryHandle(entries[0]));
    condition.*Channel(trigger).conditionText = entries[0].m_Text;
    return static_cast<int>(SendToSlot(SLOT_TRIGGER_CONDITIONS, Channel(trigger).store,
                                       reinterpret_cast<WPARAM>(&PartFields::Triggers(*record)), Param(&condition)));
}

int CPartsObject::AddConditionAddressReferences(uint32_t conditionNumber, int trigger, const PartsRecord& record)
{
    if (!TakesTrigger(trigger))
        return 1;
    FigureTextRecord condition;
    const int answer = ReadCondition(conditionNumber, trigger, condition);
    if (answer != 1)
        return answer;
    auto& entries = condition.*Channel(trigger).entries;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i)
        if (IsAddressEntry(entries[i]))
            AddAddressReference(EntryHandle(entries[i]), record);
    // The answer is that of the read; what the single adds answered does not alter it.
    return answer;
}

int CPartsObject::ReleaseConditionAddressReferences(uint32_t conditionNumber, int trigger, const PartsRecord& record)
{
    if (!TakesTrigger(trigger))
        return 1;
    FigureTextRecord condition;
    // The entries are read while the condition still exists, since its number is the sole way to
    // its addresses. The condition itself is released afterwards, even when the read failed.
    if (ReadCondition(conditionNumber, trigger, condition) == 1)
    {
        auto& entries = condition.*Channel(trigger).entries;
        for (INT_PTR i = 0; i < entries.GetSize(); ++i)
            if (IsAddressEntry(entries[i]))
                ReleaseAddressReference(EntryHandle(entries[i]), record);
    }
    return static_cast<int>(SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_RELEASE_CONDITION, conditionNumber, 0));
}

// Answers 1 when the handle was found in the map and replaced, otherwise 0 with the handle
// untouched. Callers use the answer to decide whether a text or condition has to be refreshed.
int CPartsObject::RemapHandle(uint32_t* handle, const AddressHandleMap& handles)
{
    if (handle == nullptr || handles.IsEmpty())
        return 0;
    uint32_t mapped = 0;
    if (!handles.Lookup(*handle, mapped))
        return 0;
    *handle = mapped;
    return 1;
}

int CPartsObject::RemapConditionHandles(PartsRecord& record, int trigger, const AddressHandleMap& handles)
{
    if (PartFields::TriggerKind(record, trigger) == 0 || !TakesTrigger(trigger))
        return 0;
    FigureTextRecord condition;
    const int answer = ReadCondition(PartFields::ConditionNumber(record, trigger), trigger, condition);
    if (answer != 1)
        return answer;
    auto& entries = condition.*Channel(trigger).entries;
    bool replaced = false;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i)
        if (IsAddressEntry(entries[i]) && RemapHandle(&EntryHandle(entries[i]), handles) != 0)
        {
            GetAddressText(&entries[i].m_Text, EntryHandle(entries[i]));
            replaced = true;
        }
    // A condition without a renumbered handle is not stored again, and 0 tells the caller that
    // nothing changed.
    if (!replaced)
        return 0;
    SendToSlot(SLOT_TRIGGER_CONDITIONS, Channel(trigger).afterRemap, TRIG_PREPARE_STORE, Param(&condition));
    return static_cast<int>(SendToSlot(SLOT_TRIGGER_CONDITIONS, Channel(trigger).store,
                                       reinterpret_cast<WPARAM>(&PartFields::Triggers(record)), Param(&condition)));
}

int CPartsObject::CollectAddress(const uint32_t* handle, int mode, AddressCollection& collection, int wordCount)
{
    return CollectAddress(handle, mode, collection.m_WordMap, collection.m_ExactMap, wordCount);
}

bool CPartsObject::IsPanelDeviceAddress(uint32_t handle)
{
    DeviceAddress address;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, handle, Param(&address));
    return address.m_DeviceNumber >= 1 && address.m_DeviceNumber <= 111;
}

int CPartsObject::CollectAddress(const uint32_t* handle, int mode, ObjectListsRecord& check, int wordCount)
{
    return CollectAddress(handle, mode, check.WordAddresses(), check.ExactAddresses(), wordCount);
}

// Reads (mode 1) go into the word map and writes (mode 2) into the exact map; another mode enters
// nothing. A word address with wordCount 2 enters itself and the address after it, while a bit
// address is entered once whatever the count. A word address with count 0 enters nothing.
int CPartsObject::CollectAddress(const uint32_t* handle, int mode, PackedAddressMap& wordMap,
                                 PackedAddressMap& exactMap, int wordCount)
{
    DeviceAddress address;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, handle != nullptr ? *handle : 0, Param(&address));
    const bool bitAddress = static_cast<uint8_t>(address.m_BitNumber) != kWordBit;
    const int repeats = bitAddress ? 1 : wordCount;
    for (int i = 0; i < repeats; ++i)
    {
        const PackedDeviceAddress key = KeyOf(address);
        int32_t flag = 0;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_DEVICE_UNIT, address.m_DeviceNumber, Param(&flag));
        const uint8_t device = address.m_DeviceNumber;
        // Which devices count depends on the unit answered below: nonzero admits 128 to 239, zero
        // admits 1 to 111. Device 130 with unit 0 is therefore left out, as is device 5 with unit
        // 1.
        const bool inRange = device >= 128 && device <= 239;
        bool enter = false;
        if (flag != 0)
        {
            // A written bit on such a device with unit 1 goes into both maps. Written as a whole
            // word, or with unit 2, the same device reaches just the exact map through the code
            // below.
            if (inRange && flag == 1 && bitAddress)
            {
                if (mode == 2)
                {
                    // Unlike EnterUnlessPresent, this assignment also sets the value of an
                    // existing key back to 0.
                    exactMap.Lookup(key) = 0;
                    EnterUnlessPresent(wordMap, key);
                    wordMap.Lookup(key) = 0;
                }
                else if (mode == 1)
                    EnterUnlessPresent(wordMap, key);
            }
            enter = inRange;
        }
        else
            enter = device != 0 && device < 112;
        if (enter)
        {
            if (mode == 1)
                EnterUnlessPresent(wordMap, key);
            else if (mode == 2)
                EnterUnlessPresent(exactMap, key);
        }
        // Moves on to the following address for the next pass. After the last pass the result is
        // dropped, so the address beyond the range is not entered.
        DeviceAddress next(address);
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_NEXT_ADDRESS, 0, Param(&next));
        address = next;
    }
    return 1;
}

int CPartsObject::CollectConditionAddresses(uint32_t conditionNumber, int trigger, AddressCollection& collection)
{
    return CollectConditionAddresses(conditionNumber, trigger, collection.m_WordMap, collection.m_ExactMap);
}

int CPartsObject::CollectConditionAddresses(uint32_t conditionNumber, int trigger, ObjectListsRecord& check)
{
    return CollectConditionAddresses(conditionNumber, trigger, check.WordAddresses(), check.ExactAddresses());
}

int CPartsObject::CollectConditionAddresses(uint32_t conditionNumber, int trigger, PackedAddressMap& wordMap,
                                            PackedAddressMap& exactMap)
{
    FigureTextRecord condition;
    if (ReadCondition(conditionNumber, trigger, condition) != 1)
        return 0;
    auto& entries = condition.*Channel(trigger).entries;
    // Kept across entries on purpose of the rule below: units 0 then 2 give counts 1 and 1, units
    // 1 then 2 give 2 and 2. If the first unit is 2 the count is still 0, and a word address is
    // then not entered, though a bit address is.
    int count = 0;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i)
    {
        if (!IsAddressEntry(entries[i]))
            continue;
        // The device manager answers one 32-bit word, its device's unit; 0 counts one word, 1 two, and
        // any other keeps the count so far (it names no numeric data type).
        int32_t unit = 0;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_DEVICE_UNIT, EntryHandle(entries[i]), Param(&unit));
        if (unit == 0)
            count = 1;
        else if (unit == 1)
            count = 2;
        // Mode 1, because a trigger condition reads its addresses; they end up in the word map.
        CollectAddress(&EntryHandle(entries[i]), 1, wordMap, exactMap, count);
    }
    return 1;
}
