// The fixed blocks of the alarm log record: the display block with colours, options and the laid-out
// list area, and the column blocks. Each is written and read as the memory image it is.
#pragma once
#include <array>
#include <cstdint>

#include "Records/Alarms/AlarmRecordBlocks.h"

#pragma pack(push, 1)

struct AlarmLogDisplayBlock
{
    uint32_t m_Reserved1 = 0;
    int16_t m_DesignNumber = 0;
    int16_t m_LineHeight = 0;
    uint8_t m_OptionFlags = 0; // bit 0 option 1, bit 1 line-height mode, bits 2 to 6 options 2 to 6
    uint8_t m_Colour1 = 0;
    uint8_t m_Colour2 = 20;
    uint8_t m_Style1 = 0; // style flags: bit 0 the first, bit 4 the second
    uint8_t m_Colour3 = 24;
    uint8_t m_Style2 = 0;
    uint8_t m_Colour4 = 28;
    uint8_t m_Style3 = 0;
    uint8_t m_Colour5 = 34;
    uint8_t m_Style4 = 0;
    uint8_t m_PartColour = 247;
    uint8_t m_Colour6 = 0;
    std::array<int16_t, 4> m_ListArea = {}; // left, top, right, bottom cut to whole lines
    int16_t m_ListLeftInner = 0;
    int16_t m_ListTopInner = 0;
    uint8_t m_Colour1Copy = 0;
    uint8_t m_PartColourCopy = 247;
    uint8_t m_Constant1 = 0;
    uint8_t m_Constant2 = 1;
    uint8_t m_FontCode = 2;
    uint8_t m_TextKind = 0;
    uint8_t m_HeightScale = 1;
    uint8_t m_WidthScale = 1;
    uint32_t m_Reserved2 = 0;
    uint16_t m_Reserved3 = 0;
    uint16_t m_LogValue = 1;
    uint16_t m_Reserved4 = 0;
    uint16_t m_Constant3 = 1;
    uint8_t m_LogMode = 0;
    uint8_t m_OptionFlags2 = 0; // bits 0, 1, 2 and 5: options 7 to 10
    uint8_t m_TextNumbers = 0;
    uint8_t m_Security = 0;
    int16_t m_LogPointX = 0;
    int16_t m_LogPointY = 0;
    uint8_t m_ExtraEnabled = 0;
    uint8_t m_Reserved5 = 0;
    uint8_t m_OptionFlags3 = 15; // bits 0 to 3: options 11 to 14
    uint8_t m_Constant4 = 1;
    int32_t m_ExtraValue1 = 0;
    int32_t m_ExtraValue2 = 0;
};

struct AlarmLogColumnBlock
{
    uint16_t m_Length = 0; // this block and its padded caption
    uint8_t m_Number = 0;
    uint8_t m_Constant = 1;
    uint8_t m_Value = 1;
    uint8_t m_Flags = 0;
    std::array<uint8_t, 2> m_Reserved1 = {};
    uint16_t m_CaptionNumber = 0;
    uint16_t m_Reserved2 = 0;
};

#pragma pack(pop)

static_assert(sizeof(AlarmLogDisplayBlock) == 72, "the alarm log display block is 72 bytes");
static_assert(sizeof(AlarmLogColumnBlock) == 12, "an alarm log column block is 12 bytes");
