#include "Records/Monitor/WordBlockMonitorRecord.h"

WordBlockMonitorRecord::~WordBlockMonitorRecord() = default;

WordBlockMonitorRecord& WordBlockMonitorRecord::CopyFrom(const WordBlockMonitorRecord& source)
{
    // The level rule: the address level stays as it is, since the base's own CopyFrom copies it.
    const DeviceAddress address(*this);
    *this = source;
    DeviceAddress::operator=(address);
    return *this;
}
