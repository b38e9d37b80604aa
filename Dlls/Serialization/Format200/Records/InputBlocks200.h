// The fixed blocks of the format-2.00 numeric display, numeric input and character input, each read as
// the memory image it is. The numeric display's format block and size block are the later display's
// (NumDisplayBody, PartFieldBlock); these are 2.00's own.
#pragma once
#include <array>
#include <cstdint>

#pragma pack(push, 1)

namespace ser200
{
// The 8 bytes behind the part header of every data part: its byte 1 the stored type, the 16-bit count
// the record answers, and the flag value (only exactly 1 turns the editor's flag on).
struct DataKindBlock200
{
    uint8_t m_Reserved = 0;
    uint8_t m_StoredType = 0;
    uint16_t m_Count = 0;
    uint32_t m_FlagValue = 0;
};

// The text position code the displays keep before their comment.
struct TextPositionBlock200
{
    uint8_t m_TextPosition = 0;
    std::array<uint8_t, 3> m_Reserved = {};
};

struct NumInputBlock200
{
    std::array<uint8_t, 8> m_Reserved = {};
    int16_t m_Width = 0;
    int16_t m_Height = 0;
    uint8_t m_DigitCount = 0; // 0: no decimal places
    uint8_t m_SecondDigitCount = 1;
    uint8_t m_TypeByte = 2;    // low 4 bits the data-type code, bit 4 the type flag
    uint8_t m_OptionFlags = 0; // bit 1 clear: first option on; bit 2 the second address used
    uint8_t m_FirstColour = 0;
    uint8_t m_PartColour = 0;
    uint8_t m_TextPosition = 0;
    uint8_t m_ThirdColour = 28;
    uint8_t m_FirstSwitch = 0;
    uint8_t m_SecondSwitch = 0;
    uint16_t m_FirstSetting = 1000;
};

struct InputSettings200
{
    uint16_t m_SecondSetting = 0;
    uint16_t m_ThirdSetting = 0;
};

struct InputFontBlock200
{
    std::array<uint8_t, 7> m_Reserved = {};
    uint8_t m_FontType = 2;
    uint8_t m_FontCode = 1;
    uint8_t m_TextStyle = 0;
    uint8_t m_HorizontalScale = 1;
    uint8_t m_VerticalScale = 1;
    std::array<uint8_t, 4> m_Reserved2 = {};
};

// The inputs' size block: their width and height are in the input block.
struct InputSizeBlock200
{
    std::array<uint16_t, 2> m_Reserved = {};
    uint16_t m_DesignNumber = 0;
    uint32_t m_Reserved2 = 0;
    uint8_t m_FirstCount = 0;
    uint8_t m_SecondCount = 0;
};

struct NumInputLimitBlock200
{
    uint8_t m_FirstCode = 0;
    uint8_t m_Reserved = 0;
    uint8_t m_SecondCode = 0;
    uint8_t m_LimitFlags = 0; // bit 0 first limit, bit 1 second limit, bit 2 limits are addresses
};

struct ChrInputBlock200
{
    std::array<uint8_t, 8> m_Reserved = {};
    int16_t m_Width = 0;
    int16_t m_Height = 0;
    uint8_t m_FirstCount = 40;
    uint8_t m_SecondCount = 20;
    uint8_t m_FirstColour = 0;
    uint8_t m_PartColour = 0;
    uint8_t m_TextPosition = 0;
    uint8_t m_InputSwitch = 0;
    uint16_t m_FirstSetting = 1000;
};

struct ChrColourBlock200
{
    uint8_t m_ThirdColour = 28;
    uint8_t m_Option = 0; // not 0: on
    std::array<uint8_t, 2> m_Reserved = {};
};

struct ChrSwitchBlock200
{
    uint8_t m_FirstSwitch = 0;
    uint8_t m_Reserved = 0;
    uint8_t m_SecondSwitch = 0;
    uint8_t m_SecondAddressUsed = 0; // exactly 1: the second address is read and registered
};
} // namespace ser200

#pragma pack(pop)

static_assert(sizeof(ser200::DataKindBlock200) == 8, "a data part's kind block is 8 bytes");
static_assert(sizeof(ser200::TextPositionBlock200) == 4, "the text position block is 4 bytes");
static_assert(sizeof(ser200::NumInputBlock200) == 24, "the numeric input block is 24 bytes");
static_assert(sizeof(ser200::InputSettings200) == 4, "the input settings block is 4 bytes");
static_assert(sizeof(ser200::InputFontBlock200) == 16, "the input font block is 16 bytes");
static_assert(sizeof(ser200::InputSizeBlock200) == 12, "the input size block is 12 bytes");
static_assert(sizeof(ser200::NumInputLimitBlock200) == 4, "the numeric input limit block is 4 bytes");
static_assert(sizeof(ser200::ChrInputBlock200) == 20, "the character input block is 20 bytes");
static_assert(sizeof(ser200::ChrColourBlock200) == 4, "the character input colour block is 4 bytes");
static_assert(sizeof(ser200::ChrSwitchBlock200) == 4, "the character input switch block is 4 bytes");
