// The fixed blocks of a message display record: the head, the 44-byte body with the text layout,
// font and design, the slots of the embedded values and the tail with the control flags, colours and
// the design's text area. Each is written and read as the memory image it is.
#pragma once
#include <array>
#include <cstdint>

#include "Records/Devices/UsedTagEntry.h"
#include "Records/PartBases/PartRecordBlocks.h"

#pragma pack(push, 1)

struct MessageDisplayHead
{
    BlockHeader m_Head = {0, 30, 0};
    uint32_t m_HeadFlag = 0;
    std::array<uint8_t, 4> m_Reserved = {};
};

struct MessageDisplayBody
{
    uint8_t m_Mode = 0;
    uint8_t m_PieceCount = 0;
    uint8_t m_ValueCount = 0;
    uint8_t m_Flags = 0; // bit 0 the display page's fixed placement
    int16_t m_StartX = 0;
    int16_t m_StartY = 0;
    int16_t m_EndX = 0;
    int16_t m_EndY = 0;
    int16_t m_AnchorX = 0;
    int16_t m_AnchorY = 0;
    uint8_t m_TextColour = 0;
    uint8_t m_PlateColour = 0;
    uint8_t m_Reserved1 = 0;
    uint8_t m_SizeCode = 1;   // the font's second code
    uint8_t m_FontNumber = 1; // the font's first code; 34 and 50 mark fonts sized in dots
    uint8_t m_StyleCode = 0;
    uint8_t m_VerticalScale = 0;
    uint8_t m_HorizontalScale = 0; // the dot size of a font sized in dots
    uint8_t m_TextFlags = 0;       // bit 0 vertical text, bit 1 the second text flag
    uint8_t m_AlignmentBits = 0;
    std::array<uint8_t, 2> m_Reserved2 = {};
    uint8_t m_FromMessages = 0;
    uint8_t m_Level = 0;
    int16_t m_MessageNumber = 0;
    int16_t m_Width = 0;
    int16_t m_Height = 0;
    int16_t m_DesignWord = 0; // the picture's number, or the design number
    std::array<uint8_t, 2> m_Reserved3 = {};
    uint8_t m_DesignKind1 = 1; // 3 a picture, 0 none
    uint8_t m_DesignKind2 = 1;
    uint8_t m_CountB = 0; // entries of DesignListB that are stored
    uint8_t m_CountA = 0; // entries of DesignListA that are stored
};

struct EmbeddedValueSlot
{
    UsedTagEntry m_Address;
    uint8_t m_WordCount = 0;
    std::array<uint8_t, 3> m_Reserved = {};
};

struct MessageDisplayTail
{
    uint8_t m_ControlFlags = 0; // bit 0 the second control address, bits 1 and 2 the first
    uint8_t m_Colour1 = 0;
    uint8_t m_Colour2 = 0;
    uint8_t m_TailByte = 0;
    std::array<int16_t, 4> m_TextArea = {}; // left, top, right, bottom
};

#pragma pack(pop)

static_assert(sizeof(MessageDisplayHead) == 12, "the message display head is 12 bytes");
static_assert(sizeof(MessageDisplayBody) == 44, "the message display body is 44 bytes");
static_assert(sizeof(EmbeddedValueSlot) == 12, "an embedded value slot is 12 bytes");
static_assert(sizeof(MessageDisplayTail) == 12, "the message display tail is 12 bytes");
