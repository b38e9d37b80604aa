#include "Records/Monitor/MonitorListRecord.h"

RecordArrayHolder::~RecordArrayHolder() = default;

RecordArrayHolder& RecordArrayHolder::CopyFrom(const RecordArrayHolder& source)
{
    return *this = source;
}
