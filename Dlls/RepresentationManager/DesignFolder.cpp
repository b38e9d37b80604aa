#include "DesignFolder.h"

#include <windows.h>

std::vector<DesignFolderEntry> ListDesignFolder(const CString& folder)
{
    std::vector<DesignFolderEntry> entries;
    WIN32_FIND_DATAA found = {};
    HANDLE search = FindFirstFileA(folder + "\\*.*", &found);
    if (search == INVALID_HANDLE_VALUE)
        return entries;
    do
    {
        CString name = found.cFileName;
        if (name.IsEmpty() || name == "." || name == "..")
            continue;
        entries.push_back(DesignFolderEntry{name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return entries;
}

CString LibraryNameOf(const CString& entryName)
{
    return entryName.GetLength() > 4 ? entryName.Left(entryName.GetLength() - 4) : CString();
}
