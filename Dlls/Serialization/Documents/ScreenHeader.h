// The 56-byte header that opens a base or a popup screen document, and the 8-byte entry of the base
// screen's linked-screen table. Both are stored as their memory image.
#pragma once
#include <cstdint>

#pragma pack(push, 1)

struct ScreenHeader
{
    static constexpr uint8_t kBaseScreenMark = 1;
    static constexpr uint8_t kPopupScreenMark = 7;

    explicit ScreenHeader(uint8_t kindMark = kBaseScreenMark) : m_KindMark(kindMark) {}

    uint8_t m_KindMark;
    uint8_t m_ColourCode = 0;
    int16_t m_ScreenNumber = 0;
    int16_t m_Width = 320;
    int16_t m_Height = 240;
    uint8_t m_OptionByte = 0;
    uint8_t m_PopupOptionBits = 0;
    int16_t m_InputOrder = 0;
    uint32_t m_FigureOffset = 0;
    uint32_t m_LinkedTableOffset = 0; // a popup has no table: 0
    uint32_t m_Reserved20 = 0;
    uint32_t m_PartOffset = 0;
    uint32_t m_ScriptOffset = 0;
    uint32_t m_ValueOffset = 0;
    uint32_t m_EntryOffset = 0;
    uint32_t m_Reserved40 = 0;
    uint32_t m_AddressOffset = 0;
    uint8_t m_TitleFontCode = 0;    // popup only
    uint8_t m_TitleFromMessage = 0; // popup only
    int16_t m_TitleMessage = 0;     // popup only
    uint8_t m_SecondOptionByte = 0; // base screen only
    uint8_t m_Percentage = 0;       // popup only
    uint8_t m_PopupMode = 0;        // popup only
    uint8_t m_Reserved55 = 0;
};

// The popup's header block: all zero but for its kind mark (the title font code is set apart).
struct PopupScreenHeader : ScreenHeader
{
    PopupScreenHeader() : ScreenHeader(kPopupScreenMark)
    {
        m_Width = 0;
        m_Height = 0;
    }
};

// One linked screen: its number, 0, and its position; the screen itself stands at 0, 0.
struct LinkedScreenEntry
{
    int16_t m_ScreenNumber = 0;
    uint16_t m_Reserved = 0;
    int16_t m_X = 0;
    int16_t m_Y = 0;
};

// The two 16-bit values written after the script numbers.
struct ScreenValue
{
    int16_t m_First = 0;
    int16_t m_Second = -1;
};

#pragma pack(pop)

static_assert(sizeof(ScreenHeader) == 56, "a screen header is 56 bytes");
static_assert(sizeof(PopupScreenHeader) == 56, "the popup header block is 56 bytes");
static_assert(sizeof(LinkedScreenEntry) == 8, "a linked-screen entry is 8 bytes");
static_assert(sizeof(ScreenValue) == 4, "the screen value is 4 bytes");
