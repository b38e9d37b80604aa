// The fixed blocks of a meter record: the 9-byte head, the body with the data type, range and level,
// the text area, the design block, the scale and label blocks, the gauge block and the zone table.
// Each is written and read as the memory image it is; the fixed bytes carry their values.
#pragma once
#include <array>
#include <cstdint>

#pragma pack(push, 1)

struct MeterHead
{
    uint8_t m_Length = 0;
    uint8_t m_Code = 21;
    uint16_t m_Number = 0;
    uint16_t m_HeadFlag = 0;
    uint16_t m_Fixed = 10;
    uint8_t m_PlateColour = 0;
};

struct MeterBody
{
    std::array<uint8_t, 8> m_Reserved1 = {};
    uint32_t m_ScaleOffset = 0; // from the head to the scale block, as on a base screen
    std::array<uint8_t, 8> m_Reserved2 = {};
    uint8_t m_MeterKind = 1; // the editor's kind + 1
    uint8_t m_DataType = 0;  // low 4 bits the data type code
    uint8_t m_PlateColour = 0;
    uint8_t m_Level = 0;
    std::array<uint8_t, 8> m_RangeMax = {};
    std::array<uint8_t, 8> m_RangeMin = {};
};

struct MeterTextArea
{
    std::array<int16_t, 4> m_Area = {}; // left, top, right, bottom
    uint8_t m_AreaColour = 0;
    uint8_t m_Fixed = 1;
    uint16_t m_Reserved = 0;
};

struct MeterDesignBlock
{
    uint8_t m_Length = 16;
    std::array<uint8_t, 3> m_Reserved1 = {};
    int16_t m_Width = 0;
    int16_t m_Height = 0;
    int16_t m_DesignWord = 0;
    uint16_t m_Reserved2 = 0;
    uint8_t m_DesignKind1 = 1;
    uint8_t m_DesignKind2 = 1;
    uint8_t m_CountB = 0;
    uint8_t m_CountA = 0;
};

struct MeterScaleBlock
{
    uint16_t m_Length = 84;
    uint8_t m_Flags = 0; // bit 0 the first scale flag, bit 1 the second
    uint8_t m_CountA = 1;
    uint8_t m_CountB = 1;
    uint8_t m_Colour = 0;
    uint8_t m_Fixed1 = 3;
    uint8_t m_Fixed2 = 1;
    std::array<uint8_t, 8> m_RangeMax = {};
    std::array<uint8_t, 8> m_RangeMin = {};
    std::array<uint8_t, 4> m_Tail = {0, 0, 1, 0};
};

struct MeterLabelBlock
{
    std::array<uint8_t, 28> m_Bytes = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 248,
                                       0, 1, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0};
};

struct MeterGaugeBlock
{
    std::array<uint8_t, 4> m_Reserved1 = {};
    uint8_t m_Colour = 0;
    uint8_t m_Fixed1 = 248;
    uint8_t m_Reserved2 = 0;
    uint8_t m_Fixed2 = 2;
    uint8_t m_Fixed3 = 1;
    std::array<uint8_t, 2> m_Reserved3 = {};
    uint8_t m_Fixed4 = 1;
    uint8_t m_Reserved4 = 0;
    uint8_t m_Fixed5 = 17;
    std::array<uint8_t, 2> m_Reserved5 = {};
    uint8_t m_Option = 0;
    uint8_t m_GaugeByte = 6;
    std::array<uint8_t, 6> m_Reserved6 = {};
};

struct MeterZoneHeader
{
    uint16_t m_Length = 4 + 12 * 2;
    uint8_t m_Enabled = 0;
    uint8_t m_Count = 2;
};

struct MeterZone
{
    uint8_t m_Colour = 16;
    std::array<uint8_t, 3> m_Reserved1 = {};
    std::array<uint8_t, 4> m_UpperLimit = {};
    std::array<uint8_t, 4> m_Reserved2 = {};
};

#pragma pack(pop)

static_assert(sizeof(MeterHead) == 9, "the meter head is 9 bytes");
static_assert(sizeof(MeterBody) == 40, "the meter body is 40 bytes");
static_assert(sizeof(MeterTextArea) == 12, "the meter text area is 12 bytes");
static_assert(sizeof(MeterDesignBlock) == 16, "the meter design block is 16 bytes");
static_assert(sizeof(MeterScaleBlock) == 28, "the meter scale block is 28 bytes");
static_assert(sizeof(MeterLabelBlock) == 28, "the meter label block is 28 bytes");
static_assert(sizeof(MeterGaugeBlock) == 24, "the meter gauge block is 24 bytes");
static_assert(sizeof(MeterZoneHeader) == 4, "the meter zone header is 4 bytes");
static_assert(sizeof(MeterZone) == 12, "a meter zone is 12 bytes");
