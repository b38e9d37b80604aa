// Folder walks of the project folder clean-up and the free-space check: emptying a folder, removing a
// folder with everything in it, and the total size of the files under a folder.
#pragma once

#include <cstdint>

#include "CString.h"

class FolderTree
{
public:
    // Deletes every file and subfolder inside folder, depth first; the folder stays. Errors are ignored.
    static void ClearFolderTree(const CString& folder);
    // Deletes the folder with everything in it; FALSE when it does not exist or cannot be removed.
    static BOOL DeleteFolderTree(const CString& path);
    // The 64-bit total of the sizes of every file under folder.
    static uint64_t GetFolderSize(const CString& folder);
    // The text without its trailing backslashes.
    static CString WithoutTrailingBackslashes(const CString& path);
};
