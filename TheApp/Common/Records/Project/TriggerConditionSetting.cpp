#include "Records/Project/TriggerConditionSetting.h"

#include "Records/RecordListCopy.h"

namespace
{
constexpr uint32_t kProjectConditionKind = 4;
constexpr int kTriggerTableSize = 16;
} // namespace

TriggerConditionSetting::TriggerConditionSetting(const TriggerConditionSetting& source)
{
    CopyFrom(source);
}

TriggerConditionSetting& TriggerConditionSetting::CopyFrom(const TriggerConditionSetting& source)
{
    if (&source == this)
        return *this;
    m_ConditionKind = source.m_ConditionKind;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    m_field7 = source.m_field7;
    m_field8 = source.m_field8;
    m_field9 = source.m_field9;
    m_field10 = source.m_field10;
    m_field11 = source.m_field11;
    return *this;
}

TriggerConditionSetting::~TriggerConditionSetting() = default;

ProjectTriggerSetting::ProjectTriggerSetting()
{
    m_Condition.m_ConditionKind = kProjectConditionKind;
}

ProjectTriggerSetting::ProjectTriggerSetting(const ProjectTriggerSetting& source)
{
    CopyFrom(source);
}

ProjectTriggerSetting::~ProjectTriggerSetting() = default;

ProjectTriggerSetting& ProjectTriggerSetting::CopyFrom(const ProjectTriggerSetting& source)
{
    if (&source == this)
        return *this;
    m_Condition.CopyFrom(source.m_Condition);
    m_field2 = source.m_field2;
    return *this;
}

SixteenEntryTable::SixteenEntryTable()
{
    m_Entries.SetSize(kTriggerTableSize);
}

SixteenEntryTable::SixteenEntryTable(const SixteenEntryTable& source) : DataRecord(source)
{
    CopyFrom(source);
}

SixteenEntryTable::~SixteenEntryTable() = default;

// Copies the entries the source holds (sixteen unless someone resized it), never reading past them.
SixteenEntryTable& SixteenEntryTable::CopyFrom(const SixteenEntryTable& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    CopyRecordArray(m_Entries, source.m_Entries);
    return *this;
}
