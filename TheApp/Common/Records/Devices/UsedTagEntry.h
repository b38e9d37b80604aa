// A device address as the binary files store it (8 bytes): device, station, bit (255 the whole word), a
// reserved byte written 0, and the address (for a device of address form 2 the number sits in the upper
// 16 bits).
#pragma once
#include <cstdint>

#pragma pack(push, 1)

struct UsedTagEntry
{
    uint8_t m_DeviceNumber = 0;
    uint8_t m_StationNumber = 0;
    uint8_t m_BitNumber = 255;
    uint8_t m_Reserved = 0;
    uint32_t m_AddressNumber = 0;
};

#pragma pack(pop)

static_assert(sizeof(UsedTagEntry) == 8, "a stored device address is 8 bytes");
