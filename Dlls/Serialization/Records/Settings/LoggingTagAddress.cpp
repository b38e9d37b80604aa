#include "Records/Settings/LoggingTagAddress.h"

#include <algorithm>
#include <cstring>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "DeviceAddressKind.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/PartBases/StoredAddressForm.h"
#include "SlotTable.h"

namespace
{
// Controller tags keep their number in the upper half of the stored word; ROC tags store bits 16-31
// as 0-15 where the number's lowest nibble is 1 (StoredAddressForm.h).
constexpr int32_t kUpperHalfKind = 2;
constexpr int kHighBitsOffset = 16;

LoggingTagAddress::RefusedAddresses* s_innermost = nullptr;
int s_numbersAsStored = 0;

int32_t AskDevice(UINT message, uint8_t device)
{
    int32_t answer = -1;
    if (SendToSlot(SLOT_DEVICE_MANAGER, message, device, reinterpret_cast<LPARAM>(&answer)) == 0)
        return -1;
    return answer;
}

int32_t AddressKindOf(uint8_t device)
{
    int32_t kind = -1;
    return DeviceAddressKind::Ask(device, kind) ? kind : -1;
}
} // namespace

namespace LoggingTagAddress
{
UsedTagEntry GetTagAddress(uint32_t tag)
{
    UsedTagEntry stored;
    DeviceAddress address;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, tag, reinterpret_cast<LPARAM>(&address)) == 0)
        return stored;
    stored.m_DeviceNumber = address.m_DeviceNumber;
    stored.m_StationNumber = address.m_StationNumber;
    int bit = address.m_BitNumber;
    stored.m_AddressNumber = address.m_AddressNumber;
    if (address.m_AddressKind == kUpperHalfKind && !NumbersAsStored::Active())
        stored.m_AddressNumber <<= kHighBitsOffset;
    stored.m_BitNumber = static_cast<uint8_t>(
        StoredAddressForm::StoredBit(address.m_AddressKind, bit, address.m_AddressNumber));
    return stored;
}

uint32_t GetTagIdOfAddress(const UsedTagEntry& stored)
{
    // Device 0 is the empty address: no tag to register.
    if (stored.m_DeviceNumber == 0)
        return 0;
    DeviceAddress address;
    address.m_DeviceNumber = stored.m_DeviceNumber;
    address.m_StationNumber = stored.m_StationNumber;
    address.m_BitNumber = stored.m_BitNumber;
    address.m_AddressNumber = stored.m_AddressNumber;
    if (AskDevice(WM_DM_GET_DEVICE_KIND, stored.m_DeviceNumber) == kUpperHalfKind)
    {
        if (!NumbersAsStored::Active())
            address.m_AddressNumber >>= kHighBitsOffset;
        address.m_AddressKind = kUpperHalfKind;
    }
    address.m_BitNumber = static_cast<int16_t>(
        StoredAddressForm::ReadBit(AddressKindOf(stored.m_DeviceNumber),
                                   stored.m_BitNumber, address.m_AddressNumber));
    uint32_t handle = 0;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&address),
                   reinterpret_cast<LPARAM>(&handle)) == 0)
    {
        RefusedAddresses::Note(stored);
        return 0;
    }
    return handle;
}

NumbersAsStored::NumbersAsStored()
{
    ++s_numbersAsStored;
}

NumbersAsStored::~NumbersAsStored()
{
    --s_numbersAsStored;
}

bool NumbersAsStored::Active()
{
    return s_numbersAsStored > 0;
}

RefusedAddresses::RefusedAddresses() : m_outer(s_innermost)
{
    s_innermost = this;
}

RefusedAddresses::~RefusedAddresses()
{
    s_innermost = m_outer;
}

void RefusedAddresses::Note(const UsedTagEntry& address)
{
    if (s_innermost == nullptr)
        return;
    std::vector<UsedTagEntry>& refused = s_innermost->m_refused;
    const auto same = [&](const UsedTagEntry& listed)
    {
        return listed.m_DeviceNumber == address.m_DeviceNumber && listed.m_StationNumber == address.m_StationNumber &&
               listed.m_BitNumber == address.m_BitNumber && listed.m_AddressNumber == address.m_AddressNumber;
    };
    if (std::find_if(refused.begin(), refused.end(), same) == refused.end())
        refused.push_back(address);
}

UsedTagEntry AddressWhen(uint32_t on, uint32_t tag)
{
    return on == 1 ? GetTagAddress(tag) : UsedTagEntry();
}

UsedTagEntry ValueField16(uint32_t value)
{
    return ValueField32(value & 0xFFFFu);
}

uint32_t ValueOf16(const UsedTagEntry& field)
{
    return field.m_DeviceNumber | static_cast<uint32_t>(field.m_StationNumber) << 8;
}

UsedTagEntry ValueField32(uint32_t value)
{
    // the value in the first four bytes, low byte first
    UsedTagEntry field;
    field.m_DeviceNumber = static_cast<uint8_t>(value);
    field.m_StationNumber = static_cast<uint8_t>(value >> 8);
    field.m_BitNumber = static_cast<uint8_t>(value >> 16);
    field.m_Reserved = static_cast<uint8_t>(value >> 24);
    field.m_AddressNumber = 0;
    return field;
}

uint32_t ValueOf32(const UsedTagEntry& field)
{
    uint32_t value = 0;
    std::memcpy(&value, &field, sizeof value);
    return value;
}
} // namespace LoggingTagAddress
