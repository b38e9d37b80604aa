#include "Records/ScreenObjects/ChildObjectRecord.h"

ChildObjectRecord::~ChildObjectRecord() = default;

ChildObjectRecord& ChildObjectRecord::CopyFrom(const ChildObjectRecord& source)
{
    return *this = source;
}
