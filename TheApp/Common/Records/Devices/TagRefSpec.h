// A device address as the binary side files store it (8 bytes): device, station, bit (255 the whole
// word), a zero byte, the address number.
#pragma once

#include <cstdint>

#pragma pack(push, 1)

struct TagRefSpec
{
    uint8_t m_Device = 0;
    uint8_t m_Station = 0;
    uint8_t m_Bit = 255;
    uint8_t m_Zero = 0;
    uint32_t m_Address = 0;
};

#pragma pack(pop)

static_assert(sizeof(TagRefSpec) == 8, "TagRefSpec layout");
