#include "Records/Values/CompactValueRecord.h"

CompactValueRecord::~CompactValueRecord() = default;

CompactValueRecord& CompactValueRecord::CopyFrom(const CompactValueRecord& source)
{
    return *this = source;
}

ValueTextRecord::~ValueTextRecord() = default;

ValueTextRecord& ValueTextRecord::CopyFrom(const ValueTextRecord& source)
{
    return *this = source;
}
