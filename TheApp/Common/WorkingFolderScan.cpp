#include "WorkingFolderScan.h"

#include <windows.h>

#include "Contracts/Hub/WorkingFolderMarks.h"

namespace
{
// The copies folder "~<time>_ORG" that an opened project file's working folder "~<time>" has beside it.
const char kCopiesSuffix[] = "_ORG";

bool IsFolder(const CString& path)
{
    const DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool Exists(const CString& path)
{
    return ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

bool IsCopiesFolder(const CString& name)
{
    const int suffix = static_cast<int>(sizeof kCopiesSuffix) - 1;
    return name.GetLength() > suffix && name.Right(suffix).CompareNoCase(kCopiesSuffix) == 0;
}

// The names of the entries matching the pattern, folders or files as asked.
CStringArray Entries(const CString& pattern, bool folders)
{
    CStringArray names;
    WIN32_FIND_DATAA found;
    HANDLE find = ::FindFirstFileA(pattern, &found);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    do
    {
        const bool folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        const CString name = found.cFileName;
        if (folder == folders && name != "." && name != "..")
            names.Add(name);
    } while (::FindNextFileA(find, &found));
    ::FindClose(find);
    return names;
}

bool OpensForWriting(const CString& path)
{
    HANDLE file = ::CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(file);
    return true;
}

bool HasWorkingFile(const CString& folder)
{
    return Entries(folder + "\\*.tmp", false).GetSize() > 0;
}

// Whether a running editor or conversion holds the folder; a folder without a "*.tmp" counts as held,
// since nothing tells that it was left.
bool IsHeld(const CString& folder)
{
    return !HasWorkingFile(folder) || WorkingFolderScan::IsLocked(folder);
}
} // namespace

bool WorkingFolderScan::IsLocked(const CString& folder)
{
    const CStringArray files = Entries(folder + "\\*.tmp", false);
    if (files.GetSize() > 0 && !OpensForWriting(folder + "\\" + files[0]))
        return true;
    const CString mark = folder + "\\" + CONVERSION_MARK_FILE;
    return Exists(mark) && !OpensForWriting(mark);
}

WorkingFolderScan::WorkingFolderScan(const CString& tempFolder)
{
    CStringArray lonelyCopies;
    const CStringArray names = Entries(tempFolder + "~*", true);
    for (int i = 0; i < names.GetSize(); ++i)
    {
        const CString folder = tempFolder + names[i];
        if (!IsCopiesFolder(names[i]))
            Judge(folder);
        else if (!IsFolder(folder.Left(folder.GetLength() - (static_cast<int>(sizeof kCopiesSuffix) - 1))))
            lonelyCopies.Add(folder);
    }
    m_abandoned.Append(lonelyCopies);
}

void WorkingFolderScan::Judge(const CString& folder)
{
    if (IsHeld(folder))
        return;
    // A conversion's copies are no unsaved work, whatever transfer file the older project held.
    if (!Exists(folder + "\\" + CONVERSION_MARK_FILE) && !Entries(folder + "\\*.t2f", false).IsEmpty())
    {
        m_recoverable.Add(folder);
        return;
    }
    m_abandoned.Add(folder);
    if (IsFolder(folder + kCopiesSuffix))
        m_abandoned.Add(folder + kCopiesSuffix);
}
