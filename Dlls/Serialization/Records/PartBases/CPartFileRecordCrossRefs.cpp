// The addresses a part hands the project check: each word of a use into the collector's address maps,
// the conditions' addresses, and the count of parts that name no address.
#include "CCrossRefRegistry.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/InputsAndDisplays/PartExpression.h"
#include "Records/Devices/DeviceAddress.h"
#include "SlotTable.h"

// The words a condition address covers, by its device's unit flag: one word, or two for a device
// that counts in double words. An unanswered flag keeps the count of the item before.
int CPartFileRecord::WordsOfDeviceFlag(uint32_t addressHandle, int previous)
{
    // The flag starts at -1, a value neither test below accepts, so a request that is answered
    // without filling it in also falls through to the previous count.
    int32_t flag = -1;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_DEVICE_UNIT, addressHandle,
                   reinterpret_cast<LPARAM>(&flag)) == 0)
        return previous;
    if (flag == 0)
        return 1;
    // Flag 1 is the double-word case. With an earlier count of 1, a flag of 1 gives 2, while a
    // flag of 5 would leave the 1 in force.
    if (flag == 1)
        return 2;
    return previous;
}

// Enters count consecutive words, starting at the reference's own address, into one of the
// collector's two address maps. A count of 0 enters nothing, and the result is TRUE in either
// case.
BOOL CPartFileRecord::CollectTagRefRange(const UsedTagEntry& reference, int flag, CCrossRefRegistry& collector,
                                         int count)
{
    // Flag 1 selects the first map; every other value selects the second.
    PackedAddressMap& map =
        flag == 1 ? collector.m_ScreenSummary.m_FirstAddresses : collector.m_ScreenSummary.m_SecondAddresses;
    // A working copy is stepped through the range, so the caller's reference keeps its start
    // address.
    DeviceAddress address;
    address.m_DeviceNumber = reference.m_DeviceNumber;
    address.m_StationNumber = reference.m_StationNumber;
    address.m_BitNumber = reference.m_BitNumber;
    address.m_AddressNumber = reference.m_AddressNumber;
    for (int word = 0; word < count; ++word)
    {
        // The key is rebuilt for every word because the device manager may change more than the
        // address number when it steps on. The bit number is narrowed to eight bits here.
        PackedDeviceAddress key;
        key.m_Device = address.m_DeviceNumber;
        key.m_Station = address.m_StationNumber;
        key.m_Bit = static_cast<uint8_t>(address.m_BitNumber);
        key.m_Address = address.m_AddressNumber;
        uint32_t value = 0;
        // An address that is already in the map keeps its value; a new one starts at 0. Without
        // the lookup, a second use of the same address would reset the stored value.
        if (!map.CMap::Lookup(key, value))
            map.SetAt(key, 0);
        // The device manager moves the address on in place, so the step to the next word follows
        // its rules instead of a plain +1. With a count of 2 the first pass enters the start
        // address and the second the one after it.
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_NEXT_ADDRESS, 0, reinterpret_cast<LPARAM>(&address));
    }
    return TRUE;
}

// The counter is raised through the returned reference, and the name is stored just when the count
// becomes 1, so later parts add to the count but the first part's name stays.
void CPartFileRecord::CountMissingAddress(CCrossRefRegistry& collector) const
{
    if (++collector.m_ScreenSummary.AddressProblemCount() == 1)
        collector.m_ScreenSummary.FirstProblemName() = m_ObjectName;
}

// Device number 0 stands for a use without an address. Such a use raises the problem count by one
// whatever its word count, and no key is made from it.
void CPartFileRecord::CollectAddressRange(const UsedTagEntry& reference, int flag, CCrossRefRegistry& collector,
                                          int count) const
{
    if (reference.m_DeviceNumber == 0)
        CountMissingAddress(collector);
    else
        CollectTagRefRange(reference, flag, collector, count);
}

// Reports a use once, at its start address and under this part's object name. The word count plays
// no role here, unlike in the address maps.
void CPartFileRecord::ForwardAddress(CCrossRefRegistry& registry, const UsedTagEntry& address) const
{
    TagUseRef use;
    use.m_DeviceNumber = address.m_DeviceNumber;
    use.m_StationNumber = address.m_StationNumber;
    use.m_BitNumber = address.m_BitNumber;
    use.m_AddressNumber = address.m_AddressNumber;
    use.m_PartName = m_ObjectName;
    registry.ForwardTagReference(use);
}

// The condition's parts and its trigger must be of the same kind: the trigger decides which
// messages are sent and which fields of the text record are used.
void CPartFileRecord::AddDisplayConditionCrossRefs(CCrossRefRegistry& collector)
{
    AddConditionCrossRefs(DisplayParts(), DisplayTrigger(), collector);
}

void CPartFileRecord::AddOperationConditionCrossRefs(CCrossRefRegistry& collector)
{
    AddConditionCrossRefs(OperationParts(), OperationTrigger(), collector);
}

// Only an expression names its addresses in its text; it is checked afresh so that each address item
// carries the tag table's current handle.
void CPartFileRecord::AddConditionCrossRefs(const ConditionParts& condition, const ConditionTrigger& trigger,
                                            CCrossRefRegistry& collector)
{
    // An empty expression has no text to check, so nothing is sent and no address is entered.
    if (condition.expression.IsEmpty())
        return;
    // The text and the trigger's marker are put into a fresh record, which the check then receives
    // together with an empty setting. The part's own stored condition is not touched.
    FigureTextRecord record;
    trigger.Text(record) = condition.expression;
    trigger.Kind(record) = static_cast<uint32_t>(trigger.marker);
    TriggerConditionSetting setting;
    // An answer below 1 means the expression did not pass, and the condition then adds no address
    // at all.
    if (SendToSlot(SLOT_TRIGGER_CONDITIONS, trigger.check, reinterpret_cast<WPARAM>(&setting),
                   reinterpret_cast<LPARAM>(&record)) < 1)
        return;
    RefreshConditionTagNames(record, trigger);
    // The count lives outside the loop because an item whose unit flag is unanswered takes over
    // the count of the address item before it. After a double-word address, such an item is
    // entered with two words.
    int words = 0;
    const auto& items = trigger.Items(record);
    for (int i = 0; i < items.GetSize(); ++i)
    {
        // The list also holds items of other kinds, whose second value is not read as an address
        // handle.
        if (items[i].m_Values[0] != TRIGGER_ENTRY_ADDRESS)
            continue;
        const uint32_t handle = static_cast<uint32_t>(items[i].m_Values[1]);
        words = WordsOfDeviceFlag(handle, words);
        UsedTagEntry reference;
        AddressToTagRef(handle, reference);
        CollectTagRefRange(reference, 1, collector, words);
    }
}

// Each address of the expression goes two ways: as a word range into the first address map, and as
// a single use with the part's name to the registry. The same word count applies to every address
// of the expression.
void CPartFileRecord::AddExpressionCrossRefs(const PartExpression& expression, CCrossRefRegistry& collector) const
{
    std::vector<UsedTagEntry> addresses;
    expression.References(addresses, Series());
    for (const UsedTagEntry& address : addresses)
    {
        CollectTagRefRange(address, 1, collector, expression.AddressWords());
        ForwardAddress(collector, address);
    }
}

// Gathers the addresses before adding any, so when the expression cannot give its references the
// set is left as it was and the caller gets FALSE.
BOOL CPartFileRecord::CollectExpressionTags(const PartExpression& expression, CUsedTagSet& usedTags) const
{
    std::vector<UsedTagEntry> addresses;
    if (!expression.References(addresses, Series()))
        return FALSE;
    for (const UsedTagEntry& address : addresses)
        AddUsedTagRef(address, usedTags, 1, expression.AddressWords());
    return TRUE;
}
