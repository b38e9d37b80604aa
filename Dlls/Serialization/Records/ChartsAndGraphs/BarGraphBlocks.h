// The fixed blocks of the bar graph record: the class header, the value block with the range, the
// limits and the design layout, the extra address block, the design block, a bar, and the first two
// blocks of the scale section (its third is the gauge block the meter stores). Each is written and
// read as the memory image it is; a range value or limit is a constant (a float for real data, else
// a signed 32-bit integer) or the stored form of its address.
#pragma once
#include <array>
#include <cstdint>

#include "Records/PartBases/PartRecordBlocks.h"

#pragma pack(push, 1)

struct BarGraphClassHeader
{
    BlockHeader m_Head = {0, 14, 0};
    int16_t m_CommentFlag = 0;
    int16_t m_Constant = 10;
    uint32_t m_Reserved = 0;
};

struct BarGraphValueBlock
{
    uint32_t m_BarListOffset = 0;
    uint32_t m_Reserved1 = 0;
    uint32_t m_ScaleOffset = 0;
    uint32_t m_Reserved2 = 0;
    std::array<uint8_t, 3> m_Reserved3 = {};
    uint8_t m_RangeSources = 0; // bit 0 minimum, bit 1 maximum, bit 2 base value from an address
    uint8_t m_BarCount = 0;
    uint8_t m_Direction = 1; // 1 to 4
    uint8_t m_DataType = 0;  // low four bits the data-type code
    uint8_t m_Colour = 0;
    std::array<uint8_t, 8> m_Maximum = {};
    std::array<uint8_t, 8> m_Minimum = {};
    std::array<uint8_t, 8> m_Base = {};
    std::array<int16_t, 4> m_Layout = {}; // left, top, right, bottom
    uint8_t m_Options = 0; // bits: lower, upper limit, limits from addresses, extra address, option A,
                           // range from addresses, parts option
    uint8_t m_Security = 0;
    uint16_t m_Reserved4 = 0;
    std::array<uint8_t, 8> m_UpperLimit = {};
    std::array<uint8_t, 8> m_LowerLimit = {};
};

struct BarGraphExtraBlock
{
    UsedTagEntry m_Address;
    int16_t m_Value = 0;
    uint16_t m_Reserved = 0;
};

struct BarGraphDesignBlock
{
    uint8_t m_Length = 16; // 16 and the two attribute lists
    std::array<uint8_t, 3> m_Reserved1 = {};
    int16_t m_Width = 0;
    int16_t m_Height = 0;
    int16_t m_DesignValue = 0;
    std::array<uint8_t, 4> m_Reserved2 = {};
    uint8_t m_Count1 = 0;
    uint8_t m_Count2 = 0;
};

// A bar: its header, its address and its paint block (two halves of two colours and the pattern).
struct BarGraphBar
{
    uint8_t m_HeaderLength = 32;
    std::array<uint8_t, 3> m_Reserved1 = {};
    UsedTagEntry m_Address;
    uint32_t m_Reserved2 = 0;
    uint8_t m_Colour1 = 0;
    uint8_t m_Colour3 = 0;
    uint8_t m_Reserved3 = 0;
    uint8_t m_Pattern1 = 0;
    uint32_t m_Reserved4 = 0;
    uint8_t m_Colour2 = 0;
    uint8_t m_Colour4 = 0;
    uint8_t m_Reserved5 = 0;
    uint8_t m_Pattern2 = 0;
    uint32_t m_Reserved6 = 0;
};

struct BarGraphScaleBlock
{
    uint16_t m_SectionLength = 0; // both scale blocks, the padded caption and the gauge block
    uint8_t m_Flags = 0;          // bits 0 to 2 the scale flags, bit 3 unless mode 1, bit 4 the caption
    uint8_t m_ValueA = 1;
    uint8_t m_ValueB = 1;
    uint8_t m_Colour = 0;
    uint8_t m_Constant1 = 3;
    uint8_t m_Constant2 = 1;
    std::array<uint8_t, 8> m_Maximum = {};
    std::array<uint8_t, 8> m_Minimum = {};
    uint8_t m_ScaleCode = 1; // 1 to 6
    uint8_t m_Colour2 = 0;
    uint8_t m_Constant3 = 1;
    uint8_t m_Reserved = 0;
};

struct BarGraphCaptionBlock
{
    uint16_t m_Length = 0; // this block and the padded caption
    uint8_t m_Flags = 0;   // bit 0 for the vertical directions
    uint8_t m_Constant1 = 1;
    uint32_t m_Reserved1 = 0;
    std::array<uint16_t, 2> m_Reserved2 = {};
    uint8_t m_Colour = 0;
    uint8_t m_Constant2 = 248;
    std::array<uint8_t, 2> m_Constants3 = {0, 1};
    uint8_t m_FontCode = 1;
    std::array<uint8_t, 5> m_Constants4 = {0, 1, 1, 0, 1};
    uint8_t m_Orientation = 0;
    uint8_t m_Reserved3 = 0;
    uint8_t m_TextNumbers = 0;
    uint8_t m_Reserved4 = 0;
    int16_t m_TextNumber = 0;
};

#pragma pack(pop)

static_assert(sizeof(BarGraphClassHeader) == 12, "the bar graph class header is 12 bytes");
static_assert(sizeof(BarGraphValueBlock) == 76, "the bar graph value block is 76 bytes");
static_assert(sizeof(BarGraphExtraBlock) == 12, "the bar graph extra block is 12 bytes");
static_assert(sizeof(BarGraphDesignBlock) == 16, "the bar graph design block is 16 bytes");
static_assert(sizeof(BarGraphBar) == 32, "a bar is 32 bytes");
static_assert(sizeof(BarGraphScaleBlock) == 28, "the first scale block is 28 bytes");
static_assert(sizeof(BarGraphCaptionBlock) == 28, "the caption block is 28 bytes");
