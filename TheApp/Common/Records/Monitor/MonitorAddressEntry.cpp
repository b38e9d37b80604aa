#include "Records/Monitor/MonitorAddressEntry.h"

MonitorAddressEntry::~MonitorAddressEntry() = default;

MonitorAddressEntry& MonitorAddressEntry::CopyFrom(const MonitorAddressEntry& source)
{
    return *this = source;
}
