// The 16-byte label block a format-2.00 selector switch stores before each of its three label texts:
// the label's colour number at byte 4; the font and alignment bytes behind it are not converted.
#pragma once
#include <array>
#include <cstdint>

#pragma pack(push, 1)

namespace ser200
{
struct SelectorLabel200
{
    std::array<uint8_t, 4> m_Reserved1 = {};
    uint8_t m_Colour = 0;
    uint8_t m_Reserved2 = 0;
    uint8_t m_Size = 16;
    std::array<uint8_t, 2> m_Font = {1, 1};
    uint8_t m_Reserved3 = 0;
    std::array<uint8_t, 2> m_Alignment = {1, 1};
    std::array<uint8_t, 4> m_Reserved4 = {};
};
} // namespace ser200

#pragma pack(pop)

static_assert(sizeof(ser200::SelectorLabel200) == 16, "a 2.00 selector label block is 16 bytes");
