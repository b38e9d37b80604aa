// Path texts of the project operations: splitting a project file's path, comparing folders,
// the name check against a project folder's "Project.dat", and the working folders ("~*") of the
// hub's temp folder, listed to learn which ones an operation made.
#pragma once

#include "CString.h"
#include "CStringArray.h"

class ProjectSettings;

class ProjectFolders
{
public:
    // Drive and folder of the path, up to and including its last backslash (or the drive's colon).
    static CString FileFolder(const CString& path);
    // The file name of the path without its last extension.
    static CString BaseName(const CString& path);
    // The last component of a folder path given without its trailing backslash.
    static CString LastComponent(const CString& folder);
    // Whether the two name one folder: compared without case, a trailing backslash or not.
    static BOOL IsSameFolder(const CString& first, const CString& second);
    // Whether a path holds a wildcard, which no project file's name can.
    static BOOL HasWildcard(const CString& path);
    // The folder (absolute, ending with a backslash) joined with a plain file name; empty when the
    // name could reach outside the folder (a path, a drive, "." or "..", a wildcard) or the folder
    // is no absolute one, so that a file named by a record is never looked for elsewhere.
    static CString FileInFolder(const CString& folder, const CString& name);

    // Sets the record's name-differs flag when key "PN" of section "PRJ" of the project folder's
    // "Project.dat" names the project otherwise than its project name (compared without case).
    static void CheckStoredName(ProjectSettings& record);

    // The full paths (trailing backslash) of the folders in the temp folder whose names begin with "~".
    static void ListWorkingFolders(const CString& tempFolder, CStringArray& folders);
};
