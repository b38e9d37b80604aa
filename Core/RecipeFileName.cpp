/*
 * Decides whether a path names a recipe file, asking the project database for the prefix and the
 * hub for the final number check. Prefix fetches the text that the caller then hands to Passes,
 * whose local tests run first, so the hub is asked just for names that already have the right
 * shape.
 */
#include "RecipeFileName.h"

#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "MessageParam.h"
#include "SlotTable.h"

namespace
{
constexpr int kReplacedLength = 7;
} // namespace

CString RecipeFileName::Prefix()
{
    CString prefix;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TRANSFER_TEXT, 0, Ptr(prefix));
    return prefix;
}

// With the prefix RCP, "rcp0012.csv" becomes "RCP0012", then "0000012", seven characters for the
// hub to judge. The prefix itself is not upper-cased, so it matches only if it holds no lower-case
// letters.
BOOL RecipeFileName::Passes(const CString& path, const CString& prefix)
{
    // Without a backslash ReverseFind gives -1, so Mid(0) takes the whole path as the file name.
    const int slash = path.ReverseFind('\\');
    CString file = path.Mid(slash + 1);
    const int point = file.ReverseFind('.');
    if (point < 0 || file.Mid(point).CompareNoCase(".CSV") != 0)
        return FALSE;
    CString name = file.Left(point);
    name.MakeUpper();
    if (prefix.IsEmpty() || name.Find(prefix) < 0)
        return FALSE;
    name.Replace(prefix, "000");
    if (name.GetLength() != kReplacedLength)
        return FALSE;
    // Stays 0, and so rejects the name, unless the hub writes 1.
    int32_t integer = 0;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_INTEGER, Ptr(name), Ptr(integer));
    return integer == 1;
}
