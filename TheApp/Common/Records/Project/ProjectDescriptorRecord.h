// The panel and its communication ports as the launching program describes them in a
// communication-configuration file: read by CommConfigReader into one CommConfigRecord per port.
// Writing such a file is not part of the system.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/Communication/CommConfigRecord.h"
#include "Records/OwnedPtrArray.h"
#include "Records/XmlFileRecord.h"

#pragma pack(push, 1)

class ProjectDescriptorRecord : public XmlFileRecord
{
public:
    // construction
    ProjectDescriptorRecord() = default;
    ProjectDescriptorRecord(const ProjectDescriptorRecord& source);
    ProjectDescriptorRecord& operator=(const ProjectDescriptorRecord& source) { return ProjectDescriptorRecord::CopyFrom(source); }

    // overridables
    void WriteXml(CString path) override;
    // Adds what the file describes to what the record holds; a file that cannot be opened changes nothing.
    void ReadXml(CString path) override;
    virtual ~ProjectDescriptorRecord();
    // Copies the panel's texts and codes and the user-port flags; the controller program file name
    // and the port list stay the destination's.
    virtual ProjectDescriptorRecord& CopyFrom(const ProjectDescriptorRecord& source);

    // operations
    // Stores the path, its title (name up to the last dot; empty without one) and its folder (up to
    // and including the last backslash; empty without one).
    void SplitFilePath(const CString& path);

    // attributes
    CString m_FilePath;
    CString m_Title;
    CString m_Folder;
    CString m_ComponentModel;
    CString m_PanelType;
    uint32_t m_HostInterfaceCode = 1;
    uint32_t m_OneToNetwork = 0;
    CString m_ControllerProgramFile;
    OwnedPtrArray<CommConfigRecord> m_Ports; // one per configured port in file order
    uint32_t m_FirstUserPortTaken = 0;
    uint32_t m_SecondUserPortTaken = 0;
};

#pragma pack(pop)

static_assert(sizeof(ProjectDescriptorRecord) == 60, "ProjectDescriptorRecord layout");
