// The hub's temporary folder as the guard of every folder deletion of the project sequences: the
// working folders that the editor unpacks, converts and imports into lie inside it, the user's own
// project folders do not. A folder outside it is never handed to the hub's delete requests.
#pragma once
#include <windows.h>

#include "CString.h"

class TemporaryFolder
{
public:
    // TRUE when the folder lies strictly inside the hub's temporary folder (after ".." and "."
    // are resolved, compared without case); FALSE without an answer from the hub.
    static BOOL Holds(const CString& folder);
    // WM_HUB_DELETE_FOLDER for a folder the guard holds: the hub's answer, 0 when it is refused.
    static LRESULT DeleteFolder(const CString& folder);
    // WM_HUB_DELETE_TREE_FILES (the folders stay) for a folder the guard holds, as above.
    static LRESULT DeleteFiles(const CString& folder);

    // The full form of a folder with one trailing backslash; empty when it cannot be resolved.
    static CString FullFolder(const CString& folder);
};
