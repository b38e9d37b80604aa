// A compact device-address key (three bytes and a number) of an integer-valued map; its hash
// mixes every member with its high nibble.
#pragma once

#include <cstdint>

#include "CMap.h"

#pragma pack(push, 1)

struct AddressKey
{
    uint8_t m_DeviceNumber = 0;
    uint8_t m_StationNumber = 0;
    uint8_t m_BitNumber = 255;
    uint32_t m_Value = 0;

    bool operator==(const AddressKey& other) const
    {
        return m_DeviceNumber == other.m_DeviceNumber && m_StationNumber == other.m_StationNumber && m_BitNumber == other.m_BitNumber &&
               m_Value == other.m_Value;
    }
};

#pragma pack(pop)

static_assert(sizeof(AddressKey) == 7, "AddressKey layout");

template <> inline UINT HashKey<const AddressKey&>(const AddressKey& key)
{
    const UINT b1 = key.m_DeviceNumber, b2 = key.m_StationNumber, b3 = key.m_BitNumber, v = key.m_Value;
    return b1 + (b1 >> 4 & 15u) + b2 + (b2 >> 4 & 15u) + v + (v >> 4) + b3 + (b3 >> 4 & 15u);
}

using AddressKeyMap = CMap<AddressKey, const AddressKey&, int32_t, int32_t>;
