// The fixed blocks of the selector switch record: the kind block, the option block, one block per
// switch position, the option block of a position's address and the tail with the face rectangle and
// colours. Each is the memory image written and read as it lies; the design blocks are the ones the
// area-edited parts share.
#pragma once
#include <array>
#include <cstdint>

#include "Records/PartBases/PartRecordBlocks.h"

#pragma pack(push, 1)

struct SelectorKindBlock
{
    BlockHeader m_Head = {0, 25, 0};
    uint16_t m_CommentFlag = 0;
    uint16_t m_Value = 10;
    uint16_t m_NumberValue = 0;
    uint16_t m_Reserved = 0;
};

struct SelectorOptionBlock
{
    uint8_t m_Mode = 0; // 0 to 6: the positions and lever sets in use
    uint8_t m_OptionFlag = 0;
    uint16_t m_OptionValue = 0;
    uint8_t m_Flags = 0;          // bit 0 used
    uint8_t m_SecurityGroups = 0; // group A in the low four bits, group B in the high
    uint8_t m_Reserved1 = 2;
    uint8_t m_Reserved2 = 0;
};

struct SelectorPositionBlock
{
    uint16_t m_TextLeft = 0;
    uint16_t m_TextTop = 3;
    uint8_t m_Colour = 0;
    uint8_t m_Reserved1 = 248;
    uint8_t m_Reserved2 = 0;
    std::array<uint8_t, 2> m_FontSelector = {1, 1};
    uint8_t m_Code = 0;
    std::array<uint8_t, 2> m_Alignment = {};
    uint8_t m_Reserved3 = 0;
    uint8_t m_Index = 0;
    std::array<uint8_t, 2> m_Reserved4 = {};
    uint16_t m_TextNumber = 0;
    uint16_t m_Reserved5 = 0;
};

struct SelectorAddressOption
{
    std::array<uint8_t, 4> m_Bytes = {1, 0, 0, 0};
};

struct SelectorTailBlock
{
    int16_t m_FaceLeft = 0; // relative to the design offset
    int16_t m_FaceTop = 0;
    int16_t m_FaceWidth = 0;
    int16_t m_FaceHeight = 0;
    uint8_t m_BodyColour = 0;
    uint8_t m_Reserved1 = 0;
    uint8_t m_AddressOption = 0; // when set the positions' addresses are not listed as written
    uint8_t m_Reserved2 = 0;
};

#pragma pack(pop)

static_assert(sizeof(SelectorKindBlock) == 12, "the selector's kind block is 12 bytes");
static_assert(sizeof(SelectorOptionBlock) == 8, "the selector's option block is 8 bytes");
static_assert(sizeof(SelectorPositionBlock) == 20, "a position block is 20 bytes");
static_assert(sizeof(SelectorAddressOption) == 4, "an address option block is 4 bytes");
static_assert(sizeof(SelectorTailBlock) == 12, "the selector's tail block is 12 bytes");
