// The block of the format-2.00 alarm parts that the later records lay out otherwise: the alarm log's
// 56-byte log block, read as the memory image it is. The parts' other blocks are the later records' as
// they stand.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

namespace ser200
{
struct AlarmLogBlock200
{
    uint32_t m_Reserved1 = 0;
    int16_t m_DesignNumber = 0;
    uint16_t m_Reserved2 = 0;
    uint8_t m_LogSwitch = 0;                                    // exactly 1: on
    std::array<uint8_t, 6> m_Colours = {0, 20, 24, 28, 247, 0}; // the fifth is the part colour
    std::array<uint8_t, 17> m_Reserved3 = {};
    uint8_t m_FontCode = 2;
    uint8_t m_TextStyle = 0;
    uint8_t m_HorizontalScale = 1; // 16 dots a step of it make the line height
    uint8_t m_VerticalScale = 1;
    std::array<uint8_t, 6> m_Reserved4 = {};
    uint16_t m_RowSetting = 1;
    uint32_t m_Reserved5 = 0;
    uint8_t m_RowMode = 0;     // exactly 1: the editor's row mode 4, else 3
    uint8_t m_OptionFlags = 0; // bits 1 and 2: two switches
    uint16_t m_Reserved6 = 0;
    uint16_t m_FirstPosition = 0;
    uint16_t m_SecondPosition = 0;
};

} // namespace ser200

#pragma pack(pop)

static_assert(sizeof(ser200::AlarmLogBlock200) == 56, "the 2.00 alarm log block is 56 bytes");
static_assert(offsetof(ser200::AlarmLogBlock200, m_FontCode) == 32 &&
                  offsetof(ser200::AlarmLogBlock200, m_RowSetting) == 42 &&
                  offsetof(ser200::AlarmLogBlock200, m_FirstPosition) == 52,
              "the 2.00 alarm log block's fields at their offsets");
