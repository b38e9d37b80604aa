#include "Records/Monitor/MonitorValueRecord.h"

MonitorValueRecord::~MonitorValueRecord() = default;

MonitorValueRecord& MonitorValueRecord::CopyFrom(const MonitorValueRecord& source)
{
    return *this = source;
}
