// The fixed blocks of the picture display record, each written and read as the memory image it is.
#pragma once
#include <array>
#include <cstdint>

#include "Records/PartBases/PartRecordBlocks.h"

#pragma pack(push, 1)

struct PictureDisplayKindBlock
{
    BlockHeader m_Head = {0, 16, 0};
    uint16_t m_CommentFlag = 0;
    uint16_t m_Constant = 10;
};

struct PictureListBlock
{
    uint8_t m_Count = 1;
    uint8_t m_SwitchingMode = 0; // 0, 1 by the switching address; 2 by the interval
    uint8_t m_PairFlags = 0;     // bit 0 the first address pair, bit 1 the second
    uint8_t m_DisplayFlags = 0;  // bit 0 the display flag, bit 1 display option 1
};

struct PictureGeometryBlock
{
    uint8_t m_Flags = 1;
    std::array<uint8_t, 3> m_Reserved1 = {};
    uint16_t m_Reserved2 = 0;
    uint16_t m_Reserved3 = 0;
    uint16_t m_Width = 0;
    uint16_t m_Height = 0;
};

struct PictureSecurityBlock
{
    uint8_t m_Reserved1 = 0;
    uint8_t m_Groups = 0;
    uint16_t m_Reserved2 = 0;
};

struct LibrarySecurityBlock
{
    uint32_t m_Groups = 0;
    uint32_t m_Reserved = 0;
};

struct PictureTableEntry
{
    uint16_t m_Offset = 0;
    uint16_t m_Reserved = 0;
};

struct PictureEntry
{
    uint8_t m_Flags = 0x03; // bits 0 and 1 always, bit 7 the picture flag
    uint8_t m_Reserved1 = 0;
    int16_t m_Reference = 0;
    std::array<uint8_t, 8> m_Reserved2 = {};
};

#pragma pack(pop)

static_assert(sizeof(PictureDisplayKindBlock) == 8, "the kind block is 8 bytes");
static_assert(sizeof(PictureListBlock) == 4, "the picture block is 4 bytes");
static_assert(sizeof(PictureGeometryBlock) == 12, "the geometry block is 12 bytes");
static_assert(sizeof(PictureSecurityBlock) == 4, "the security byte block is 4 bytes");
static_assert(sizeof(LibrarySecurityBlock) == 8, "the library security block is 8 bytes");
static_assert(sizeof(PictureTableEntry) == 4, "a picture table entry is 4 bytes");
static_assert(sizeof(PictureEntry) == 12, "a picture entry is 12 bytes");
