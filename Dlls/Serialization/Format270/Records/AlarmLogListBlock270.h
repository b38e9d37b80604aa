// The list block of the format-2.70 alarm log: the 4.10 display block without its style flags, its
// fourth column colour and the options of its first byte beyond the first and the line-height mode. Its
// first nine bytes are the 4.10 block's, its colours follow in a row, and from the list area on it is
// the 4.10 block's tail.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "Records/Alarms/AlarmLogBlocks.h"

#pragma pack(push, 1)

struct AlarmLogListBlock270
{
    uint32_t m_Reserved1 = 0;
    int16_t m_DesignNumber = 0;
    int16_t m_LineHeight = 0;
    uint8_t m_OptionFlags = 0; // bit 0 option 1, bit 1 line-height mode
    uint8_t m_Colour1 = 0;
    uint8_t m_Colour2 = 20;
    uint8_t m_Colour3 = 24;
    uint8_t m_Colour4 = 28;
    uint8_t m_PartColour = 247;
    uint8_t m_Colour6 = 0;
    uint8_t m_Reserved2 = 0;
    // the 4.10 block from its list area to its end
    std::array<uint8_t, sizeof(AlarmLogDisplayBlock) - 20> m_Tail = {};
};

#pragma pack(pop)

static_assert(sizeof(AlarmLogListBlock270) == 68, "the 2.70 alarm log list block is 68 bytes");
static_assert(offsetof(AlarmLogDisplayBlock, m_ListArea) == 20,
              "the 4.10 block's tail starts at its list area");
