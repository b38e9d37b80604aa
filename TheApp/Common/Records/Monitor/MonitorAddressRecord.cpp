#include "Records/Monitor/MonitorAddressRecord.h"

MonitorAddressRecord::~MonitorAddressRecord() = default;

MonitorAddressRecord& MonitorAddressRecord::CopyFrom(const MonitorAddressRecord& source)
{
    return *this = source;
}
