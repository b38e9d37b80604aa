// The files of one folder that match a pattern, listed before any of them is renamed or deleted.
#pragma once

#include <vector>

#include "CString.h"

class FolderFiles
{
public:
    // The names (no folders) of folder's files matching pattern, in the order the system lists them.
    static std::vector<CString> Matching(const CString& folder, const CString& pattern);
};
