/*
 * Both deletions pass one gate, which sends the request to the hub only when the folder passes the
 * containment test. The test asks the hub for its temporary folder each time, brings both paths to
 * their full form and compares the beginning. A path that cannot be resolved becomes empty and
 * fails.
 */
#include "TemporaryFolder.h"

#include "Contracts/Hub/HubMessages.h"
#include "SlotTable.h"

namespace
{
LRESULT DeleteGuarded(UINT request, const CString& folder)
{
    if (!TemporaryFolder::Holds(folder))
        return 0;
    CString target = folder;
    return SendToSlot(SLOT_HUB, request, 0, reinterpret_cast<LPARAM>(&target));
}
} // namespace

CString TemporaryFolder::FullFolder(const CString& folder)
{
    if (folder.IsEmpty())
        return CString();
    char full[MAX_PATH] = {};
    DWORD length = ::GetFullPathNameA(folder, MAX_PATH, full, nullptr);
    if (length == 0 || length >= MAX_PATH)
        return CString();
    CString result(full);
    if (result[result.GetLength() - 1] != '\\')
        result += '\\';
    return result;
}

BOOL TemporaryFolder::Holds(const CString& folder)
{
    CString temp;
    if (SendToSlot(SLOT_HUB, WM_HUB_GET_TEMP_FOLDER, 0, reinterpret_cast<LPARAM>(&temp)) == 0)
        return FALSE;
    CString root = FullFolder(temp);
    CString candidate = FullFolder(folder);
    if (root.IsEmpty() || candidate.GetLength() <= root.GetLength())
        return FALSE;
    return candidate.Left(root.GetLength()).CompareNoCase(root) == 0 ? TRUE : FALSE;
}

LRESULT TemporaryFolder::DeleteFolder(const CString& folder)
{
    return DeleteGuarded(WM_HUB_DELETE_FOLDER, folder);
}

LRESULT TemporaryFolder::DeleteFiles(const CString& folder)
{
    return DeleteGuarded(WM_HUB_DELETE_TREE_FILES, folder);
}
