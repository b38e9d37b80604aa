// Tells the external tag editor about the tag files of a project: the internal device's file and the
// host files, as "ProgramFile" parameter files of WM_ADD_FILE and WM_IMPORT_FILE, and which host
// files to clear. With SLOT_TAG_EDITOR empty the files are still written and nothing is delivered.
#pragma once

#include "CDWordArray.h"
#include "CString.h"

class ProjectSettings;
class ProgramFileRecord;

class TagFileAnnouncer
{
public:
    // Construction: the launched flag picks the names shown; the host suffix is the hub's current
    // tag-file name (".host1.tag" at first).
    TagFileAnnouncer(BOOL launched, const CString& hostSuffix);

    // Operations
    void AnnounceProjectTagFiles(const ProjectSettings& record) const;
    void AnnounceHostTagFiles(const ProjectSettings& record, const CDWordArray& hosts) const;
    void ClearHostTagFiles(const CDWordArray& hosts) const;

    // The file of host n: project name, ".host", n in decimal, ".tag".
    static CString HostFileName(const CString& projectName, int host);
    // The suffix without its ".tag" ending and without everything up to its first '.'.
    static CString HostLabel(const CString& suffix);

private:
    void SendWorkingPath(const ProjectSettings& record) const;
    BOOL IsSingleDeviceProtocol(const ProjectSettings& record) const;
    void AddInternalDevice(const ProjectSettings& record, BOOL withCsvFile) const;
    void SendProgramFile(UINT message, ProgramFileRecord& file) const;

    BOOL m_launched;
    CString m_hostSuffix;
};
