// The display block of the format-2.70 calendar: the 4.10 block's first 21 bytes (the display code, the
// flags, the text anchor, colours, font, scales, alignment and the component switches), then one byte a
// component in the 4.10 order of the components (month, year, hour, day, second, minute, weekday): a
// two-digit packed decimal, the weekday its number, the second always 0.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "Records/InputsAndDisplays/CalendarRecordBlocks.h"

#pragma pack(push, 1)

struct CalendarDisplayBlock270
{
    std::array<uint8_t, offsetof(CalendarDisplayBlock, m_FromAddresses)> m_Head = {};
    std::array<uint8_t, 7> m_Components = {};
};

#pragma pack(pop)

static_assert(sizeof(CalendarDisplayBlock270) == 28, "the 2.70 calendar display block is 28 bytes");
