// The names of a folder's files that match a pattern, in ascending order without regard to case,
// so that every file system gives the same order.
#pragma once
#include <vector>

#include "CString.h"

class FolderFileNames
{
public:
    // folder ends with a backslash; pattern such as "*.o2f".
    static std::vector<CString> Matching(const CString& folder, LPCSTR pattern);
};
