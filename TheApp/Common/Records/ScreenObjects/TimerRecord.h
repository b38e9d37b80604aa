// The record of the timer part: two 16-bit values and three words after the parts level.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/PartsRecord.h"

#pragma pack(push, 1)

class TimerRecord : public PartsRecord
{
public:
    // construction
    TimerRecord();
    TimerRecord(const TimerRecord& source) = default;
    TimerRecord& operator=(const TimerRecord& source) = default;
    ~TimerRecord() override;

    // operations
    virtual TimerRecord& CopyFrom(const TimerRecord& source);

    // attributes
    uint16_t m_field1 = 0xFFFF;
    uint16_t m_field2 = 1;
    std::array<uint32_t, 3> m_field3 = {};
};

#pragma pack(pop)
