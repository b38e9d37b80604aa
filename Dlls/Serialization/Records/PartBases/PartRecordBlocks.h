// The fixed blocks every part record of the screen document shares: the stored device address, the
// head of each level's block, the object-index entry and the stored form of a condition. Each is the
// memory image written and read as it lies, so each is packed and its size checked.
#pragma once
#include <cstdint>
#include <cstring>

#include "Records/Devices/UsedTagEntry.h"

#pragma pack(push, 1)

// The head of a level's block: its stored byte length, the category or class code, and the record's
// running number within that level.
struct BlockHeader
{
    uint8_t m_Length = 0;
    uint8_t m_Code = 0;
    uint16_t m_Number = 0;
};

// One half of an object-index entry: the family (or button) block, or the class block.
struct IndexBlock
{
    uint8_t m_Code = 0;
    uint8_t m_Category = 0;
    uint16_t m_Number = 0;
    int16_t m_AnchorX = 0;
    int16_t m_AnchorY = 0;
    uint32_t m_Position = 0;
};

struct ObjectIndexEntry
{
    IndexBlock m_Family;
    IndexBlock m_Class;
};

// The stored form of a display or operation condition. Bytes 0 to 7 are an address, or the length of
// the compiled code of an expression, or ten times the integer part of a number.
struct ConditionBlock
{
    UsedTagEntry m_Address;
    uint8_t m_Type = 255; // the file code of the condition type
    uint8_t m_Flags = 0;  // bit 0: a condition text follows
    uint16_t m_SubKindBits = 0;
};

// The text area of a numeric or character part and its design kinds and design-list counts; the numeric
// display, numeric input and character input store the same block.
struct PartFieldBlock
{
    uint16_t m_Width = 0;
    uint16_t m_Height = 0;
    uint16_t m_DesignWord = 0;
    uint16_t m_Reserved = 0;
    uint8_t m_DesignKind1 = 1; // 3 a picture design, 0 no design
    uint8_t m_DesignKind2 = 1;
    uint8_t m_CountB = 0;
    uint8_t m_CountA = 0;
};

#pragma pack(pop)

// Bytes 0 to 3 of a condition block as one word (a code length or ten times a number), and the word
// set with bytes 4 to 7 cleared.
inline uint32_t ConditionWord(const ConditionBlock& block)
{
    uint32_t value = 0;
    memcpy(&value, reinterpret_cast<const uint8_t*>(&block.m_Address), sizeof value);
    return value;
}

inline void SetConditionWord(ConditionBlock& block, uint32_t value)
{
    auto* bytes = reinterpret_cast<uint8_t*>(&block.m_Address);
    memset(bytes, 0, sizeof block.m_Address);
    memcpy(bytes, &value, sizeof value);
}

static_assert(sizeof(BlockHeader) == 4, "a block header is 4 bytes");
static_assert(sizeof(IndexBlock) == 12, "an index block is 12 bytes");
static_assert(sizeof(ObjectIndexEntry) == 24, "an object-index entry is 24 bytes");
static_assert(sizeof(ConditionBlock) == 12, "a condition block is 12 bytes");
static_assert(sizeof(PartFieldBlock) == 12, "a part field block is 12 bytes");
