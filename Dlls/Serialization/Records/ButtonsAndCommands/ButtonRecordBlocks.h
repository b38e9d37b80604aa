// The fixed blocks of a button record: its block head with the button number, its geometry, its
// design and the 32-byte label block. Each is written and read as the memory image it is.
#pragma once
#include <array>
#include <cstdint>

#include "Records/PartBases/PartRecordBlocks.h"

#pragma pack(push, 1)

struct ButtonBlock
{
    BlockHeader m_Head = {8, 7, 0};
    uint16_t m_Reserved = 0;
    uint16_t m_Constant = 10;
};

struct ButtonGeometry
{
    uint16_t m_Reserved1 = 0;
    uint16_t m_Reserved2 = 0;
    uint16_t m_Width = 0;
    uint16_t m_Height = 0;
    uint8_t m_OptionBits = 0; // bit 0 option 1, bit 4 the button's own address, bit 6 option 2
    uint8_t m_Code = 0;
    uint16_t m_Value = 0;
    uint32_t m_Reserved3 = 0;
};

struct ButtonDesign
{
    uint16_t m_ScaledWidth = 0; // plus one
    uint16_t m_ScaledHeight = 0;
    uint16_t m_DesignNumber1 = 0;
    uint16_t m_DesignNumber2 = 0;
    uint8_t m_DesignKind = 1; // 1 a design of the representation manager, 3 a picture
    uint8_t m_DesignBits = 1;
    uint8_t m_CountB = 0; // entries of DesignListB that are stored
    uint8_t m_CountA = 0;
};

struct ButtonLabelBlock
{
    uint8_t m_Colour1 = 1;
    uint8_t m_Colour2 = 1;
    uint16_t m_Reserved1 = 0;
    uint16_t m_TextX = 0;
    uint16_t m_TextY = 0;
    std::array<uint8_t, 3> m_Reserved2 = {};
    uint8_t m_FontNumber = 1;
    uint8_t m_FontKind = 1; // the system-font kind marks labels stored with rendered bitmaps
    uint8_t m_FontTypeCode = 0;
    uint8_t m_VerticalScale = 0;
    uint8_t m_HorizontalScale = 0; // the dot size for fonts of variable height
    uint8_t m_Reserved3 = 0;
    uint8_t m_AlignmentBits = 0;
    uint16_t m_Reserved4 = 0;
    uint8_t m_TextSource = 0; // 0 texts, 1 message numbers
    uint8_t m_Levels = 0;     // low nibble the first level, high nibble the second
    // The editor's three label words in their order: the separate off-text flag and the off- and
    // on-state message numbers, which a label from message numbers is shown by.
    std::array<uint16_t, 3> m_EditorValues = {};
    uint16_t m_Label2Size = 0;
    uint16_t m_Label1Size = 0;
};

#pragma pack(pop)

static_assert(sizeof(ButtonBlock) == 8, "the button block is 8 bytes");
static_assert(sizeof(ButtonGeometry) == 16, "the button geometry is 16 bytes");
static_assert(sizeof(ButtonDesign) == 12, "the button design is 12 bytes");
static_assert(sizeof(ButtonLabelBlock) == 32, "the button label block is 32 bytes");
