// The working copy of a packed project file: the folder "~<time>" in the hub's temp folder that the
// file is unpacked into through the archive packer ("PLUGINS\Baskel.dll"), and its untouched copy,
// the sibling "~<time>_ORG". Remembers which of the two it made, so that a failed open removes only
// those and never a folder that was there before.
#pragma once

#include "CString.h"
#include "CTime.h"

class ProjectWorkingCopy
{
public:
    // construction
    explicit ProjectWorkingCopy(const CString& programFolder);

    // attributes
    // With its trailing backslash; empty until named.
    const CString& GetWorkingFolder() const { return m_workingFolder; }
    // Without a trailing backslash.
    const CString& GetOriginalFolder() const { return m_originalFolder; }
    // Whether the folder (trailing backslash or not, any case) is one this copy made.
    BOOL IsMadeFolder(const CString& folder) const;

    // operations
    // Names both folders after the time; when either name is taken, after the next free second.
    void NameFolders(const CString& tempFolder, const CTime& time);
    // Makes the working folder at every level and unpacks the project file into it; TRUE when
    // the packer answered success.
    BOOL Unpack(const CString& projectFile);
    // Copies the working folder's tree into the "_ORG" folder.
    BOOL CopyToOriginal();
    // Deletes the folders this copy made, with everything in them.
    void Discard();

private:
    BOOL MakeWorkingFolder();

    CString m_programFolder;
    CString m_workingFolder;
    CString m_originalFolder;
    BOOL m_madeWorking = FALSE;
    BOOL m_madeOriginal = FALSE;
};
