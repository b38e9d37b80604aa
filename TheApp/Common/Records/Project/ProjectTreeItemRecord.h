// The data attached to one item of the project tree view: a word, a pointer-sized value, a 16-bit
// value and a size.
#pragma once

#include <windows.h>

#include <cstdint>

#include "Records/DataRecord.h"

#pragma pack(push, 1)

class ProjectTreeItemRecord : public DataRecord
{
public:
    // construction
    ProjectTreeItemRecord() = default;
    ProjectTreeItemRecord(uint32_t value, uintptr_t data, uint16_t kind);
    ProjectTreeItemRecord(const ProjectTreeItemRecord& source) = default;
    ProjectTreeItemRecord& operator=(const ProjectTreeItemRecord& source) = default;
    ~ProjectTreeItemRecord() override;

    // operations
    virtual ProjectTreeItemRecord& CopyFrom(const ProjectTreeItemRecord& source);

    // attributes
    uint32_t m_ItemKind = 0;
    uintptr_t m_ScreenKey = 0;
    uint16_t m_ScreenNumber = 0;
    SIZE m_ScreenSize = {0, 0};
};

#pragma pack(pop)

static_assert(sizeof(ProjectTreeItemRecord) == 4 + 4 + 4 + 2 + 8, "ProjectTreeItemRecord layout");
