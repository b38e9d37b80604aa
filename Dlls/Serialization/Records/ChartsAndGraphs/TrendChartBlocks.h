// The fixed blocks of the trend chart record, each written and read as the memory image it is.
#pragma once
#include <array>
#include <cstdint>

#include "Records/Devices/UsedTagEntry.h"
#include "Records/PartBases/PartRecordBlocks.h"

#pragma pack(push, 1)

struct TrendKindBlock
{
    BlockHeader m_Head = {0, 26, 0};
    uint16_t m_CommentFlag = 0;
    uint16_t m_Tail = 10;
};

struct TrendSectionOffsets
{
    uint32_t m_DesignSize = 0; // from the kind block to the design size block
    uint32_t m_Reserved1 = 0;
    uint32_t m_AlarmRange = 0; // from the kind block to the alarm range block
    uint32_t m_Reserved2 = 0;
};

struct TrendChartSettings
{
    std::array<uint8_t, 3> m_Reserved = {};
    uint8_t m_SourceFlags = 0; // bit 0 minimum, bit 1 maximum, bit 3 count A, bit 4 count B from addresses
    uint8_t m_Mode = 0;
    uint8_t m_ChannelCount = 0;
    uint8_t m_DataTypeBits = 0;
    uint8_t m_FrameColour = 0;
};

// A number or a device address, by its source flag; a number is 32 bits and four zero bytes.
using TrendValueItem = std::array<uint8_t, 8>;

struct TrendRangeBlock
{
    TrendValueItem m_CountB = {};
    TrendValueItem m_CountA = {};
    TrendValueItem m_Maximum = {};
    TrendValueItem m_Minimum = {};
    std::array<int16_t, 4> m_GraphArea = {};
    uint16_t m_Reserved = 0;
    uint8_t m_Flags = 0; // bit 0 the channel addresses are used, bit 1 the second switch
    uint8_t m_SecurityGroup = 0;
};

struct TrendChannelEntry
{
    uint8_t m_Number = 0;
    uint8_t m_Reserved1 = 0;
    uint16_t m_Word = 0;
    uint8_t m_Reserved2 = 0;
    uint8_t m_Colour = 0;
    uint8_t m_PenKind = 1;
    uint8_t m_PenCode = 1;
};

struct TrendDesignSize
{
    uint16_t m_Width = 0;
    uint16_t m_Height = 0;
    uint16_t m_DesignWord = 0;
    std::array<uint8_t, 4> m_Reserved = {};
    uint8_t m_FirstCount = 0;
    uint8_t m_SecondCount = 0;
};

struct TrendAlarmRange
{
    uint8_t m_Flags = 0;
    uint8_t m_Option = 0;
    uint8_t m_Reserved = 0;
    uint8_t m_SecondSwitch = 0;
    TrendValueItem m_Alarm2 = {};
    TrendValueItem m_Alarm1 = {};
};

struct TrendScaleBlock
{
    uint16_t m_GroupLength = 0; // the scale, label, text and font blocks of the group
    uint8_t m_Flags = 0;
    uint8_t m_Setting1 = 1;
    uint8_t m_Setting2 = 1;
    uint8_t m_Colour = 0;
    uint8_t m_Three = 3;
    uint8_t m_One = 1;
    TrendValueItem m_Maximum = {};
    TrendValueItem m_Minimum = {};
    uint8_t m_Code = 1;
    uint8_t m_SecondColour = 0;
    uint8_t m_Tail1 = 1;
    uint8_t m_Tail2 = 0;
};

struct TrendLabelBlock
{
    std::array<uint8_t, 28> m_Bytes = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 248, 0, 1,
                                       1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0};
};

struct TrendFontBlock
{
    std::array<uint8_t, 24> m_Bytes = {0, 0, 0, 0, 0, 248, 0, 2, 1, 0, 1, 1, 0, 17, 0, 0, 5, 10, 0, 0, 0, 0, 0, 0};
};

struct TrendFrameBlock
{
    uint16_t m_Length = 0; // 56 once converted
    std::array<uint8_t, 26> m_Bytes = {0, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0, 1, 1, 0, 17, 0, 0, 3, 1, 30, 0};
    std::array<UsedTagEntry, 3> m_Addresses = {};
    uint32_t m_Reserved = 0;
};

// The value block of the older formats (4.50 down to 2.30): the range block in 32 bytes: the two counts,
// the lower and the upper value (each followed by a word not converted; format 4.70 lays its range out
// the other way round, maximum first), the plot area, a word not converted, the control flag and the
// reference byte.
struct OlderTrendValueBlock
{
    uint16_t m_Count2 = 0;
    uint16_t m_Count1 = 0;
    int32_t m_Minimum = 0;
    uint32_t m_Reserved2 = 0;
    int32_t m_Maximum = 0;
    uint32_t m_Reserved1 = 0;
    int16_t m_PlotArea[4] = {};
    uint16_t m_Reserved3 = 0;
    uint8_t m_Flags = 0;
    uint8_t m_Reference = 0;
};

#pragma pack(pop)

static_assert(sizeof(OlderTrendValueBlock) == 32, "the older value block is 32 bytes");

static_assert(sizeof(TrendKindBlock) == 8, "the kind block is 8 bytes");
static_assert(sizeof(TrendSectionOffsets) == 16, "the section offsets are 16 bytes");
static_assert(sizeof(TrendChartSettings) == 8, "the chart settings are 8 bytes");
static_assert(sizeof(TrendRangeBlock) == 44, "the range block is 44 bytes");
static_assert(sizeof(TrendChannelEntry) == 8, "a channel entry is 8 bytes");
static_assert(sizeof(TrendDesignSize) == 12, "the design size block is 12 bytes");
static_assert(sizeof(TrendAlarmRange) == 20, "the alarm range block is 20 bytes");
static_assert(sizeof(TrendScaleBlock) == 28, "a scale block is 28 bytes");
static_assert(sizeof(TrendLabelBlock) == 28, "a label block is 28 bytes");
static_assert(sizeof(TrendFontBlock) == 24, "a font block is 24 bytes");
static_assert(sizeof(TrendFrameBlock) == 56, "the frame block is 56 bytes");
