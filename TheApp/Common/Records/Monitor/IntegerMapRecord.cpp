#include "Records/Monitor/IntegerMapRecord.h"

#include "Records/MapCopy.h"

IntegerMapRecord::~IntegerMapRecord() = default;

IntegerMapRecord& IntegerMapRecord::CopyFrom(const IntegerMapRecord& source)
{
    return *this = source;
}

WordPairRecord::~WordPairRecord() = default;

WordPairRecord& WordPairRecord::CopyFrom(const WordPairRecord& source)
{
    return *this = source;
}
