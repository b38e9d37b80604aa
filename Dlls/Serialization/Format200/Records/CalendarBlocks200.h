// The fixed blocks of the format-2.00 calendar, each read as the memory image it is: the kind block
// before the two texts, the calendar block with the style, the font and the fixed values, and the size
// block that ends with the counts of the two design lists.
#pragma once
#include <array>
#include <cstdint>

#include "Format200/Records/InputBlocks200.h"

#pragma pack(push, 1)

namespace ser200
{
struct CalendarKind200
{
    DataKindBlock200 m_Kind = {0, 17, 0, 0};
    uint8_t m_TextPosition = 0;
    uint8_t m_FirstColour = 0;
};

struct CalendarBlock200
{
    uint8_t m_DisplayKind = 0; // 0, 1 or 2
    uint8_t m_Reserved1 = 2;
    uint8_t m_StyleFlags = 0; // bit 0 the option, bit 4 the style, bits 5 to 7 the layout
    uint8_t m_Switch = 0;
    uint32_t m_Reserved2 = 0;
    uint8_t m_SecondColour = 0;
    std::array<uint8_t, 2> m_Reserved3 = {};
    uint8_t m_FontType = 1;
    uint8_t m_FontCode = 1;
    uint8_t m_TextStyle = 0;
    uint8_t m_HorizontalScale = 1;
    uint8_t m_VerticalScale = 1;
    uint32_t m_Reserved4 = 0;
    uint8_t m_FixedFlags = 0; // the later use bits: 0 year, 1 month, 2 day, 3 hour, 4 minute, 6 weekday
    // Packed decimal in the later slot order (month, year, hour, day, second, minute), then the weekday
    // 0 to 6; the second's byte is not used.
    std::array<uint8_t, 7> m_FixedValues = {};
};

struct CalendarSize200
{
    int16_t m_Width = 0;
    int16_t m_Height = 0;
    uint16_t m_DesignNumber = 0;
    uint32_t m_Reserved = 0;
    uint8_t m_FirstCount = 0;
    uint8_t m_SecondCount = 0;
};
} // namespace ser200

#pragma pack(pop)

static_assert(sizeof(ser200::CalendarKind200) == 10, "the 2.00 calendar kind block is 10 bytes");
static_assert(sizeof(ser200::CalendarBlock200) == 28, "the 2.00 calendar block is 28 bytes");
static_assert(sizeof(ser200::CalendarSize200) == 12, "the 2.00 calendar size block is 12 bytes");
