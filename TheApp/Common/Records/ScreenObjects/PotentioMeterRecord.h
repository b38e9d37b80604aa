// The record of the potentiometer part: words, an 8-byte block and the range maximum.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/PartsRecord.h"

#pragma pack(push, 1)

class PotentioMeterRecord : public PartsRecord
{
public:
    // construction
    PotentioMeterRecord();
    PotentioMeterRecord(const PotentioMeterRecord& source) = default;
    PotentioMeterRecord& operator=(const PotentioMeterRecord& source) = default;
    ~PotentioMeterRecord() override;

    // operations
    virtual PotentioMeterRecord& CopyFrom(const PotentioMeterRecord& source);

    // attributes
    std::array<uint32_t, 2> m_field1 = {};
    std::array<uint8_t, 8> m_field2 = {};
    double m_RangeMaximum = 100.0;
    uint32_t m_field4 = 0;
    uint32_t m_field5 = 40;
};

#pragma pack(pop)
