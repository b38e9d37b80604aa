/*
 * Prepares the pair of folders a packed project is opened in and undoes that work on request.
 * NameFolders settles both paths first, since the later steps work on the stored names. Unpack
 * then makes the working folder and has the archive slot extract into it, and CopyToOriginal
 * duplicates the result. Two flags record which folders came into being here; IsMadeFolder and
 * Discard rely on them rather than on the names.
 */
#include "ProjectWorkingCopy.h"

#include "Contracts/Archive/ArchiveMessages.h"
#include "Contracts/Archive/FileListRecord.h"
#include "FolderServices.h"
#include "Module.h"
#include "ProjectFolders.h"
#include "ProjectOperations.h"
#include "ProjectRequests.h"
#include "SlotTable.h"
#include "StampedWorkingFolder.h"

namespace
{
const char kArchiveLibrary[] = "PLUGINS\\Baskel.dll";
const char kOriginalSuffix[] = "_ORG";
const int kMaxNameTries = 60;

BOOL FolderOrFileExists(const CString& path)
{
    // A plain file of that name counts as taken too, since any attributes at all mean the name is
    // in use.
    return ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}
} // namespace

ProjectWorkingCopy::ProjectWorkingCopy(const CString& programFolder) : m_programFolder(programFolder) {}

BOOL ProjectWorkingCopy::IsMadeFolder(const CString& folder) const
{
    return (m_madeWorking && ProjectFolders::IsSameFolder(folder, m_workingFolder)) ||
           (m_madeOriginal && ProjectFolders::IsSameFolder(folder, m_originalFolder));
}

void ProjectWorkingCopy::NameFolders(const CString& tempFolder, const CTime& time)
{
    // Two opens in one second, or a copy another instance left, must not share a folder.
    for (int second = 0; second < kMaxNameTries; ++second)
    {
        m_workingFolder = StampedWorkingFolder::NameAt(tempFolder, CTime(time.GetTime() + second));
        // The suffix has to follow the name, not the backslash: "T:\~1\" gives the base "T:\~1"
        // and the sibling "T:\~1_ORG".
        const CString base = m_workingFolder.Left(m_workingFolder.GetLength() - 1);
        m_originalFolder = base + kOriginalSuffix;
        if (!FolderOrFileExists(base) && !FolderOrFileExists(m_originalFolder))
            return;
    }
}

BOOL ProjectWorkingCopy::MakeWorkingFolder()
{
    if (m_workingFolder.IsEmpty())
        return FALSE;
    // Asked before the folder is created, because afterwards the answer would be yes in either
    // case and ownership could not be told.
    BOOL existed = FolderServices::IsFolder(m_workingFolder);
    if (!FolderServices::CreateFolderPath(m_workingFolder))
        return FALSE;
    // A repeated call finds the folder already there; the earlier TRUE is kept so that Discard
    // still removes it.
    m_madeWorking = m_madeWorking || !existed;
    return TRUE;
}

BOOL ProjectWorkingCopy::Unpack(const CString& projectFile)
{
    if (!MakeWorkingFolder())
        return FALSE;
    HINSTANCE packer = AfxLoadLibrary(m_programFolder + kArchiveLibrary);
    if (packer == nullptr)
        return FALSE;
    // The request lives on this stack frame and is passed by address, and the library stays loaded
    // until the send has returned.
    FileListRecord request;
    request.m_Files.Add(projectFile);
    request.m_Target = m_workingFolder;
    BOOL unpacked = SendToSlot(SLOT_ARCHIVE, WM_ARCHIVE_EXTRACT, 0, reinterpret_cast<LPARAM>(&request)) != 0;
    AfxFreeLibrary(packer);
    return unpacked;
}

BOOL ProjectWorkingCopy::CopyToOriginal()
{
    BOOL existed = FolderServices::IsFolder(m_originalFolder);
    BOOL copied = ProjectOperations::CopyFolderTree(m_workingFolder.Left(m_workingFolder.GetLength() - 1),
                                                    m_originalFolder);
    // Judged by the folder's existence and not by the copy's result, so a copy that failed halfway
    // is still removed by Discard.
    m_madeOriginal = m_madeOriginal || (!existed && FolderServices::IsFolder(m_originalFolder));
    return copied;
}

void ProjectWorkingCopy::Discard()
{
    if (m_madeWorking)
        ProjectRequests::DeleteFolder(m_workingFolder);
    if (m_madeOriginal)
        ProjectRequests::DeleteFolder(m_originalFolder);
    // With the flags cleared a second Discard deletes nothing, while the folder names stay
    // readable.
    m_madeWorking = FALSE;
    m_madeOriginal = FALSE;
}
