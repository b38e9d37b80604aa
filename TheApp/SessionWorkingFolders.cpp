/*
 * Cleans up working folders by comparing two listings of the temp folder, one taken by NoteStart
 * and one taken by RemoveMade. A folder in the second listing but not in the first is removed
 * unless its lock is held. NoteStart therefore has to run before the session makes its first
 * folder, or that folder would count as an old one.
 */
#include "SessionWorkingFolders.h"

#include <windows.h>

#include "FolderServices.h"
#include "ProjectFolders.h"
#include "WorkingFolderScan.h"

namespace
{
const char kCopiesSuffix[] = "_ORG";

CString WithoutSeparator(CString folder)
{
    while (folder.Right(1) == "\\")
        folder = folder.Left(folder.GetLength() - 1);
    return folder;
}

// A copies folder is judged by its working folder, whose lock it has not.
CString LockedBy(const CString& folder)
{
    // sizeof counts the terminating null, so 5 - 1 gives the 4 characters of the suffix.
    const int suffix = static_cast<int>(sizeof kCopiesSuffix) - 1;
    // "~1_ORG" is judged by "~1" only while "~1" exists; an orphaned copy is judged by itself.
    if (folder.GetLength() > suffix && folder.Right(suffix).CompareNoCase(kCopiesSuffix) == 0 &&
        FolderServices::IsFolder(folder.Left(folder.GetLength() - suffix)))
        return folder.Left(folder.GetLength() - suffix);
    return folder;
}
} // namespace

void SessionWorkingFolders::NoteStart(const CString& tempFolder)
{
    m_tempFolder = tempFolder;
    m_atStart.RemoveAll();
    if (!m_tempFolder.IsEmpty())
        ProjectFolders::ListWorkingFolders(m_tempFolder, m_atStart);
}

BOOL SessionWorkingFolders::WasThereAtStart(const CString& folder) const
{
    for (int i = 0; i < m_atStart.GetSize(); ++i)
        if (ProjectFolders::IsSameFolder(folder, m_atStart[i]))
            return TRUE;
    return FALSE;
}

void SessionWorkingFolders::RemoveMade() const
{
    // Without a noted temp folder there is no listing to compare with, so nothing is removed.
    if (m_tempFolder.IsEmpty())
        return;
    CStringArray now;
    ProjectFolders::ListWorkingFolders(m_tempFolder, now);
    for (int i = 0; i < now.GetSize(); ++i)
    {
        const CString folder = WithoutSeparator(now[i]);
        if (!WasThereAtStart(folder) && !WorkingFolderScan::IsLocked(LockedBy(folder)))
            RemoveFolder(folder);
    }
}

BOOL SessionWorkingFolders::RemoveFolder(const CString& folder)
{
    // A file another program reads lets go within a moment.
    constexpr int kTries = 10;
    constexpr DWORD kPause = 100;
    // The pause comes before every try but the first, at most 9 x 100 = 900 ms in all; a folder
    // that is already gone skips the loop and counts as removed.
    for (int attempt = 0; attempt < kTries && FolderServices::IsFolder(folder); ++attempt)
    {
        if (attempt > 0)
            ::Sleep(kPause);
        FolderServices::DeleteFolder(folder);
    }
    return !FolderServices::IsFolder(folder);
}
