// The fixed blocks of the pie chart record, each written and read as the memory image it is.
#pragma once
#include <array>
#include <cstdint>

#include "Records/PartBases/PartRecordBlocks.h"

#pragma pack(push, 1)

struct PieChartKindBlock
{
    BlockHeader m_Head = {0, 20, 0};
    uint32_t m_CommentFlag = 0;
};

struct PieChartBlock
{
    uint8_t m_SectorCount = 0;
    uint8_t m_ChartMode = 0;    // the editor's mode 0, 1 or 2 plus one
    uint8_t m_DataTypeBits = 0; // the shared data-type code in the low four bits
    uint8_t m_SecurityGroups = 0;
    std::array<uint16_t, 4> m_Layout = {};
};

struct PieDesignBlock
{
    uint8_t m_Length = 0; // 16 and four bytes per design item
    std::array<uint8_t, 3> m_Reserved1 = {};
    uint16_t m_Width = 0;
    uint16_t m_Height = 0;
    uint16_t m_DesignValue = 0;
    std::array<uint8_t, 4> m_Reserved2 = {};
    uint8_t m_CountA = 0;
    uint8_t m_CountB = 0;
};

struct PieSectorAttributes
{
    uint8_t m_Colour1 = 0;
    uint8_t m_Colour2 = 0;
    uint8_t m_Reserved1 = 0;
    uint8_t m_Pattern = 0;
    uint32_t m_Reserved2 = 0;
};

#pragma pack(pop)

static_assert(sizeof(PieChartKindBlock) == 8, "the kind block is 8 bytes");
static_assert(sizeof(PieChartBlock) == 12, "the chart block is 12 bytes");
static_assert(sizeof(PieDesignBlock) == 16, "the design block is 16 bytes");
static_assert(sizeof(PieSectorAttributes) == 8, "the sector attributes are 8 bytes");
