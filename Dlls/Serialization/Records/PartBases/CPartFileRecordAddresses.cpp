// Stored device addresses and the device manager's handles: what every part record stores for an
// address it uses, and how a loaded one becomes a handle again.
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "DeviceAddressKind.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/PartBases/StoredAddressForm.h"
#include "SlotTable.h"

namespace
{

// A zero reply from the device manager resets the whole result, so nothing it may have half filled
// gets out. Callers receive a default address and no other sign of the failure.
DeviceAddress AddressOf(uint32_t addressHandle)
{
    DeviceAddress address;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, addressHandle,
                   reinterpret_cast<LPARAM>(&address)) == 0)
        address = DeviceAddress();
    return address;
}

} // namespace

// Copies the bit and the address number as the manager gives them. TagRefFromAddress instead
// converts both to the series' stored form, so the two results can differ for the same handle.
void CPartFileRecord::AddressToTagRef(uint32_t addressHandle, UsedTagEntry& reference)
{
    const DeviceAddress address = AddressOf(addressHandle);
    reference.m_DeviceNumber = address.m_DeviceNumber;
    reference.m_StationNumber = address.m_StationNumber;
    reference.m_BitNumber = static_cast<uint8_t>(address.m_BitNumber);
    reference.m_Reserved = 0;
    reference.m_AddressNumber = address.m_AddressNumber;
}

UsedTagEntry CPartFileRecord::TagRefFromAddress(uint32_t addressHandle, const SerializerSeries& series)
{
    const DeviceAddress address = AddressOf(addressHandle);
    UsedTagEntry reference;
    reference.m_DeviceNumber = address.m_DeviceNumber;
    reference.m_StationNumber = address.m_StationNumber;
    const int32_t form = DeviceAddressKind::Of(series, address.m_DeviceNumber, 0);
    // The bit is derived from the manager's own address number, before the shift below changes the
    // stored one.
    reference.m_BitNumber = static_cast<uint8_t>(
        StoredAddressForm::StoredBit(form, address.m_BitNumber, address.m_AddressNumber));
    reference.m_AddressNumber = address.m_AddressNumber;
    // The number moves to the upper 16 bits: 5 is stored as 0x50000. RegisterTagRef shifts it back
    // under the same test.
    if (StoredAddressForm::InUpperWord(form, series))
        reference.m_AddressNumber <<= 16;
    return reference;
}

int32_t CPartFileRecord::AddressKindOfDevice(uint8_t deviceNumber)
{
    return DeviceAddressKind::Of(deviceNumber, 0);
}

uint32_t CPartFileRecord::RegisterTagRef(const UsedTagEntry& reference, const SerializerSeries& series)
{
    // One kind, looked up for the series, decides both the bit and the upper-word question; the
    // longer overload lets a caller give them separately.
    const int32_t kind = DeviceAddressKind::Of(series, reference.m_DeviceNumber, 0);
    return RegisterTagRef(reference, kind, kind, series);
}

uint32_t CPartFileRecord::RegisterTagRef(const UsedTagEntry& reference, int32_t secondWordKind,
                                         int32_t upperWordKind, const SerializerSeries& series)
{
    DeviceAddress address;
    address.m_DeviceNumber = reference.m_DeviceNumber;
    address.m_StationNumber = reference.m_StationNumber;
    address.m_AddressNumber = reference.m_AddressNumber;
    // ReadBit takes the number as stored, so this must run before the shift below.
    address.m_BitNumber = static_cast<int16_t>(
        StoredAddressForm::ReadBit(secondWordKind, reference.m_BitNumber, reference.m_AddressNumber));
    if (StoredAddressForm::InUpperWord(upperWordKind, series))
    {
        // 0x50000 becomes 5 again, and the kind marks the address as an upper word, which the
        // number alone no longer shows.
        address.m_AddressNumber >>= 16;
        address.m_AddressKind = StoredAddressForm::kUpperWordKind;
    }
    // Starts at 0 so that a registration that writes nothing returns 0, which ConditionToEditor
    // treats as no address.
    uint32_t handle = 0;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&address),
               reinterpret_cast<LPARAM>(&handle));
    return handle;
}
