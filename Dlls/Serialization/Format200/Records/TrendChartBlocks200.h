// The blocks of the format-2.00 trend chart that the later chart lays out otherwise: the 32-byte range
// block and the 4-byte channel entry. The chart's other blocks are the later chart's as they stand.
#pragma once
#include <array>
#include <cstdint>

#pragma pack(push, 1)

namespace ser200
{
struct TrendRangeBlock200
{
    uint16_t m_Value = 0;
    uint8_t m_Byte = 0;
    uint8_t m_Reserved1 = 0;
    uint32_t m_Lower = 0;
    uint32_t m_Reserved2 = 0;
    uint32_t m_Upper = 0;
    std::array<uint8_t, 14> m_Reserved3 = {};
    uint8_t m_ThreeAddresses = 0; // 1: the first, second and third address are used (modes 0 and 1)
    uint8_t m_Reserved4 = 0;
};

struct TrendChannel200
{
    uint8_t m_Number = 0;
    uint8_t m_Colour = 0;
    uint8_t m_LineCode = 1;
    uint8_t m_MarkCode = 1;
};
} // namespace ser200

#pragma pack(pop)

static_assert(sizeof(ser200::TrendRangeBlock200) == 32, "the 2.00 trend range block is 32 bytes");
static_assert(sizeof(ser200::TrendChannel200) == 4, "a 2.00 trend channel entry is 4 bytes");
