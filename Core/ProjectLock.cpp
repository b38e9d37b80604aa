#include "ProjectLock.h"

namespace
{
bool IsHeldError(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}
} // namespace

ProjectLockFile::OpenResult ProjectLockFile::OpenExclusive(LPCSTR path)
{
    if (m_hFile != INVALID_HANDLE_VALUE)
        Close();
    HANDLE file = ::CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return IsHeldError(::GetLastError()) ? OpenResult::Held : OpenResult::Unwritable;
    m_hFile = file;
    SetFilePath(path);
    return OpenResult::Opened;
}

CString ProjectLock::LockFilePath(const CString& folder, const CString& projectName, const CString& extension)
{
    return folder + "~" + projectName + extension + ".tmp";
}

CString ProjectLock::MarkerPath(const CString& projectFolder, const CString& projectName,
                                const CString& extension)
{
    CString folder = projectFolder;
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] == '\\')
        folder = folder.Left(folder.GetLength() - 1);
    return LockFilePath(folder + "_ORG\\", projectName, extension);
}

BOOL ProjectLock::IsFolder(LPCSTR path)
{
    DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

int ProjectLock::CreateLockFiles(ProjectLockFile& lockA, ProjectLockFile& lockB, const CString& lockAFolder,
                                 const CString& projectFolder, const CString& projectName,
                                 const CString& extension)
{
    if (!IsFolder(lockAFolder))
        return 1;
    ProjectLockFile::OpenResult opened =
        lockA.OpenExclusive(LockFilePath(lockAFolder, projectName, extension));
    // A lock held elsewhere means another editor has the project open: refuse it.
    if (opened == ProjectLockFile::OpenResult::Held)
        return 0;
    if (opened == ProjectLockFile::OpenResult::Unwritable)
        return 1;
    WriteComputerName(lockA.m_hFile);

    CString pathB = LockFilePath(projectFolder, projectName, extension);
    if (!RemoveStaleLock(pathB))
        return 0;
    opened = lockB.OpenExclusive(pathB);
    if (opened == ProjectLockFile::OpenResult::Held)
        return 0;
    if (opened == ProjectLockFile::OpenResult::Unwritable)
        return 1;
    WriteComputerName(lockB.m_hFile);
    WriteMarker(MarkerPath(projectFolder, projectName, extension));
    return 1;
}

void ProjectLock::ReleaseLockFiles(ProjectLockFile& lockA, ProjectLockFile& lockB)
{
    ReleaseLockFile(lockA);
    ReleaseLockFile(lockB);
}

void ProjectLock::WriteComputerName(HANDLE file)
{
    char name[16] = {};
    DWORD size = sizeof(name);
    if (!::GetComputerNameA(name, &size))
        name[0] = '\0';
    name[15] = '\0';
    DWORD written = 0;
    ::WriteFile(file, name, sizeof(name), &written, nullptr);
}

void ProjectLock::ReleaseLockFile(ProjectLockFile& lock)
{
    if (lock.m_hFile == INVALID_HANDLE_VALUE)
        return;
    CString path = lock.GetFilePath();
    lock.Close();
    ::SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileA(path);
}

void ProjectLock::WriteMarker(const CString& path)
{
    HANDLE file = ::CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    WriteComputerName(file);
    ::CloseHandle(file);
}

BOOL ProjectLock::RemoveStaleLock(const CString& path)
{
    HANDLE file = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return TRUE;
    ::CloseHandle(file);
    return ::DeleteFileA(path) ? TRUE : FALSE;
}
