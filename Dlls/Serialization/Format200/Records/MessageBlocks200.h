// The fixed blocks of the format-2.00 message display and message switch. Both keep their display
// settings in one style block; the display's has four more bytes in front, its text and source counts.
#pragma once
#include <array>
#include <cstdint>

#pragma pack(push, 1)

namespace ser200
{
struct MessageStyle200
{
    std::array<uint8_t, 12> m_Reserved = {};
    uint8_t m_FirstColour = 0;
    uint8_t m_SecondColour = 0;
    uint8_t m_Reserved2 = 0;
    uint8_t m_FontType = 1;
    uint8_t m_FontCode = 1;
    uint8_t m_TextStyle = 0;
    uint8_t m_HorizontalScale = 1;
    uint8_t m_VerticalScale = 1;
    uint32_t m_Reserved3 = 0;
    int16_t m_Width = 0;
    int16_t m_Height = 0;
    uint16_t m_DesignNumber = 0;
    uint32_t m_Reserved4 = 0;
    uint8_t m_FirstCount = 0;
    uint8_t m_SecondCount = 0;
};

// The message display's counts before its style block.
struct MessageCounts200
{
    uint8_t m_Reserved = 0;
    uint8_t m_TextCount = 0;
    uint8_t m_SourceCount = 0;
    uint8_t m_Reserved2 = 0;
};

// The message switch's state count, switch mode and a reserved byte.
struct SwitchStates200
{
    int16_t m_StateCount = 0;
    uint8_t m_SwitchMode = 0;
    uint8_t m_Reserved = 0;
};

struct SwitchState200
{
    uint16_t m_Value = 0; // not converted
    uint8_t m_FirstColour = 0;
    uint8_t m_SecondColour = 0;
    uint8_t m_Flag = 0; // 1: set
    std::array<uint8_t, 3> m_Reserved = {};
};
} // namespace ser200

#pragma pack(pop)

static_assert(sizeof(ser200::MessageStyle200) == 36, "the message style block is 36 bytes");
static_assert(sizeof(ser200::MessageCounts200) == 4, "the message display's counts are 4 bytes");
static_assert(sizeof(ser200::SwitchStates200) == 4, "the message switch's state block is 4 bytes");
static_assert(sizeof(ser200::SwitchState200) == 8, "a message switch state is 8 bytes");
