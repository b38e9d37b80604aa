// The fixed blocks of a message switch record: the message count, the 40-byte body with the text
// area, anchor, font and design that all messages share, and one entry per message with its text's
// offset, colours and message number. Each is written and read as the memory image it is.
#pragma once
#include <array>
#include <cstdint>

#pragma pack(push, 1)

struct MessageSwitchCount
{
    int16_t m_Count = 0;
    uint8_t m_Source = 0;
    uint8_t m_Fixed = 2;
};

struct MessageSwitchBody
{
    std::array<int16_t, 4> m_TextArea = {}; // left, top, right, bottom
    int16_t m_AnchorX = 0;
    int16_t m_AnchorY = 0;
    uint8_t m_TextColour = 0;
    uint8_t m_PlateColour = 0;
    uint8_t m_Reserved1 = 0;
    uint8_t m_SizeCode = 1;
    uint8_t m_FontNumber = 1;
    uint8_t m_StyleCode = 0;
    uint8_t m_VerticalScale = 0;
    uint8_t m_HorizontalScale = 0;
    uint8_t m_TextFlags = 0;
    uint8_t m_AlignmentBits = 16;
    std::array<uint8_t, 2> m_Reserved2 = {};
    uint8_t m_FromMessages = 0;
    uint8_t m_Level = 0;
    uint8_t m_TailByte = 3;
    uint8_t m_Reserved3 = 0;
    int16_t m_Width = 0;
    int16_t m_Height = 0;
    int16_t m_DesignWord = 0;
    std::array<uint8_t, 2> m_Reserved4 = {};
    uint8_t m_DesignKind1 = 1;
    uint8_t m_DesignKind2 = 1;
    uint8_t m_CountB = 0;
    uint8_t m_CountA = 0;
};

struct MessageSwitchEntry
{
    uint16_t m_TextOffset = 0;
    uint8_t m_Colour1 = 0;
    uint8_t m_Colour2 = 0;
    uint8_t m_OwnColours = 0;
    uint8_t m_Reserved = 0;
    int16_t m_MessageNumber = 0;
};

#pragma pack(pop)

static_assert(sizeof(MessageSwitchCount) == 4, "the message count is 4 bytes");
static_assert(sizeof(MessageSwitchBody) == 40, "the message switch body is 40 bytes");
static_assert(sizeof(MessageSwitchEntry) == 8, "a message entry is 8 bytes");
