#include "Records/Project/TriggerConditionSetting.h"

#include "Records/RecordListCopy.h"

namespace
{
constexpr uint32_t kProjectConditionKind = 4;
constexpr int kTriggerTableSize = 16;
} // namespace

TriggerConditionSetting& TriggerConditionSetting::CopyFrom(const TriggerConditionSetting& source)
{
    return *this = source;
}

TriggerConditionSetting::~TriggerConditionSetting() = default;

ProjectTriggerSetting::ProjectTriggerSetting()
{
    m_Condition.m_ConditionKind = kProjectConditionKind;
}

ProjectTriggerSetting::~ProjectTriggerSetting() = default;

ProjectTriggerSetting& ProjectTriggerSetting::CopyFrom(const ProjectTriggerSetting& source)
{
    return *this = source;
}

SixteenEntryTable::SixteenEntryTable()
{
    m_Entries.SetSize(kTriggerTableSize);
}

SixteenEntryTable::~SixteenEntryTable() = default;

// Copies the entries the source holds (sixteen unless someone resized it), never reading past them.
SixteenEntryTable& SixteenEntryTable::CopyFrom(const SixteenEntryTable& source)
{
    return *this = source;
}
