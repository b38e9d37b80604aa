// A communication interface grouping owned user communications, and the project's list of
// interfaces (ProjectArraySetting).
#pragma once

#include <cstdint>

#include "CPtrArray.h"
#include "CString.h"

#pragma pack(push, 1)

class CommInterfaceSetting
{
public:
    // construction
    CommInterfaceSetting() = default;
    CommInterfaceSetting(const CommInterfaceSetting& source);
    CommInterfaceSetting& operator=(const CommInterfaceSetting& source);
    virtual ~CommInterfaceSetting();

    // attributes
    CString m_field1;
    CString m_field2;
    CPtrArray m_UserComms; // UserCommSetting*
    CString m_field4;
    uint16_t m_field5 = 20;
    uint32_t m_field6 = 0;
    CString m_field7;
    uint32_t m_field8 = 0;
};

class ProjectArraySetting
{
public:
    // construction
    ProjectArraySetting() = default;
    ProjectArraySetting(const ProjectArraySetting& source);
    ProjectArraySetting& operator=(const ProjectArraySetting& source);
    virtual ~ProjectArraySetting();

    // operations
    // Deletes every entry and empties the list.
    void RemoveAll();

    // attributes
    CPtrArray m_Interfaces; // CommInterfaceSetting*
};

#pragma pack(pop)

static_assert(sizeof(CommInterfaceSetting) == 46, "CommInterfaceSetting layout");
static_assert(sizeof(ProjectArraySetting) == 20, "ProjectArraySetting layout");
