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
    uint32_t m_ConditionKind = 0; // the first condition's kind; 0 none
    int32_t m_ModeWord = -1;      // the first condition's data type, 0 to 6
    CString m_Note;               // the first condition's comment
    uint32_t m_KindMarker = 0;    // the part's trigger option, 0 to 2
    uint32_t m_SecondConditionKind = 65; // 65 none
    uint32_t m_field6 = 0;
    int32_t m_SecondModeWord = -1; // the second condition's data type
    CString m_SecondNote;          // the second condition's comment
    // 66 (second) and 0 (first) while the condition is an expression or an interval, else -1
    int32_t m_SecondMarker = -1;
    int32_t m_FirstMarker = -1;
    std::array<uint32_t, 2> m_ConditionNumbers = {};
    CString m_TriggerText; // the condition as typed, kept while a project names controller data by tag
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
