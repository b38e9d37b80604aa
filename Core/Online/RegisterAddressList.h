// Where the register monitor keeps its address lists: the automatic list file of the project
// (project folder, project name, the extension the project database gives), and the named lists
// in the project's "RegMonitor" folder. A name becomes a file only inside that folder: names with
// separators, "..", ":" or a reserved device name are refused. The files themselves are read and
// written by the serializer of the current format (one address per line).
#pragma once
#include <windows.h>

#include "CString.h"
#include "CStringArray.h"

class RegisterAddressList
{
public:
    static LPCSTR const kFolderName; // "RegMonitor"

    // The extension of the list files without the point ("csv" unless the project database names one).
    static CString ListExtension();
    // The project folder (with its trailing backslash) and name; false when the project manager
    // gave either one no answer.
    static bool ProjectFolderAndName(CString& folder, CString& name);
    // folder + name + "." + extension.
    static CString AutomaticListPath(LPCSTR folder, LPCSTR name, LPCSTR extension);

    // Reads the automatic list file into the addresses (only when the project is known); the
    // serializer keeps only what the device manager accepts as addresses. Writes it back on close.
    static BOOL ReadAutomaticList(CStringArray& addresses);
    static BOOL WriteAutomaticList(const CStringArray& addresses);

    // Whether a list name may become a file name in the list folder.
    static bool IsSafeListName(LPCSTR name);
    // The list folder of a project folder ("...\RegMonitor").
    static CString ListFolder(LPCSTR projectFolder);
    // The file of a named list; false (path empty) for a name that is not safe.
    static bool NamedListPath(LPCSTR projectFolder, LPCSTR name, LPCSTR extension, CString& path);
    // The titles of the list files (by the extension in use) in a list folder, each once ignoring case.
    static void SavedListNames(LPCSTR listFolder, LPCSTR extension, CStringArray& names);
};
