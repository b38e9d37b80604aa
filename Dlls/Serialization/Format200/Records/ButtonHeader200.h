// The stored head of every format-2.00 button, in its stored order: the 12-byte lead (length 12,
// category 7, the count), the size and flag block with the object number, the button's address, the
// design block that ends with the counts of the two design lists, and (after those lists) the 24-byte
// style block with the colours, the font and the text style.
#pragma once
#include <array>
#include <cstdint>

#include "Records/Devices/UsedTagEntry.h"

#pragma pack(push, 1)

namespace ser200
{
struct ButtonHeader200
{
    uint8_t m_Length = 12;
    uint8_t m_Category = 7;
    uint16_t m_Count = 0;
    std::array<uint32_t, 2> m_Reserved1 = {};
    int16_t m_SwitchX = 0; // the position a screen button of stored type 71 opens its screen at
    int16_t m_SwitchY = 0;
    int16_t m_Width = 0;
    int16_t m_Height = 0;
    uint8_t m_Flags = 0; // bit 4: the button's own address state
    uint8_t m_FlagByte = 0;
    uint16_t m_ObjectNumber = 0; // given anew when converted
    uint32_t m_Reserved3 = 0;
    UsedTagEntry m_Address = {0, 0, 255, 0, 0};
    uint32_t m_Reserved4 = 0;
    int16_t m_FirstNumber = 0; // the first picture or design number
    int16_t m_SecondNumber = 0;
    uint8_t m_DesignMode = 1;  // 3: no design
    uint8_t m_DisplayMode = 1; // 1 plain, 3 pictures
    uint8_t m_FirstCount = 0;
    uint8_t m_SecondCount = 0;
};

struct ButtonStyle200
{
    uint8_t m_FirstColour = 1;
    uint8_t m_SecondColour = 1;
    std::array<uint8_t, 9> m_Reserved1 = {};
    uint8_t m_FontType = 1;
    uint8_t m_FontCode = 1;
    uint8_t m_TextStyle = 0;
    uint8_t m_HorizontalScale = 1;
    uint8_t m_VerticalScale = 1;
    std::array<uint8_t, 8> m_Reserved2 = {};
};
} // namespace ser200

#pragma pack(pop)

static_assert(sizeof(ser200::ButtonHeader200) == 48, "the 2.00 button header is 48 bytes before its lists");
static_assert(sizeof(ser200::ButtonStyle200) == 24, "the 2.00 button style block is 24 bytes");
