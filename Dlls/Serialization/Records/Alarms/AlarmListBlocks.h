// The fixed blocks of the alarm list display record: the display block with line height, scales,
// colours and the laid-out list area, the list block, the mask block of each alarm word and the
// tail block. Each is written and read as the memory image it is.
#pragma once
#include <array>
#include <cstdint>

#include "Records/Alarms/AlarmRecordBlocks.h"

#pragma pack(push, 1)

struct AlarmListDisplayBlock
{
    uint32_t m_Reserved1 = 0;
    int16_t m_DesignNumber = 0;
    int16_t m_LineHeight = 0;
    uint8_t m_EntryCount = 0;
    uint8_t m_DisplayFlags = 0; // bit 0 the display flag, bit 1 the line-height mode
    uint8_t m_Colour1 = 255;
    uint8_t m_Colour2 = 0;
    std::array<int16_t, 4> m_ListArea = {}; // left, top, right, bottom cut to whole lines
    int16_t m_ListLeftInner = 0;
    int16_t m_ListTopInner = 0;
    uint8_t m_Colour3 = 0;
    uint8_t m_Colour1Copy = 255;
    std::array<uint8_t, 3> m_Constants = {0, 1, 1};
    uint8_t m_TextKind = 0;
    uint8_t m_HeightScale = 1;
    uint8_t m_WidthScale = 1;
    uint8_t m_TextFlags = 0; // bit 1 the text flag
    uint16_t m_Reserved2 = 0;
    uint8_t m_Reserved3 = 0;
};

struct AlarmListBlock
{
    uint16_t m_FirstNumber = 1;
    uint8_t m_ListOption1 = 0;
    uint8_t m_AddressEnabled = 0;
    uint8_t m_ListOption2 = 0;
    uint8_t m_ListOption3 = 0;
    uint8_t m_ListEnabled = 0;
    uint8_t m_ListOption4 = 0;
};

// The bits of an alarm word: bit k of each mask is flag k of its table.
struct AlarmWordMasks
{
    uint16_t m_MaskA = 0xFFFF;
    uint16_t m_MaskB = 0;
    std::array<uint8_t, 4> m_Reserved = {};
};

struct AlarmListTailBlock
{
    uint8_t m_Reserved1 = 0;
    uint8_t m_DesignOption1 = 0;
    uint8_t m_DesignOption2 = 0;
    uint8_t m_Security = 0;
    uint8_t m_SizeCode = 3;
    std::array<uint8_t, 3> m_Reserved2 = {};
    int16_t m_DesignPointX = 0;
    int16_t m_DesignPointY = 0;
};

// The tail of the formats that store no size code (2.00 to 2.60): the tail above without its size code
// and the bytes behind it. 2.00 calls it the value block: a value code, a value switch and two values.
struct AlarmListShortTail
{
    uint8_t m_Reserved1 = 0;
    uint8_t m_DesignOption1 = 0;
    uint8_t m_DesignOption2 = 0;
    uint8_t m_Security = 0;
    int16_t m_DesignPointX = 0;
    int16_t m_DesignPointY = 0;
};

#pragma pack(pop)

static_assert(sizeof(AlarmListDisplayBlock) == 36, "the alarm list display block is 36 bytes");
static_assert(sizeof(AlarmListBlock) == 8, "the alarm list block is 8 bytes");
static_assert(sizeof(AlarmWordMasks) == 8, "an alarm word's mask block is 8 bytes");
static_assert(sizeof(AlarmListTailBlock) == 12, "the alarm list tail block is 12 bytes");
static_assert(sizeof(AlarmListShortTail) == 8, "the alarm list tail without a size code is 8 bytes");
