#include "Records/Monitor/IntegerMapRecord.h"

WordPairRecord::~WordPairRecord() = default;

WordPairRecord& WordPairRecord::CopyFrom(const WordPairRecord& source)
{
    return *this = source;
}
