// The fixed blocks of the potentiometer record: the kind block, the option block with the value's data
// type and limits, the face rectangle, the colour block, the body design block and the two knob design
// sets with their rectangles. Each is the memory image written and read as it lies.
#pragma once
#include <array>
#include <cstdint>

#include "Records/PartBases/PartRecordBlocks.h"

#pragma pack(push, 1)

struct PotentioKindBlock
{
    BlockHeader m_Head = {0, 23, 0};
    uint16_t m_CommentFlag = 0;
    uint16_t m_Value = 10;
    uint16_t m_DesignNumber = 0;
    uint8_t m_Reserved = 0;
};

struct PotentioOptionBlock
{
    uint8_t m_Flags = 0;        // bit 0 option flag A, bit 1 option flag B
    uint8_t m_DataTypeBits = 0; // the shared data-type code in the low four bits
    uint8_t m_Colour1 = 1;
    uint8_t m_SecurityGroups = 0; // group A in the low four bits, group B in the high
    int32_t m_UpperLimit = 0;
    int32_t m_LowerLimit = 0;
};

struct PotentioRect
{
    int16_t m_Left = 0;
    int16_t m_Top = 0;
    int16_t m_Right = 0;
    int16_t m_Bottom = 0;
};

struct PotentioColourBlock
{
    uint8_t m_Colour2 = 0;
    uint8_t m_Reserved1 = 0;
    uint8_t m_Reserved2 = 2;
    uint8_t m_Reserved3 = 0;
};

struct PotentioBodyBlock
{
    uint8_t m_Length = 0; // 16 and four bytes per design item
    std::array<uint8_t, 3> m_Reserved1 = {};
    uint16_t m_Width = 0;
    uint16_t m_Height = 0;
    uint16_t m_DesignValue = 0;
    uint16_t m_Reserved2 = 0;
    std::array<uint8_t, 2> m_Ones = {1, 1};
    uint8_t m_Count1 = 0;
    uint8_t m_Count2 = 0;
};

struct PotentioKnobBlock
{
    uint8_t m_Length = 0; // 56 and four bytes per design item
    std::array<uint8_t, 3> m_Reserved1 = {};
    PotentioRect m_Rect; // relative to the design offset
    int16_t m_LeftAgain = 0;
    int16_t m_TopAgain = 0;
    uint8_t m_SecondValue = 0;
    std::array<uint8_t, 3> m_Reserved2 = {};
    uint16_t m_Width = 0;
    uint16_t m_Height = 0;
    uint16_t m_FirstValue = 0;
    uint16_t m_Reserved3 = 0;
    std::array<uint8_t, 2> m_Ones = {1, 1};
    uint8_t m_Count1 = 0;
    uint8_t m_Count2 = 0;
};

#pragma pack(pop)

static_assert(sizeof(PotentioKindBlock) == 11, "the potentiometer's kind block is 11 bytes");
static_assert(sizeof(PotentioOptionBlock) == 12, "the option block is 12 bytes");
static_assert(sizeof(PotentioRect) == 8, "a face rectangle is 8 bytes");
static_assert(sizeof(PotentioColourBlock) == 4, "the colour block is 4 bytes");
static_assert(sizeof(PotentioBodyBlock) == 16, "the body design block is 16 bytes");
static_assert(sizeof(PotentioKnobBlock) == 32, "a knob design block is 32 bytes");
