// Choosing a controller tag file for host stations, as the network page and the station dialog do:
// the open-file dialog, shown again while the chosen file does not exist (message 415); then the
// record's tag-file path, each host put into the import list with the chosen name as its tag file,
// and the hub told of the hosts' new files.
#pragma once
#include <windows.h>

#include "CDWordArray.h"
#include "CString.h"

class CWnd;
class ProjectSettings;

namespace HostTagFileImport
{
// The chosen file's full path; empty when the engineer cancelled.
CString ChooseFile(CWnd* owner);
// The name part of a path.
CString FileNameOf(const CString& path);
// Stores the chosen file for the hosts; with replaceTags the hub first clears the hosts' tag files.
void Store(ProjectSettings& record, const CString& path, const CDWordArray& hosts, bool replaceTags);
// The record's tag file name of the host, empty for none.
CString TagFileNameOf(const ProjectSettings& record, int host);
void SetTagFileName(ProjectSettings& record, int host, const CString& name);
// Takes the host out of the import list.
void RemoveFromImport(ProjectSettings& record, int host);
void AddToImport(ProjectSettings& record, int host);
} // namespace HostTagFileImport
