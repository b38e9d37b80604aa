// Stored device addresses and the device manager's handles: what every part record stores for an
// address it uses, and how a loaded one becomes a handle again.
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/Devices/DeviceAddress.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kUpperWordForm = 2; // the number stands in the upper 16 bits
constexpr int32_t kTwoWordForm = 3;   // bits 16 to 31 are bits 0 to 15 of the second word
constexpr int16_t kSecondWordBit = 16;

DeviceAddress AddressOf(uint32_t addressHandle)
{
    DeviceAddress address;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, addressHandle,
                   reinterpret_cast<LPARAM>(&address)) == 0)
        address = DeviceAddress();
    return address;
}

int32_t AddressFormOf(uint8_t deviceNumber)
{
    int32_t form = 0;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_DEVICE_ADDRESS_KIND, deviceNumber,
               reinterpret_cast<LPARAM>(&form));
    return form;
}
} // namespace

void CPartFileRecord::AddressToTagRef(uint32_t addressHandle, UsedTagEntry& reference)
{
    const DeviceAddress address = AddressOf(addressHandle);
    reference.m_DeviceNumber = address.m_DeviceNumber;
    reference.m_StationNumber = address.m_StationNumber;
    reference.m_BitNumber = static_cast<uint8_t>(address.m_BitNumber);
    reference.m_Reserved = 0;
    reference.m_AddressNumber = address.m_AddressNumber;
}

UsedTagEntry CPartFileRecord::TagRefFromAddress(uint32_t addressHandle)
{
    const DeviceAddress address = AddressOf(addressHandle);
    UsedTagEntry reference;
    reference.m_DeviceNumber = address.m_DeviceNumber;
    reference.m_StationNumber = address.m_StationNumber;
    int16_t bit = address.m_BitNumber;
    uint32_t number = address.m_AddressNumber;
    const int32_t form = AddressFormOf(address.m_DeviceNumber);
    if (form == kUpperWordForm)
        number <<= 16;
    if (form == kTwoWordForm && bit >= kSecondWordBit && bit < 2 * kSecondWordBit)
        bit -= kSecondWordBit;
    reference.m_BitNumber = static_cast<uint8_t>(bit);
    reference.m_AddressNumber = number;
    return reference;
}

uint32_t CPartFileRecord::RegisterTagRef(const UsedTagEntry& reference)
{
    DeviceAddress address;
    address.m_DeviceNumber = reference.m_DeviceNumber;
    address.m_StationNumber = reference.m_StationNumber;
    address.m_AddressNumber = reference.m_AddressNumber;
    address.m_BitNumber = reference.m_BitNumber;
    const int32_t form = AddressFormOf(reference.m_DeviceNumber);
    if (form == kUpperWordForm)
    {
        address.m_AddressNumber >>= 16;
        address.m_AddressKind = kUpperWordForm;
    }
    if (form == kTwoWordForm && reference.m_BitNumber != DeviceAddress::kWholeWord &&
        (reference.m_AddressNumber & 0xF) == 1)
        address.m_BitNumber = static_cast<int16_t>(address.m_BitNumber + kSecondWordBit);
    uint32_t handle = 0;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&address),
               reinterpret_cast<LPARAM>(&handle));
    return handle;
}
