// The monitored address that the online window keeps, and the device-address record of the
// word-block, text-array and four-text monitor records (bit 255 meaning a word address).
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

class DeviceAddressRecord
{
public:
    // construction
    DeviceAddressRecord() = default;
    DeviceAddressRecord(const DeviceAddressRecord& source) = default;
    DeviceAddressRecord& operator=(const DeviceAddressRecord& source) = default;
    virtual ~DeviceAddressRecord();

    // operations
    virtual DeviceAddressRecord& CopyFrom(const DeviceAddressRecord& source);

    // attributes
    uint8_t m_Device = 0;
    uint8_t m_Station = 0;
    uint32_t m_Address = 0;
    uint16_t m_Bit = 255;
    std::array<uint32_t, 2> m_field5 = {};
    int32_t m_AddressKind = -1;
};

#pragma pack(pop)

static_assert(sizeof(MonitorAddressRecord) == 4 + 20, "MonitorAddressRecord layout");
static_assert(sizeof(DeviceAddressRecord) == 4 + 20, "DeviceAddressRecord layout");
