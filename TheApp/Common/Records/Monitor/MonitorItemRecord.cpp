#include "Records/Monitor/MonitorItemRecord.h"

MonitorItemRecord::~MonitorItemRecord() = default;

MonitorItemRecord& MonitorItemRecord::CopyFrom(const MonitorItemRecord& source)
{
    return *this = source;
}

MonitorEntryRecord::~MonitorEntryRecord() = default;

MonitorEntryRecord& MonitorEntryRecord::CopyFrom(const MonitorEntryRecord& source)
{
    return *this = source;
}

IndexWordRecord::~IndexWordRecord() = default;
