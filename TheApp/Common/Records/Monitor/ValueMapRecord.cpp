#include "Records/Monitor/ValueMapRecord.h"

ValueMapRecord::~ValueMapRecord() = default;

ValueMapRecord& ValueMapRecord::CopyFrom(const ValueMapRecord& source)
{
    return *this = source;
}
