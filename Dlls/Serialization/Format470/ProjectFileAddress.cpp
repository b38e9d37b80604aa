#include "Format470/ProjectFileAddress.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kUpperHalfKind = 2;
constexpr int32_t kRocKind = 3;
constexpr int kHighBits = 16;
} // namespace

namespace ProjectFileAddress
{
TagRefSpec Store(uint32_t handle, Bits bits)
{
    DeviceAddress address;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, handle, reinterpret_cast<LPARAM>(&address));
    TagRefSpec stored;
    stored.device = address.m_DeviceNumber;
    stored.station = address.m_StationNumber;
    int bit = address.m_BitNumber;
    if (bits == Bits::Folded && address.m_AddressKind == kRocKind && bit >= kHighBits && bit < 2 * kHighBits)
        bit -= kHighBits;
    stored.bit = static_cast<uint8_t>(bit);
    stored.number = address.m_AddressNumber;
    if (address.m_AddressKind == kUpperHalfKind)
        stored.number <<= kHighBits;
    return stored;
}

DeviceAddress ToDeviceAddress(const TagRefSpec& stored, Bits bits)
{
    int32_t kind = -1;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_DEVICE_ADDRESS_KIND, stored.device, reinterpret_cast<LPARAM>(&kind));
    DeviceAddress address;
    address.m_DeviceNumber = stored.device;
    address.m_StationNumber = stored.station;
    address.m_BitNumber = stored.bit;
    address.m_AddressNumber = stored.number;
    if (kind == kUpperHalfKind)
    {
        address.m_AddressNumber >>= kHighBits;
        address.m_AddressKind = kUpperHalfKind;
    }
    if (bits == Bits::Folded && kind == kRocKind && (stored.number & 0xF) == 1)
        address.m_BitNumber = static_cast<int16_t>(address.m_BitNumber + kHighBits);
    return address;
}

bool Register(const TagRefSpec& stored, Bits bits, uint32_t& member)
{
    DeviceAddress address = ToDeviceAddress(stored, bits);
    uint32_t handle = member;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&address),
                   reinterpret_cast<LPARAM>(&handle)) == 0)
        return false;
    member = handle;
    return true;
}
TagRefSpec StoreSideFileAddress(uint32_t handle)
{
    return Store(handle, Bits::Folded);
}

uint32_t RegisterSideFileAddress(const TagRefSpec& stored)
{
    // A whole word has no bit to raise: only a bit address of a ROC tag's second half is unfolded.
    const Bits bits = stored.bit == 255 ? Bits::Kept : Bits::Folded;
    uint32_t handle = 0;
    return Register(stored, bits, handle) ? handle : 0;
}
} // namespace ProjectFileAddress
