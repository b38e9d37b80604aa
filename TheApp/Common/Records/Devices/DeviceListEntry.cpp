#include "Records/Devices/DeviceListEntry.h"

DeviceListEntry::~DeviceListEntry() = default;

DeviceListEntry& DeviceListEntry::CopyFrom(const DeviceListEntry& source)
{
    return *this = source;
}
