#include "Records/Monitor/MonitorEntryList.h"

MonitorEntryList::~MonitorEntryList() = default;

MonitorEntryList& MonitorEntryList::CopyFrom(const MonitorEntryList& source)
{
    return *this = source;
}
