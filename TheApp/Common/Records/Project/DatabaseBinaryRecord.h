// The one 128-byte record of the project database's binary settings file, stored as its memory
// image. The codes are kept to the values the panel knows: a value outside them is stored, and read
// back, as the code's default.
#pragma once

#include <array>
#include <cstdint>

#include "Records/Devices/UsedTagEntry.h"

#pragma pack(push, 1)

class DatabaseBinaryRecord
{
public:
    // construction
    DatabaseBinaryRecord();
    DatabaseBinaryRecord(const DatabaseBinaryRecord& source) = default;
    DatabaseBinaryRecord& operator=(const DatabaseBinaryRecord& source) = default;

    // operations: the codes in both directions
    static uint8_t ModeCode(int32_t value)
    {
        return value == 0 || value == 1 ? static_cast<uint8_t>(value) : 3;
    }
    static uint8_t FirstCode(int32_t value)
    {
        return value == 0 || value == 1 || value == 3 ? static_cast<uint8_t>(value) : 2;
    }
    static uint8_t SecondCode(int32_t value)
    {
        return value == 0 || value == 2 || value == 3 ? static_cast<uint8_t>(value) : 1;
    }
    static uint8_t ThirdCode(int32_t value) { return FirstCode(value); }
    static uint16_t FlagCode(int32_t value) { return value == 1 ? 1 : 0; }

    // attributes
    uint16_t m_RecordSize = 128;
    uint16_t m_Reserved2 = 0;
    std::array<uint8_t, 4> m_Block4 = {1, 0, 0, 0};
    std::array<uint8_t, 4> m_Block8 = {};
    std::array<uint8_t, 4> m_Block12 = {};
    uint8_t m_Byte16 = 1;
    uint8_t m_ModeCode = 0;
    uint16_t m_Reserved18 = 0;
    uint8_t m_Byte20 = 0;
    uint8_t m_Byte21 = 0;
    uint16_t m_Reserved22 = 0;
    uint8_t m_FirstCode = 2;
    uint8_t m_SecondCode = 1;
    uint8_t m_ThirdCode = 2;
    uint8_t m_Byte27 = 0;
    uint16_t m_FirstValue = 512;
    uint16_t m_SecondValue = 100;
    uint16_t m_ThirdValue = 0;
    uint16_t m_FourthValue = 0;
    uint16_t m_Flag = 0;
    uint16_t m_Reserved38 = 0;
    std::array<uint16_t, 4> m_Values40 = {128, 128, 128, 128};
    std::array<uint8_t, 16> m_Blocks48 = {};
    UsedTagEntry m_Address;
    std::array<uint8_t, 56> m_Reserved72 = {};
};

#pragma pack(pop)

static_assert(sizeof(DatabaseBinaryRecord) == 128, "DatabaseBinaryRecord layout");
