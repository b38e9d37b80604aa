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

    // The timer's settings as the screen file keeps them: setting A, the constant time, where the time
    // comes from (0 the constant, 1 the time address), the option and the time address.
    int16_t& SettingA() { return reinterpret_cast<int16_t&>(m_TimerNumber); }
    uint16_t& ConstantTime() { return m_TimerValue; }
    uint32_t& TimeSource() { return m_ValueFlag; }
    uint32_t& TimerOption() { return m_TimeForm; }
    uint32_t& TimeAddressHandle() { return m_ValueAddress; }

    // attributes
    uint16_t m_TimerNumber = 0xFFFF;
    uint16_t m_TimerValue = 1;
    uint32_t m_ValueFlag = 0; // 1: the value is read from the value address
    uint32_t m_TimeForm = 0;  // 0 minutes and seconds, 1 seconds alone
    uint32_t m_ValueAddress = 0;
};

#pragma pack(pop)

static_assert(sizeof(TimerRecord) == 782, "TimerRecord layout");
