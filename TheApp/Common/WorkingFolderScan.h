// The one judgement of the working folders ("~<time>") of the hub's temp folder, which the start's
// clean-up (WM_HUB_CLEAN_TEMP_FILES) deletes by and the recovery offer lists by. A working folder is
// held while its first "*.tmp" file (a running editor's lock) or the conversion's mark cannot be
// opened for writing; such a folder, or one without a "*.tmp", is left alone. An abandoned folder that
// holds a project package ("*.t2f") and no conversion mark is recoverable work; every other abandoned
// one goes. A copies folder "~<time>_ORG" goes or stays with its working folder, and goes by itself
// once that folder is gone: its own marker is never held, so it cannot be judged by it.
#pragma once
#include "CString.h"
#include "CStringArray.h"

class WorkingFolderScan
{
public:
    // Scans the temp folder (trailing backslash) in the order the file system lists it.
    explicit WorkingFolderScan(const CString& tempFolder);

    // The folders to delete, without a trailing backslash: each working folder followed by its copies
    // folder, then the copies folders left without one.
    const CStringArray& Abandoned() const { return m_abandoned; }
    // The working folders to offer for recovery, without a trailing backslash.
    const CStringArray& Recoverable() const { return m_recoverable; }

    // Whether a running editor or conversion locks the folder (no trailing backslash): its first
    // "*.tmp" file or the conversion's mark does not open for writing. A folder without either is not.
    static bool IsLocked(const CString& folder);

private:
    void Judge(const CString& folder);

    CStringArray m_abandoned;
    CStringArray m_recoverable;
};
