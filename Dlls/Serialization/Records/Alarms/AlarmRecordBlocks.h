// The blocks both alarm records store: the class header, the offset block and the design block.
// Each is written and read as the memory image it is.
#pragma once
#include <array>
#include <cstdint>

#include "Records/PartBases/PartRecordBlocks.h"

#pragma pack(push, 1)

// The class header of the alarm list display (29) and the alarm log (31): its length counts itself and
// the two padded texts after it.
struct AlarmClassHeader
{
    BlockHeader m_Head = {0, 0, 0};
    uint16_t m_CommentFlag = 0;
    uint16_t m_Constant = 10;
};

// The offsets count from the class header; the security block of a library screen is not counted.
struct AlarmOffsetBlock
{
    uint32_t m_DesignOffset = 0;
    uint32_t m_Reserved1 = 0;
    uint32_t m_NextOffset = 0;
    uint32_t m_Reserved2 = 0;
};

// The part design's size and design value with the counts of its two attribute lists.
struct AlarmDesignBlock
{
    uint16_t m_Width = 0;
    uint16_t m_Height = 0;
    uint16_t m_DesignValue = 0;
    std::array<uint8_t, 4> m_Reserved = {};
    uint8_t m_Count1 = 0;
    uint8_t m_Count2 = 0;
};

#pragma pack(pop)

static_assert(sizeof(AlarmClassHeader) == 8, "the alarm class header is 8 bytes");
static_assert(sizeof(AlarmOffsetBlock) == 16, "the alarm offset block is 16 bytes");
static_assert(sizeof(AlarmDesignBlock) == 12, "the alarm design block is 12 bytes");
