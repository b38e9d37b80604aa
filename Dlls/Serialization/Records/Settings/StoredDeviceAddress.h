// The device addresses the settings blocks store: a device-manager handle turned into the stored
// form and back. An unknown handle stores the cleared address; a failed registration gives handle 0.
#pragma once
#include <cstdint>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/PartBases/PartRecordBlocks.h"
#include "SlotTable.h"

namespace StoredDeviceAddress
{
// The fourth byte of the stored form is left as it stands.
inline void CopyInto(const DeviceAddress& address, UsedTagEntry& reference)
{
    reference.m_DeviceNumber = address.m_DeviceNumber;
    reference.m_StationNumber = address.m_StationNumber;
    reference.m_BitNumber = static_cast<uint8_t>(address.m_BitNumber);
    reference.m_AddressNumber = address.m_AddressNumber;
}

inline void StoreHandle(uint32_t handle, UsedTagEntry& reference)
{
    DeviceAddress address;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, handle, reinterpret_cast<LPARAM>(&address)) == 0)
        address = DeviceAddress();
    CopyInto(address, reference);
}

// message: WM_DM_REGISTER_ADDRESS for a main address, WM_DM_SUBHOST_REGISTER_ADDRESS for a sub-host's.
inline uint32_t Register(const UsedTagEntry& reference, UINT message = WM_DM_REGISTER_ADDRESS)
{
    DeviceAddress address;
    address.m_DeviceNumber = reference.m_DeviceNumber;
    address.m_StationNumber = reference.m_StationNumber;
    address.m_BitNumber = reference.m_BitNumber;
    address.m_AddressNumber = reference.m_AddressNumber;
    uint32_t handle = 0;
    if (SendToSlot(SLOT_DEVICE_MANAGER, message, reinterpret_cast<WPARAM>(&address),
                   reinterpret_cast<LPARAM>(&handle)) == 0)
        return 0;
    return handle;
}
} // namespace StoredDeviceAddress
