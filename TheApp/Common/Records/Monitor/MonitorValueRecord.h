// The value of one monitored device address as the data-acquisition library delivers it: the two raw
// 16-bit words of the address (0 to 65535 each, kept as doubles) with a state per word (1 acquired,
// -1 not available). A value to write travels in the first word value.
#pragma once

#include <cstdint>

#include "CString.h"
#include "Records/DataRecord.h"

#pragma pack(push, 1)

class AddressNode;

class MonitorValueRecord : public DataRecord
{
public:
    // construction
    MonitorValueRecord() = default;
    MonitorValueRecord(const MonitorValueRecord& source) = default;
    MonitorValueRecord& operator=(const MonitorValueRecord& source) = default;
    ~MonitorValueRecord() override;

    // operations
    DataRecord& Assign(const DataRecord& source) override;
    virtual MonitorValueRecord& CopyFrom(const MonitorValueRecord& source);
    // Takes the device number, address, bit and station of a monitor row's address.
    void SetAddress(const AddressNode& address);

    // attributes
    uint8_t m_DeviceNumber = 0;
    uint32_t m_AddressNumber = 0;
    uint16_t m_BitNumber = 255; // 255: the whole word
    uint8_t m_StationNumber = 0;
    double m_FirstWordValue = 0;
    double m_SecondWordValue = 0;
    int32_t m_FirstWordValid = 1;
    int32_t m_SecondWordValid = 1;
    CString m_AddressText;
    CString m_CommentText;
    int32_t m_field11 = -1;
};

#pragma pack(pop)

static_assert(sizeof(MonitorValueRecord) == 48, "MonitorValueRecord layout");
