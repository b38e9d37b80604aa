// One address an online monitor watches (its monitored-value record): where it is, its text and
// comment, and the two raw words the data acquisition delivered with their validity (1 acquired, -1
// not available). The first word also carries a value to be written. The device manager leaves the
// words and their validity at their defaults.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"

#pragma pack(push, 1)

class MonitorValueRecord
{
public:
    // construction
    MonitorValueRecord() = default;
    MonitorValueRecord(const MonitorValueRecord& source) = default;
    MonitorValueRecord& operator=(const MonitorValueRecord& source) = default;
    virtual ~MonitorValueRecord();

    // operations
    virtual MonitorValueRecord& CopyFrom(const MonitorValueRecord& source);

    // attributes
    uint8_t m_DeviceNumber = 0;
    uint32_t m_AddressNumber = 0;
    uint16_t m_BitNumber = 255;
    uint8_t m_StationNumber = 0;
    double m_FirstWordValue = 0;
    double m_SecondWordValue = 0;
    int32_t m_FirstWordValid = 1;
    int32_t m_SecondWordValid = 1;
    CString m_AddressText;
    CString m_Comment;
    int32_t m_Value = -1;
};

#pragma pack(pop)

static_assert(sizeof(MonitorValueRecord) == 48, "MonitorValueRecord layout");
