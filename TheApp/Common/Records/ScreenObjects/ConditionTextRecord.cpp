#include "Records/ScreenObjects/ConditionTextRecord.h"

ConditionTextRecord::~ConditionTextRecord() = default;

ConditionTextRecord& ConditionTextRecord::CopyFrom(const ConditionTextRecord& source)
{
    return *this = source;
}

ConditionListRecord::ConditionListRecord(const ConditionListRecord& source) : ConditionTextRecord()
{
    CopyFrom(source);
}

ConditionListRecord& ConditionListRecord::CopyFrom(const ConditionListRecord& source)
{
    if (&source == this)
        return *this;
    ConditionTextRecord::CopyFrom(source);
    m_Elements = source.m_Elements;
    m_field3 = source.m_field3;
    return *this;
}
