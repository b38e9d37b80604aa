/*
 * Fills a panel description by handing itself to a CommConfigReader, copies one record to another
 * and splits a path into its parts. Copy construction and assignment share CopyFrom.
 */
#include "Records/Project/ProjectDescriptorRecord.h"

#include "Records/Communication/CommConfigReader.h"

// CopyFrom passes over the port list and the controller program file name, so a newly constructed
// copy starts with both at their defaults.
ProjectDescriptorRecord::ProjectDescriptorRecord(const ProjectDescriptorRecord& source)
    : XmlFileRecord(source)
{
    CopyFrom(source);
}

void ProjectDescriptorRecord::WriteXml(CString) {}

void ProjectDescriptorRecord::ReadXml(CString path)
{
    CommConfigReader reader(*this);
    reader.Read(path);
}

ProjectDescriptorRecord::~ProjectDescriptorRecord() = default;

ProjectDescriptorRecord& ProjectDescriptorRecord::CopyFrom(const ProjectDescriptorRecord& source)
{
    // The keep rule: the controller program file name and the port list stay the destination's.
    if (&source == this)
        return *this;
    m_FilePath = source.m_FilePath;
    m_Title = source.m_Title;
    m_Folder = source.m_Folder;
    m_ComponentModel = source.m_ComponentModel;
    m_PanelType = source.m_PanelType;
    m_HostInterfaceCode = source.m_HostInterfaceCode;
    m_OneToNetwork = source.m_OneToNetwork;
    m_FirstUserPortTaken = source.m_FirstUserPortTaken;
    m_SecondUserPortTaken = source.m_SecondUserPortTaken;
    return *this;
}

void ProjectDescriptorRecord::SplitFilePath(const CString& path)
{
    m_FilePath = path;
    int separator = path.ReverseFind('\\');
    // "C:\Jobs\Line.v2.prj" has its last backslash at 7, giving folder "C:\Jobs\" and title
    // "Line.v2". Without a backslash the index is -1, and Mid(0) below takes the whole path as the
    // name.
    m_Folder = separator >= 0 ? path.Left(separator + 1) : CString();
    CString name = path.Mid(separator + 1);
    int dot = name.ReverseFind('.');
    m_Title = dot >= 0 ? name.Left(dot) : CString();
}
