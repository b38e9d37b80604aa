// The blocks of the format-3.30 logging-settings file that the later formats do not have: the 20-byte
// header, a logging entry's 64 bytes and its 4-byte items, and the quads of the alarm section's output
// flags. Each is the packed memory image written and read.
#pragma once
#include <array>
#include <cstdint>

#include "Records/Devices/UsedTagEntry.h"

namespace ser330
{
#pragma pack(push, 1)

struct LoggingHeader330
{
    static constexpr uint32_t kFormatWord = 8;
    static constexpr uint8_t kSecondFlagBit = 0x01;
    static constexpr uint8_t kOwnAddressBit = 0x02;

    uint32_t m_Format = kFormatWord;
    uint32_t m_Length = 0; // the header and the twenty entries with their items
    UsedTagEntry m_OwnAddress;
    uint16_t m_Reserved = 0;
    uint8_t m_FirstFlag = 0;
    uint8_t m_Flags = 0;
};

struct LoggingEntry330
{
    static constexpr uint8_t kSecondExtraBit = 0x01; // in m_FlagsA
    static constexpr uint8_t kFurtherFlagBit = 0x02; // in m_FlagsA
    static constexpr uint8_t kFourthExtraBit = 0x08; // in m_FlagsB
    static constexpr uint8_t kThirdExtraBit = 0x10;  // in m_FlagsB

    uint8_t m_Disable = 0; // the editor's code with 0 and 1 exchanged
    uint8_t m_Sampling = 0;
    uint8_t m_FirstExtraUsed = 0;
    uint8_t m_Reserved1 = 0;
    UsedTagEntry m_Source;
    UsedTagEntry m_Trigger; // the period in its first two bytes for sampling code 0
    UsedTagEntry m_FirstExtra;
    uint32_t m_Reserved2 = 0;
    uint8_t m_FlagsA = 0;
    uint8_t m_FlagsB = 0;
    uint16_t m_Reserved3 = 0;
    UsedTagEntry m_SecondExtra;
    UsedTagEntry m_ThirdExtra;
    UsedTagEntry m_FourthExtra;
    uint32_t m_ItemCount = 0;
};

struct LoggingItem330
{
    static constexpr uint8_t kMarkerBit = 0x10;

    uint8_t m_ItemFlag = 0;
    uint8_t m_Type = 0; // bits 0 to 3 the type, bit 4 the marker
    uint16_t m_Value = 0;
};

#pragma pack(pop)

static_assert(sizeof(LoggingHeader330) == 20, "the 3.30 logging header is 20 bytes");
static_assert(sizeof(LoggingEntry330) == 64, "a 3.30 logging entry is 64 bytes");
static_assert(sizeof(LoggingItem330) == 4, "a 3.30 logging item is 4 bytes");
} // namespace ser330
