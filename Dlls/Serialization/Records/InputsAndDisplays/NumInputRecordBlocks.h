// The fixed blocks of a numeric input record, each written and read as the memory image it is.
#pragma once
#include <array>
#include <cstdint>

#include "Records/PartBases/PartRecordBlocks.h"

#pragma pack(push, 1)

struct NumInputHead
{
    BlockHeader m_Head = {0, 19, 0};
    uint16_t m_HeadFlag = 0; // 1 when the editor's head flag is 1
    uint16_t m_Constant = 10;
};

// Positions counted from the head: the field block, a word never set, the option block, and the
// block after the display condition.
struct NumInputOffsets
{
    std::array<uint32_t, 4> m_Offset = {};
};

struct NumInputBody
{
    std::array<uint8_t, 4> m_Reserved1 = {};
    uint16_t m_Reserved2 = 0;
    uint16_t m_Reserved3 = 0;
    uint16_t m_Width = 0;
    uint16_t m_Height = 0;
    uint8_t m_DecimalPlaces = 0;
    uint8_t m_DigitCount = 1;
    uint8_t m_TypeByte = 2;    // low 4 bits the data-type code, bit 4 the type flag
    uint8_t m_FormatFlags = 0; // bit 1 option B off, bit 2 second address, bit 3 option C, bit 4 option D
    char m_DecimalPoint = '.';
    uint8_t m_Constant = 2;
    uint8_t m_Reserved4 = 0;
    uint8_t m_AddressMode = 0;
    uint8_t m_TextColour = 0;
    uint8_t m_PlateColour = 0; // 248 without a drawn design
    uint8_t m_Levels = 0;      // low 4 bits level B, high 4 bits level A
    uint8_t m_SecondColour = 28;
    uint8_t m_ModeA = 0;
    uint8_t m_KeypadMode = 2;
    uint16_t m_KeypadScreen = 3001;
};

struct KeypadPosition
{
    int16_t m_X = 0;
    int16_t m_Y = 0;
};

// The text area and font of an input field; the character input stores the same block.
struct InputSettingBlock
{
    int16_t m_TextX = 0;
    int16_t m_TextY = 0;
    std::array<uint8_t, 3> m_Reserved1 = {};
    uint8_t m_FontNumber = 2;
    uint8_t m_FontCode = 1; // 34, 50 and 66 a font sized in dots
    uint8_t m_StyleCode = 0;
    uint8_t m_VerticalScale = 0;
    uint8_t m_HorizontalScale = 0; // or the dot size of a font sized in dots
    uint8_t m_Reserved2 = 0;
    uint8_t m_AlignmentByte = 0; // 16 + the alignment
    std::array<uint8_t, 2> m_Reserved3 = {};
};

struct NumInputOptionBlock
{
    uint8_t m_OptionBits = 0; // bit 0 A, 1 B, 2 no address, 4 D, 5 E
    uint8_t m_InputOrder = 0;
    uint8_t m_OptionF = 0;
    uint8_t m_LimitBits = 0; // 0 lower, 1 upper, 2 from addresses, 3 third address, 6 expression 2, 7 expression 1
};

struct NumInputExtraBlock
{
    uint8_t m_ExtraFlag = 0;
    uint8_t m_ExtraByte = 1;
    int16_t m_ExtraNumber = 1;
};

#pragma pack(pop)

static_assert(sizeof(NumInputHead) == 8, "the numeric input head is 8 bytes");
static_assert(sizeof(NumInputOffsets) == 16, "the numeric input offsets are 16 bytes");
static_assert(sizeof(NumInputBody) == 28, "the numeric input body is 28 bytes");
static_assert(sizeof(KeypadPosition) == 4, "the keypad position is 4 bytes");
static_assert(sizeof(InputSettingBlock) == 16, "the input setting block is 16 bytes");
static_assert(sizeof(NumInputOptionBlock) == 4, "the numeric input option block is 4 bytes");
static_assert(sizeof(NumInputExtraBlock) == 4, "the numeric input extra block is 4 bytes");
