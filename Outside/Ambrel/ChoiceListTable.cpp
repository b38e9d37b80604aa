#include "ChoiceListTable.h"

#include "CStringArray.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"

namespace
{
struct Row
{
    const char* name;
    const char* texts[5]; // description, values, source, text B, text C
};
const Row kRows[] = {
    {"Serial", {"A serial link on the panel's port", "1, 2, 4", "1,024", "COM", "RS-232C"}},
    {"Network", {"A network link", "None", "10 000", "LAN", "TCP"}},
};
} // namespace

void ChoiceListTable::ListNames(CStringArray& names)
{
    for (const Row& row : kRows)
        names.Add(row.name);
}

bool ChoiceListTable::TextOf(UINT request, const CString& name, CString& text)
{
    if (request < WM_PDB_GET_LIST_DESCRIPTION || request > WM_PDB_GET_LIST_TEXT_C)
        return false;
    for (const Row& row : kRows)
        if (name == row.name)
        {
            text = row.texts[request - WM_PDB_GET_LIST_DESCRIPTION];
            return true;
        }
    return false;
}
