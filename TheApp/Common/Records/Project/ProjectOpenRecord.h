// The record of one project operation (open, create, convert): the project settings plus what
// the main program, the project database and the core fill in while the operation runs. The main
// program creates one per operation and deletes it when the operation returns.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "Records/Project/ProjectSettings.h"

// The operation code of a conversion's target record once its target is settled: the record of the
// project a model change or a change of settings opens, every member already filled.
constexpr uint32_t RECORD_OP_CONVERSION_TARGET = 47;

#pragma pack(push, 1)

class ProjectOpenRecord : public ProjectSettings
{
public:
    // construction
    ProjectOpenRecord() = default;
    ProjectOpenRecord(const ProjectOpenRecord& source) = default;
    ProjectOpenRecord& operator=(const ProjectOpenRecord& source) = default;
    ~ProjectOpenRecord() override;

    // operations
    using ProjectSettings::CopyFrom;
    // The project settings' copy, then this record's own members.
    virtual ProjectOpenRecord& CopyFrom(const ProjectOpenRecord& source);

    // attributes
    uint32_t m_SettingsFetched = 0; // 1 once the core filled the record
    CString m_DatabaseText;         // the database's text for m_ModelCode
    CString m_ModelTypeText;
    CString m_OptionText;
    std::array<uint32_t, 2> m_field5 = {};
    CString m_ConversionFileName; // behind m_ProjectPath: the file a converting open deletes
    CString m_field7;
    uint32_t m_ConversionFlag = 0;    // 1: the converting open runs the hub's conversion
    uint32_t m_ConvertedCopyFlag = 0; // 1: it runs the second conversion sequence
    std::array<uint8_t, 6> m_field10 = {};
    // The protocol table of the series libraries the hub holds for a conversion: the protocol
    // manager fills it when they load, the hub empties it when they are freed. Last, so that every
    // member before it keeps its offset.
    ProjectArraySetting m_ProtocolTable;
};

#pragma pack(pop)

// 46 bytes of the open request's own members, then the 20 of the protocol table.
static_assert(sizeof(ProjectOpenRecord) == sizeof(ProjectSettings) + 66, "ProjectOpenRecord layout");
