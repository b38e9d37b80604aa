/*
 * Works out which addresses an account record holds and reports changes in them to the device
 * manager. Take and Move both rely on Held, so they agree on what counts as one use. Nothing is
 * stored here: a caller must run Move while it still has the earlier record, before overwriting
 * it.
 */
#include "AccountAddressUses.h"

#include <algorithm>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "SlotTable.h"

namespace
{
constexpr uint32_t kSwitchedOn = 1;

struct AddressMember
{
    uint32_t AddressListSetting::*flag;
    uint32_t AddressListSetting::*handle;
};
// Pairs each switch with its handle; the flag and address numbers differ (flag 3 belongs to
// address 2). The row order is the order of Held's result.
const AddressMember kMembers[] = {{&AddressListSetting::m_ListFlag1, &AddressListSetting::m_ListAddress1},
                                  {&AddressListSetting::m_ListFlag3, &AddressListSetting::m_ListAddress2}};

void SendUse(UINT message, uint32_t handle)
{
    ReferenceUse use;
    use.m_UsageKind = REFERENCE_USE_SECURITY;
    use.m_SubKind = REFERENCE_USE_SECURITY;
    SendToSlot(SLOT_DEVICE_MANAGER, message, handle, reinterpret_cast<LPARAM>(&use));
}

bool Holds(const std::vector<uint32_t>& handles, uint32_t handle)
{
    return std::find(handles.begin(), handles.end(), handle) != handles.end();
}
} // namespace

namespace AccountAddressUses
{
std::vector<uint32_t> Held(const AddressListSetting& record)
{
    std::vector<uint32_t> handles;
    for (const AddressMember& member : kMembers)
    {
        const uint32_t handle = record.*member.handle;
        // With both switches on and both handles 7 the result is one 7; a handle whose switch is
        // off is left out.
        if (record.*member.flag == kSwitchedOn && handle != 0 && !Holds(handles, handle))
            handles.push_back(handle);
    }
    return handles;
}

void Take(const AddressListSetting& record)
{
    for (uint32_t handle : Held(record))
        SendUse(WM_DM_ADD_ADDRESS_USE, handle);
}

// From {5, 7} to {7, 9}, 5 is withdrawn, 9 is taken and 7 gets no message.
void Move(const AddressListSetting& earlier, const AddressListSetting& later)
{
    const std::vector<uint32_t> before = Held(earlier);
    const std::vector<uint32_t> after = Held(later);
    for (uint32_t handle : before)
        if (!Holds(after, handle))
            SendUse(WM_DM_REMOVE_ADDRESS_USE, handle);
    for (uint32_t handle : after)
        if (!Holds(before, handle))
            SendUse(WM_DM_ADD_ADDRESS_USE, handle);
}

// Ignores the switches, so an address that is switched off also follows its replacement. A handle
// the map does not know stays.
void Remap(AddressListSetting& record, const AddressHandleMap& handles)
{
    for (const AddressMember& member : kMembers)
    {
        uint32_t mapped = 0;
        uint32_t& handle = record.*member.handle;
        if (handle != 0 && handles.Lookup(handle, mapped))
            handle = mapped;
    }
}

bool AllSet(const AddressListSetting& record)
{
    for (const AddressMember& member : kMembers)
    {
        const uint32_t handle = record.*member.handle;
        if (record.*member.flag == kSwitchedOn && handle == 0)
            return false;
        // A set handle is checked even when its switch is off.
        if (handle != 0 && SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_IS_FOREIGN_ADDRESS, handle, 0) == 1)
            return false;
    }
    return true;
}
} // namespace AccountAddressUses
