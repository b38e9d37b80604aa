// The fixed blocks of a lamp record: the kind block, the state block with the lamp's geometry,
// state address and design, the colour block and the 28-byte label block. Each is written and read
// as the memory image it is.
#pragma once
#include <array>
#include <cstdint>

#include "Records/Devices/UsedTagEntry.h"
#include "Records/PartBases/PartRecordBlocks.h"

#pragma pack(push, 1)

struct LampKindBlock
{
    BlockHeader m_Head = {0, 12, 0};
    uint32_t m_CommentFlag = 0;
};

struct LampStateBlock
{
    uint16_t m_AreaLeft = 0;
    uint16_t m_AreaTop = 0;
    uint16_t m_AreaWidth = 0; // unscaled
    uint16_t m_AreaHeight = 0;
    uint8_t m_LampFlags = 1; // bits 0 and 1 the lamp mode, bits 2 and 3 the first and second option
    uint8_t m_ThirdOption = 0;
    std::array<uint8_t, 2> m_Reserved = {};
    UsedTagEntry m_StateRef;
    uint16_t m_Width = 0; // scaled, plus one
    uint16_t m_Height = 0;
    uint16_t m_DesignValue2 = 0; // the second picture's reference, or the design number
    uint16_t m_DesignValue1 = 0;
    uint8_t m_DesignSource = 1; // 1 a design of the representation manager, 3 two pictures
    uint8_t m_DesignSourceAgain = 1;
    uint8_t m_CountA = 0; // entries of DesignListB that are stored
    uint8_t m_CountB = 0; // entries of DesignListA that are stored
};

struct LampColourBlock
{
    uint8_t m_Colour1 = 1;
    uint8_t m_Colour2 = 1;
    uint16_t m_Reserved = 0;
};

struct LampLabelBlock
{
    uint16_t m_LabelX = 0;
    uint16_t m_LabelY = 0;
    std::array<uint8_t, 3> m_Reserved1 = {};
    uint8_t m_SizeCode = 1;
    uint8_t m_FontNumber = 1; // the system-font kind marks labels stored with rendered bitmaps
    uint8_t m_TextCode = 0;
    uint8_t m_VerticalScale = 0;
    uint8_t m_HorizontalScale = 0; // the point size for fonts of variable height
    uint8_t m_Reserved2 = 0;
    uint8_t m_AlignmentBits = 0;
    uint16_t m_Reserved3 = 0;
    uint8_t m_TextSource = 0; // 1: the label texts are not stored
    uint8_t m_Security = 0;
    uint16_t m_Reserved4 = 0;
    uint16_t m_LabelValue1 = 0;
    uint16_t m_LabelValue2 = 0;
    uint16_t m_Label2Size = 0; // stored by the formats that count the second label's part, else 0
    uint16_t m_Label1Size = 0;
};

struct LampLibraryBlock
{
    uint32_t m_Groups = 0;
    uint32_t m_Reserved = 0;
};

#pragma pack(pop)

static_assert(sizeof(LampKindBlock) == 8, "the lamp kind block is 8 bytes");
static_assert(sizeof(LampStateBlock) == 32, "the lamp state block is 32 bytes");
static_assert(sizeof(LampColourBlock) == 4, "the lamp colour block is 4 bytes");
static_assert(sizeof(LampLabelBlock) == 28, "the lamp label block is 28 bytes");
static_assert(sizeof(LampLibraryBlock) == 8, "the lamp library block is 8 bytes");
