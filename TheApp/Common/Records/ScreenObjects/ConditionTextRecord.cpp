#include "Records/ScreenObjects/ConditionTextRecord.h"

ConditionTextRecord::~ConditionTextRecord() = default;

ConditionTextRecord& ConditionTextRecord::CopyFrom(const ConditionTextRecord& source)
{
    return *this = source;
}

ConditionListRecord& ConditionListRecord::CopyFrom(const ConditionListRecord& source)
{
    return *this = source;
}
