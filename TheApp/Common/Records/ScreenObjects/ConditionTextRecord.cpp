#include "Records/ScreenObjects/ConditionTextRecord.h"

#include "Records/RecordListCopy.h"

ConditionTextRecord::~ConditionTextRecord() = default;

ConditionTextRecord& ConditionTextRecord::CopyFrom(const ConditionTextRecord& source)
{
    return *this = source;
}

ConditionListRecord::ConditionListRecord(const ConditionListRecord& source) : ConditionTextRecord()
{
    CopyFrom(source);
}

ConditionListRecord::~ConditionListRecord()
{
    DeleteOwnedRecords<ConditionTextRecord>(m_Elements);
}

ConditionListRecord& ConditionListRecord::CopyFrom(const ConditionListRecord& source)
{
    if (&source == this)
        return *this;
    ConditionTextRecord::CopyFrom(source);
    CopyOwnedRecords<ConditionTextRecord>(m_Elements, source.m_Elements,
                                          [](const ConditionTextRecord& entry) { return entry.NewCopy(); });
    m_field3 = source.m_field3;
    return *this;
}
