// The fixed blocks of a numeric display record, each written and read as the memory image it is.
#pragma once
#include <array>
#include <cstdint>

#include "Records/PartBases/PartRecordBlocks.h"

#pragma pack(push, 1)

struct NumDisplayHead
{
    BlockHeader m_Head = {0, 18, 0};
    uint16_t m_HeadFlag = 0; // 1 when the editor's head flag is 1
    uint16_t m_Constant = 10;
    uint32_t m_Reserved = 0;
};

struct NumDisplayBody
{
    uint8_t m_TypeByte = 0;    // low 4 bits the data-type code, bit 4 the type flag
    uint8_t m_FormatFlags = 0; // bit 1 option B off, bit 2 second address, bit 3 option C
    uint8_t m_DecimalPlaces = 0;
    uint8_t m_DigitCount = 1;
    uint16_t m_TextX = 0;
    uint16_t m_TextY = 0;
    uint8_t m_TextColour = 0;
    uint8_t m_PlateColour = 0; // 248 without a drawn design
    uint8_t m_Reserved1 = 0;
    uint8_t m_FontNumber = 1;
    uint8_t m_FontCode = 1; // 1 a font scaled by magnification codes, any other a font sized in dots
    uint8_t m_StyleCode = 0;
    uint8_t m_VerticalScale = 0;
    uint8_t m_HorizontalScale = 0; // or the dot size of a font sized in dots
    uint8_t m_Reserved2 = 0;
    uint8_t m_AlignmentByte = 0; // 16 + the alignment bits
    std::array<uint8_t, 2> m_Reserved3 = {};
    uint8_t m_LimitBits = 0; // 0 lower, 1 upper, 2 from addresses, 3 third address, 4 option 4, 6 expression
    uint8_t m_Level = 0;
    std::array<uint8_t, 2> m_Reserved4 = {};
};

struct NumDisplayColourBlock
{
    uint8_t m_PlateColour = 0;
    uint8_t m_TextColour = 0;
    uint16_t m_Reserved = 0;
};

// The decimal-point character, the display mode and six zero bytes.
struct NumDisplayFormatBlock
{
    char m_DecimalPoint = '.';
    uint8_t m_DisplayMode = 0;
    std::array<uint8_t, 6> m_Reserved = {};
};

struct NumDisplayExtraBlock
{
    uint8_t m_ExtraFlag = 0;
    uint8_t m_ExtraByte = 1;
    uint16_t m_ExtraNumber = 1;
};

struct LibraryLevelBlock
{
    int32_t m_Level = 0;
    int32_t m_Second = 0;
};

// The stored size of an expression block (0: none) and a word 0.
struct ExpressionSizeBlock
{
    uint16_t m_Size = 0;
    uint16_t m_Reserved = 0;
};

#pragma pack(pop)

static_assert(sizeof(NumDisplayHead) == 12, "the numeric display head is 12 bytes");
static_assert(sizeof(NumDisplayBody) == 24, "the numeric display body is 24 bytes");
static_assert(sizeof(NumDisplayColourBlock) == 4, "the numeric display colour block is 4 bytes");
static_assert(sizeof(NumDisplayFormatBlock) == 8, "the numeric display format block is 8 bytes");
static_assert(sizeof(NumDisplayExtraBlock) == 4, "the numeric display extra block is 4 bytes");
static_assert(sizeof(LibraryLevelBlock) == 8, "the library level block is 8 bytes");
static_assert(sizeof(ExpressionSizeBlock) == 4, "an expression size is 4 bytes");
