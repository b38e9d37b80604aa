#include "Records/Monitor/MonitorAddressRecord.h"

MonitorAddressRecord::~MonitorAddressRecord() = default;

MonitorAddressRecord& MonitorAddressRecord::CopyFrom(const MonitorAddressRecord& source)
{
    return *this = source;
}

DeviceAddressRecord::~DeviceAddressRecord() = default;

DeviceAddressRecord& DeviceAddressRecord::CopyFrom(const DeviceAddressRecord& source)
{
    return *this = source;
}
