// The project settings together with the table and option records that the project manager
// hands back in one piece when asked for the project's information.
#pragma once

#include "Records/Project/AddressListSetting.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/Project/LargeOptionsSetting.h"
#include "Records/Project/LogSettingsTable.h"
#include "Records/Project/OptionsSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/SizeLimitsSetting.h"

#pragma pack(push, 1)

class ProjectSettingsBundle
{
public:
    // construction
    ProjectSettingsBundle();
    ProjectSettingsBundle(const ProjectSettingsBundle& source) = default;
    virtual ~ProjectSettingsBundle();

    // operations
    virtual ProjectSettingsBundle& CopyFrom(const ProjectSettingsBundle& source);

    // attributes
    CellTableSetting m_CellTable;       // the alarm-log settings
    LogSettingsTable m_LoggingSettings; // the data logs
    ProjectSettings m_Settings;
    AddressListSetting m_UserAccountSettings; // the operator accounts and their groups
    LargeOptionsSetting m_OperationLogSettings;
    RecordArraySetting m_EntryTableSetting; // the entry table: an address with two condition groups each
    SizeLimitsSetting m_SizeLimits;
};

#pragma pack(pop)

static_assert(sizeof(ProjectSettingsBundle) == 4 + sizeof(CellTableSetting) + sizeof(LogSettingsTable) +
                                                   sizeof(ProjectSettings) + sizeof(AddressListSetting) +
                                                   sizeof(LargeOptionsSetting) + sizeof(RecordArraySetting) +
                                                   sizeof(SizeLimitsSetting),
              "ProjectSettingsBundle layout");
