#include "Records/Monitor/MonitorTextListRecord.h"

MonitorTextListRecord::~MonitorTextListRecord() = default;

MonitorTextListRecord& MonitorTextListRecord::CopyFrom(const MonitorTextListRecord& source)
{
    return *this = source;
}
