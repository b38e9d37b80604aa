/*
 * Gathers the names of a folder's plain files through the Win32 find calls, then sorts them in
 * memory.
 */
#include "SideFiles/FolderFileNames.h"

#include <windows.h>

#include <algorithm>

std::vector<CString> FolderFileNames::Matching(const CString& folder, LPCSTR pattern)
{
    std::vector<CString> names;
    WIN32_FIND_DATAA found = {};
    HANDLE search = ::FindFirstFileA(folder + pattern, &found);
    // A pattern that matches nothing ends here too, with an empty list and no handle to close.
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            names.emplace_back(found.cFileName);
    while (::FindNextFileA(search, &found));
    ::FindClose(search);
    std::sort(names.begin(), names.end(),
              [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    return names;
}
