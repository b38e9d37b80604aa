// The entries of a design-library folder in the order the file system returns them: every entry but
// those with an empty name, "." and "..". (The first entry of a search is examined like the others; on
// a drive's root folder it is a real file.)
#pragma once
#include <vector>

#include "CString.h"

struct DesignFolderEntry
{
    CString name;
    BOOL isFolder;
};

std::vector<DesignFolderEntry> ListDesignFolder(const CString& folder);
// The library name of an entry: the name without its last four characters, empty when shorter.
CString LibraryNameOf(const CString& entryName);
