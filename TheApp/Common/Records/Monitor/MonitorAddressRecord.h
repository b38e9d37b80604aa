// The monitored address that the online window keeps (bit 255 meaning a word address).
#pragma once

#include <array>
#include <cstdint>

#pragma pack(push, 1)

class MonitorAddressRecord
{
public:
    // construction
    MonitorAddressRecord() = default;
    MonitorAddressRecord(const MonitorAddressRecord& source) = default;
    MonitorAddressRecord& operator=(const MonitorAddressRecord& source) = default;
    virtual ~MonitorAddressRecord();

    // operations
    virtual MonitorAddressRecord& CopyFrom(const MonitorAddressRecord& source);

    // attributes
    uint8_t m_field1 = 0;
    uint16_t m_field2 = 255;
    uint32_t m_field3 = 0;
    uint8_t m_field4 = 0;
    int32_t m_field5 = -1;
    uint32_t m_field6 = 1;
    uint32_t m_field7 = 0;
};

#pragma pack(pop)

static_assert(sizeof(MonitorAddressRecord) == 4 + 20, "MonitorAddressRecord layout");
