// The fixed blocks of a character input record, each written and read as the memory image it is;
// the text setting block is that of the numeric input, the field block that of every numeric part.
#pragma once
#include <array>
#include <cstdint>

#include "Records/InputsAndDisplays/NumInputRecordBlocks.h"
#include "Records/PartBases/PartRecordBlocks.h"

#pragma pack(push, 1)

struct ChrInputHead
{
    BlockHeader m_Head = {0, 27, 0};
    uint16_t m_CodeWord = 0; // 1 when the editor's code field is 1
    uint16_t m_Constant = 10;
};

// Positions counted from the head: the field block, a word 0, the address block, a word 0.
struct ChrInputOffsets
{
    std::array<uint32_t, 4> m_Offset = {};
};

struct ChrInputBody
{
    std::array<uint8_t, 4> m_Reserved1 = {};
    uint16_t m_Reserved2 = 0;
    uint16_t m_Reserved3 = 0;
    uint16_t m_Width = 0;
    uint16_t m_Height = 0;
    uint8_t m_DataCharacters = 40;
    uint8_t m_DisplayCharacters = 20;
    uint8_t m_TextColour = 0;
    uint8_t m_PlateColour = 0; // 248 without a drawn design
    uint8_t m_FlagA = 1;
    uint8_t m_Mode = 2;
    uint16_t m_ValueWord1 = 1000;
};

struct ChrInputPoint
{
    int16_t m_X = 0;
    int16_t m_Y = 0;
};

struct ChrInputColourBlock
{
    uint8_t m_SecondColour = 28;
    uint8_t m_FlagB = 0;
    uint8_t m_Levels = 0; // low 4 bits level B, high 4 bits level A
    uint8_t m_Constant = 2;
};

struct ChrInputAddressBlock
{
    uint8_t m_OptionBits = 0; // bit 0 option 1, 1 option 2, 2 no address, 3 third address, 4 option 4, 5 option 5
    uint8_t m_OrderNumber = 0;
    uint8_t m_FlagC = 0;
    uint8_t m_UseSecondAddress = 0;
    UsedTagEntry m_SecondAddress;
    UsedTagEntry m_ThirdAddress;
    std::array<uint8_t, 8> m_Reserved = {};
};

#pragma pack(pop)

static_assert(sizeof(ChrInputHead) == 8, "the character input head is 8 bytes");
static_assert(sizeof(ChrInputOffsets) == 16, "the character input offsets are 16 bytes");
static_assert(sizeof(ChrInputBody) == 20, "the character input body is 20 bytes");
static_assert(sizeof(ChrInputPoint) == 4, "the character input point is 4 bytes");
static_assert(sizeof(ChrInputColourBlock) == 4, "the character input colour block is 4 bytes");
static_assert(sizeof(ChrInputAddressBlock) == 28, "the character input address block is 28 bytes");
