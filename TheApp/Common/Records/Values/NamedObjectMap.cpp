#include "Records/Values/NamedObjectMap.h"

NamedTextRecord::~NamedTextRecord() = default;

NamedTextRecord& NamedTextRecord::CopyFrom(const NamedTextRecord& source)
{
    return *this = source;
}

NamedObjectMap::~NamedObjectMap() = default;

NamedObjectMap& NamedObjectMap::CopyFrom(const NamedObjectMap& source)
{
    return *this = source;
}
