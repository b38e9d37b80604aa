// The hub's folder and file services over the Win32 file functions: existence and size of files and
// folders, the total size of a folder tree, deleting and copying trees. The tree walks never follow a link (reparse point) out of the
// tree, and nothing is deleted in an empty path or a root folder.
#pragma once
#include <cstdint>

#include "CStringArray.h"

class FolderServices
{
public:
    static BOOL IsFolder(LPCSTR path);
    // Whether at least one entry matches the path (wildcards allowed).
    static BOOL PathExists(LPCSTR pattern);
    // The low 32 bits of the size of the first entry matching the path; FALSE when none does.
    static BOOL GetFileSize(LPCSTR path, uint32_t& size);
    // The sizes of all files below the folder (trailing backslash); sub-folders are joined with the
    // separator text.
    static uint64_t GetFolderSize(LPCSTR folder, LPCSTR separator);
    // Creates the folder with every missing folder above it; TRUE when it exists afterwards.
    static BOOL CreateFolderPath(LPCSTR folder);

    // Deletes the files and sub-folders of the folder, then the folder; answers whether the folder
    // itself went (FALSE for an empty or root path or a folder that cannot be listed). Entries marked
    // only system or only hidden stay, and so does the folder that holds them.
    static BOOL DeleteFolder(LPCSTR folder);
    // Deletes every file of the tree and keeps the folders; FALSE only for an empty or root path.
    static BOOL DeleteTreeFiles(LPCSTR folder);
    // Copies the tree, overwriting, into the destination, which is created when missing. FALSE for
    // an empty path, a destination that cannot be created or a full disk; other failed copies are
    // passed over.
    static BOOL CopyFolder(LPCSTR source, LPCSTR destination);

    // An empty path, a drive ("C:", "C:\"), the root "\" or a share root ("\\server\share").
    static BOOL IsEmptyOrRoot(LPCSTR path);
};
