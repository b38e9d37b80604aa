/*
 * Walks folder trees through one helper that enumerates a folder and calls a lambda for its
 * entries; the three walks differ in what their lambda does with a file or a subfolder, and
 * recurse for the latter. They strip trailing backslashes first, because the helper puts its own
 * separator before the pattern and the names. Deletion goes depth first, since RemoveDirectory
 * succeeds only on an empty folder.
 */
#include "FolderTree.h"

#include <windows.h>

#include <functional>

namespace
{
bool IsDotEntry(const WIN32_FIND_DATAA& entry)
{
    // Visiting ".." would lead a deletion up into the parent folder, and "." would enter the same
    // folder again and again.
    return strcmp(entry.cFileName, ".") == 0 || strcmp(entry.cFileName, "..") == 0;
}

// Calls visit for every entry of folder but "." and ".."; false when nothing could be enumerated.
bool ForEachEntry(const CString& folder, const std::function<void(const WIN32_FIND_DATAA&, const CString&)>& visit)
{
    WIN32_FIND_DATAA entry = {};
    HANDLE find = ::FindFirstFileA(folder + "\\*.*", &entry);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    do
        if (!IsDotEntry(entry))
            visit(entry, folder + "\\" + entry.cFileName);
    while (::FindNextFileA(find, &entry));
    ::FindClose(find);
    return true;
}

bool IsFolder(const WIN32_FIND_DATAA& entry)
{
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}
} // namespace

CString FolderTree::WithoutTrailingBackslashes(const CString& path)
{
    CString trimmed = path;
    trimmed.TrimRight('\\');
    return trimmed;
}

void FolderTree::ClearFolderTree(const CString& folder)
{
    ForEachEntry(WithoutTrailingBackslashes(folder),
                 [](const WIN32_FIND_DATAA& entry, const CString& path)
                 {
                     if (!IsFolder(entry))
                     {
                         ::DeleteFileA(path);
                         return;
                     }
                     ClearFolderTree(path);
                     ::RemoveDirectoryA(path);
                 });
}

BOOL FolderTree::DeleteFolderTree(const CString& path)
{
    const CString folder = WithoutTrailingBackslashes(path);
    const bool listed = ForEachEntry(folder,
                                     [](const WIN32_FIND_DATAA& entry, const CString& inside)
                                     {
                                         if (IsFolder(entry))
                                             DeleteFolderTree(inside);
                                         else
                                             ::DeleteFileA(inside);
                                     });
    if (!listed)
        return FALSE;
    // Failed deletions inside are not reported one by one; a file that is left over makes this
    // call fail, which gives the caller FALSE.
    return ::RemoveDirectoryA(folder);
}

uint64_t FolderTree::GetFolderSize(const CString& folder)
{
    uint64_t total = 0;
    ForEachEntry(WithoutTrailingBackslashes(folder),
                 [&total](const WIN32_FIND_DATAA& entry, const CString& path)
                 {
                     // A file's size comes in two 32-bit halves: high 1 and low 5 make 4294967301
                     // bytes. The cast must come before the shift, as shifting a 32-bit value by
                     // 32 is undefined.
                     if (IsFolder(entry))
                         total += GetFolderSize(path);
                     else
                         total += static_cast<uint64_t>(entry.nFileSizeHigh) << 32 | entry.nFileSizeLow;
                 });
    return total;
}
