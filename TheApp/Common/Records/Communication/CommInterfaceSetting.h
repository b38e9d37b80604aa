// A communication interface grouping owned user communications, and the project's list of
// interfaces (ProjectArraySetting).
#pragma once

#include <cstdint>

#include "CString.h"
#include "Records/Communication/UserCommSetting.h"
#include "Records/OwnedPtrArray.h"

#pragma pack(push, 1)

class CommInterfaceSetting
{
public:
    // construction
    CommInterfaceSetting() = default;
    CommInterfaceSetting(const CommInterfaceSetting& source) = default;
    CommInterfaceSetting& operator=(const CommInterfaceSetting& source) = default;
    virtual ~CommInterfaceSetting();

    // The protocol file the serializers read and write it from.
    CString& FilePath() { return m_FilePath; }

    // attributes
    CString m_ProtocolName;
    CString m_InterfaceName;
    OwnedPtrArray<UserCommSetting> m_UserComms;
    CString m_FilePath;
    uint16_t m_ProtocolValue = 20;
    uint32_t m_StateWord = 0;
    CString m_VersionText;
    uint32_t m_DialogMode = 0;
    // The whole 32-bit value of a template file that stores it so: written back while the 16-bit value
    // above is still its lower half, so a value above 16 bits survives a read and a save.
    uint32_t m_StoredProtocolValue = 0;
};

class ProjectArraySetting
{
public:
    // construction
    ProjectArraySetting() = default;
    ProjectArraySetting(const ProjectArraySetting& source) = default;
    ProjectArraySetting& operator=(const ProjectArraySetting& source) = default;
    virtual ~ProjectArraySetting();

    // operations
    // Deletes every entry and empties the list.
    void RemoveAll();

    // attributes
    OwnedPtrArray<CommInterfaceSetting> m_Interfaces;
};

#pragma pack(pop)

static_assert(sizeof(CommInterfaceSetting) == 50, "CommInterfaceSetting layout");
static_assert(sizeof(ProjectArraySetting) == 20, "ProjectArraySetting layout");
