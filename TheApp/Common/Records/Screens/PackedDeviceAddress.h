// The 7-byte device address that keys the screen's address maps: device, station, bit (255 for a
// word address) and the address number right after the three bytes. Its hash leaves the station
// and the bit out; equality compares all four.
#pragma once

#include <cstdint>

#include "CMap.h"

#pragma pack(push, 1)

struct PackedDeviceAddress
{
    uint8_t m_Device = 0;
    uint8_t m_Station = 0;
    uint8_t m_Bit = 255;
    uint32_t m_Address = 0;

    bool operator==(const PackedDeviceAddress& other) const
    {
        return m_Device == other.m_Device && m_Station == other.m_Station && m_Bit == other.m_Bit &&
               m_Address == other.m_Address;
    }
    bool operator!=(const PackedDeviceAddress& other) const { return !(*this == other); }
};

#pragma pack(pop)

static_assert(sizeof(PackedDeviceAddress) == 7, "PackedDeviceAddress is stored as 7 bytes");

template <> inline UINT HashKey<const PackedDeviceAddress&>(const PackedDeviceAddress& key)
{
    return key.m_Address + key.m_Address / 16 + key.m_Device / 16u + key.m_Device;
}
