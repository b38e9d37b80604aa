// The lock files that mark a project as in use: a hidden file named after the project, held open for
// writing without write sharing and holding the computer name, so that another editor (also on another
// computer sharing the folder) can read it but neither write nor delete it while it is held.
#pragma once
#include <windows.h>

#include "CFile.h"
#include "CString.h"

// A lock file: created hidden (so that a stale hidden lock can be truncated in place) and kept open.
class ProjectLockFile : public CFile
{
public:
    enum class OpenResult
    {
        Opened,
        Held,       // another holder has it open
        Unwritable, // the folder cannot take the file
    };
    // Creates or truncates the file for reading and writing, others may read it only.
    OpenResult OpenExclusive(LPCSTR path);
};

class ProjectLock
{
public:
    // "~" + project name + extension (no dot) + ".tmp" in the folder (trailing backslash).
    static CString LockFilePath(const CString& folder, const CString& projectName, const CString& extension);
    // The marker beside the project folder: the folder's name + "_ORG\" + the lock file name.
    static CString MarkerPath(const CString& projectFolder, const CString& projectName,
                              const CString& extension);
    static BOOL IsFolder(LPCSTR path);

    // Lock A in lockAFolder, lock B in projectFolder, the marker in its "_ORG" folder. 0 when another
    // holder has lock A or lock B open (lock A may stay open then); 1 otherwise, also when a folder
    // cannot take the files (the project is then used without locks).
    static int CreateLockFiles(ProjectLockFile& lockA, ProjectLockFile& lockB, const CString& lockAFolder,
                               const CString& projectFolder, const CString& projectName,
                               const CString& extension);
    // Closes, un-hides and deletes each open lock; the marker stays.
    static void ReleaseLockFiles(ProjectLockFile& lockA, ProjectLockFile& lockB);

private:
    static void WriteComputerName(HANDLE file);
    static void ReleaseLockFile(ProjectLockFile& lock);
    static void WriteMarker(const CString& path);
    // A stale lock B (no holder) goes; 0 when another holder keeps it.
    static BOOL RemoveStaleLock(const CString& path);
};
