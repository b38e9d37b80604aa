// The 24-byte head every data part and command of a format-2.00 screen starts with: the 12-byte lead
// (length 12, category 2, the record's count, two words not interpreted), the part's device address
// and the command mode flag. A data part's address is not used; a command's is its device address.
#pragma once
#include <array>
#include <cstdint>

#include "Records/Devices/UsedTagEntry.h"

#pragma pack(push, 1)

namespace ser200
{
struct PartHeader200
{
    uint8_t m_Length = 12;
    uint8_t m_Category = 2;
    uint16_t m_Count = 0;
    uint32_t m_Reserved1 = 0;
    uint32_t m_Reserved2 = 0;
    UsedTagEntry m_Address; // device code, a second byte, the 16-bit station, the 32-bit address
    uint8_t m_CommandModeFlag = 0;
    std::array<uint8_t, 3> m_Reserved3 = {};
};
} // namespace ser200

#pragma pack(pop)

static_assert(sizeof(ser200::PartHeader200) == 24, "the format-2.00 part header is 24 bytes");
