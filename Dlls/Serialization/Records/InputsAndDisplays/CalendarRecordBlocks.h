// The fixed blocks of a calendar record, each written and read as the memory image it is.
#pragma once
#include <array>
#include <cstdint>

#include "Records/PartBases/PartRecordBlocks.h"

#pragma pack(push, 1)

struct CalendarHead
{
    BlockHeader m_Head = {0, 17, 0};
    int16_t m_CommentFlag = 0; // 1 when the editor's comment check is 1
    int16_t m_Constant = 10;
    std::array<uint8_t, 2> m_Reserved = {};
};

// One component of a date-time setting: a packed-decimal constant and four zero bytes, or an address.
using CalendarComponent = std::array<uint8_t, 8>;

struct CalendarDisplayBlock
{
    uint8_t m_DisplayMode = 0; // 2 without a design; else 1 for a date, 0 for a time
    uint8_t m_Constant = 2;
    uint8_t m_FormatFlags = 0; // bit 0 option 2, bit 3 option 3, bit 4 formats 1 and 3, bits 5-7 the style
    uint8_t m_Option1 = 0;
    int16_t m_TextX = 0;
    int16_t m_TextY = 0;
    uint8_t m_TextColour = 0;
    uint8_t m_PlateColour = 0; // 248 for pictures or no design
    uint8_t m_Reserved1 = 0;
    uint8_t m_FontNumber = 1;
    uint8_t m_FontCode = 1; // 1 a font scaled by magnification codes, any other a font sized in dots
    uint8_t m_StyleCode = 0;
    uint8_t m_VerticalScale = 0;
    uint8_t m_HorizontalScale = 0; // or the dot size of a font sized in dots
    uint8_t m_Reserved2 = 0;
    uint8_t m_AlignmentByte = 16; // 16, 17, 18: left, centre, right
    std::array<uint8_t, 2> m_Reserved3 = {};
    uint8_t m_UseBits = 0;        // bit 0 year, 1 month, 2 day, 3 hour, 4 minute, 5 second, 6 day of week
    uint8_t m_FromAddresses = 0;  // 255 when the components are device addresses
    uint8_t m_SecondSet = 0;      // 1 when the second setting is used
    uint8_t m_PartsOption = 0;    // 0 or 2
    // In the order month, year, hour, day, second, minute, day of week.
    std::array<CalendarComponent, 7> m_First = {};
    std::array<CalendarComponent, 7> m_Second = {};
};

// The security number's low byte and three zero bytes.
struct CalendarSecurityBlock
{
    uint8_t m_Level = 0;
    std::array<uint8_t, 3> m_Reserved = {};
};

#pragma pack(pop)

static_assert(sizeof(CalendarHead) == 10, "the calendar head is 10 bytes");
static_assert(sizeof(CalendarDisplayBlock) == 136, "the calendar display block is 136 bytes");
static_assert(sizeof(CalendarSecurityBlock) == 4, "the calendar security block is 4 bytes");
