#include "Records/Monitor/MonitorValueRecord.h"

#include "Records/Monitor/AddressNode.h"

MonitorValueRecord::~MonitorValueRecord() = default;

DataRecord& MonitorValueRecord::Assign(const DataRecord& source)
{
    if (auto* values = dynamic_cast<const MonitorValueRecord*>(&source))
        CopyFrom(*values);
    return *this;
}

MonitorValueRecord& MonitorValueRecord::CopyFrom(const MonitorValueRecord& source)
{
    return *this = source;
}

void MonitorValueRecord::SetAddress(const AddressNode& address)
{
    m_DeviceNumber = address.m_DeviceNumber;
    m_AddressNumber = address.m_AddressNumber;
    m_BitNumber = address.m_BitNumber;
    m_StationNumber = address.m_StationNumber;
}
