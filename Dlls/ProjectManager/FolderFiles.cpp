/*
 * Lists the files of a folder through the Win32 find calls, leaving out subfolders; a search that
 * finds nothing gives an empty vector.
 */
#include "FolderFiles.h"

#include <windows.h>

std::vector<CString> FolderFiles::Matching(const CString& folder, const CString& pattern)
{
    std::vector<CString> names;
    WIN32_FIND_DATAA found = {};
    // No separator is added here, so folder must already end in a backslash.
    HANDLE search = ::FindFirstFileA(folder + pattern, &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
    {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            names.emplace_back(found.cFileName);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}
