#include "Records/Monitor/MonitorItemRecord.h"

MonitorItemRecord::~MonitorItemRecord() = default;

MonitorItemRecord& MonitorItemRecord::CopyFrom(const MonitorItemRecord& source)
{
    return *this = source;
}

IndexWordRecord::~IndexWordRecord() = default;
