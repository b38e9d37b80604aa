#include "Format470/ProjectFileAddress.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "DeviceAddressKind.h"
#include "Records/PartBases/StoredAddressForm.h"
#include "SlotTable.h"

namespace ProjectFileAddress
{
TagRefSpec Store(uint32_t handle, Bits bits, const SerializerSeries& series)
{
    DeviceAddress address;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, handle, reinterpret_cast<LPARAM>(&address));
    TagRefSpec stored;
    stored.device = address.m_DeviceNumber;
    stored.station = address.m_StationNumber;
    int bit = address.m_BitNumber;
    if (bits == Bits::Folded)
        bit = StoredAddressForm::StoredBit(address.m_AddressKind, bit, address.m_AddressNumber);
    stored.bit = static_cast<uint8_t>(bit);
    stored.number = address.m_AddressNumber;
    if (StoredAddressForm::InUpperWord(address.m_AddressKind, series))
        stored.number <<= StoredAddressForm::kSecondWordBit;
    return stored;
}

DeviceAddress ToDeviceAddress(const TagRefSpec& stored, Bits bits, const SerializerSeries& series)
{
    const int32_t kind = DeviceAddressKind::Of(series, stored.device, -1);
    DeviceAddress address;
    address.m_DeviceNumber = stored.device;
    address.m_StationNumber = stored.station;
    address.m_BitNumber = stored.bit;
    address.m_AddressNumber = stored.number;
    if (StoredAddressForm::InUpperWord(kind, series))
    {
        address.m_AddressNumber >>= StoredAddressForm::kSecondWordBit;
        address.m_AddressKind = StoredAddressForm::kUpperWordKind;
    }
    if (bits == Bits::Folded)
        address.m_BitNumber =
            static_cast<int16_t>(StoredAddressForm::ReadBit(kind, stored.bit, stored.number));
    return address;
}

bool Register(const TagRefSpec& stored, Bits bits, uint32_t& member, const SerializerSeries& series)
{
    DeviceAddress address = ToDeviceAddress(stored, bits, series);
    uint32_t handle = member;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&address),
                   reinterpret_cast<LPARAM>(&handle)) == 0)
        return false;
    member = handle;
    return true;
}

TagRefSpec StoreSideFileAddress(uint32_t handle, const SerializerSeries& series)
{
    return Store(handle, Bits::Folded, series);
}

uint32_t RegisterSideFileAddress(const TagRefSpec& stored, const SerializerSeries& series)
{
    uint32_t handle = 0;
    return Register(stored, Bits::Folded, handle, series) ? handle : 0;
}
} // namespace ProjectFileAddress
