// Trigger conditions: the condition of a user communication, the project's trigger setting that
// wraps one, and the project's table of sixteen trigger settings.
#pragma once

#include <array>
#include <cstdint>

#include "CArray.h"
#include "CString.h"
#include "Records/DataRecord.h"

#pragma pack(push, 1)

class TriggerConditionSetting
{
public:
    // construction
    TriggerConditionSetting() = default;
    TriggerConditionSetting(const TriggerConditionSetting& source) = default;
    TriggerConditionSetting& operator=(const TriggerConditionSetting& source) = default;

    // operations (the copy comes first in this record's table)
    virtual TriggerConditionSetting& CopyFrom(const TriggerConditionSetting& source);
    virtual ~TriggerConditionSetting();

    // The trigger-condition library's handle of the first condition (0: none).
    uint32_t ConditionHandle() const { return m_ConditionNumbers[0]; }

    // attributes
    uint32_t m_ConditionKind = 0;
    int32_t m_ModeWord = -1;
    CString m_Note;
    uint32_t m_KindMarker = 0; // which of a part's conditions the setting stands for
    uint32_t m_SecondConditionKind = 65;
    uint32_t m_field6 = 0;
    int32_t m_SecondModeWord = -1;
    CString m_SecondNote;
    std::array<int32_t, 2> m_field9 = {-1, -1};
    std::array<uint32_t, 2> m_ConditionNumbers = {};
    CString m_field11;
};

class ProjectTriggerSetting
{
public:
    // construction
    ProjectTriggerSetting();
    ProjectTriggerSetting(const ProjectTriggerSetting& source) = default;
    ProjectTriggerSetting& operator=(const ProjectTriggerSetting& source) = default;
    virtual ~ProjectTriggerSetting();

    // operations
    virtual ProjectTriggerSetting& CopyFrom(const ProjectTriggerSetting& source);

    // As a project script: the script it runs (0: none) and whether it is on (1).
    uint32_t ScriptNumber() const { return m_ScriptNumber; }
    uint32_t EnableFlag() const { return m_EnableFlag; }

    // attributes
    TriggerConditionSetting m_Condition;
    uint32_t m_ScriptNumber = 0;
    uint32_t m_EnableFlag = 0;  // 1: the project script trigger is used
    uint32_t m_EntryNumber = 0; // the entry's place in the list, from 1
};

// Sixteen trigger settings, created with the table.
class SixteenEntryTable : public DataRecord
{
public:
    // construction
    SixteenEntryTable();
    SixteenEntryTable(const SixteenEntryTable& source) = default;
    SixteenEntryTable& operator=(const SixteenEntryTable& source) = default;
    ~SixteenEntryTable() override;

    // operations
    virtual SixteenEntryTable& CopyFrom(const SixteenEntryTable& source);

    // attributes
    uint32_t m_EnabledEntryCount = 0;
    CArray<ProjectTriggerSetting, const ProjectTriggerSetting&> m_Entries;
};

#pragma pack(pop)

static_assert(sizeof(TriggerConditionSetting) == 56, "TriggerConditionSetting layout");
static_assert(sizeof(ProjectTriggerSetting) == 72, "ProjectTriggerSetting layout");
static_assert(sizeof(SixteenEntryTable) == 24, "SixteenEntryTable layout");
