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
    ProjectSettingsBundle(const ProjectSettingsBundle& source);
    virtual ~ProjectSettingsBundle();

    // operations
    virtual ProjectSettingsBundle& CopyFrom(const ProjectSettingsBundle& source);

    // attributes
    CellTableSetting m_CellTable;
    LogSettingsTable m_LogTable;
    ProjectSettings m_Settings;
    AddressListSetting m_AddressList;
    LargeOptionsSetting m_LargeOptions;
    RecordArraySetting m_Options;
    SizeLimitsSetting m_SizeLimits;
};

#pragma pack(pop)

static_assert(sizeof(ProjectSettingsBundle) == 4 + sizeof(CellTableSetting) + sizeof(LogSettingsTable) +
                                                   sizeof(ProjectSettings) + sizeof(AddressListSetting) +
                                                   sizeof(LargeOptionsSetting) + sizeof(RecordArraySetting) +
                                                   sizeof(SizeLimitsSetting),
              "ProjectSettingsBundle layout");
