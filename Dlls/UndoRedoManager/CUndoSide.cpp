/*
 * Removes entries from one history side, always freeing the entry itself but its records and list
 * only on request.
 */
#include "CUndoSide.h"

CUndoSide::~CUndoSide()
{
    Empty();
}

BOOL CUndoSide::RemoveAt(int index, bool deleteContents)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    UndoEntry* entry = EntryAt(index);
    if (deleteContents)
        entry->DeleteContents();
    delete entry;
    m_entries.RemoveAt(index);
    return TRUE;
}

void CUndoSide::TrimTo(int depth)
{
    // With five entries and depth 3, index 0 is removed twice.
    while (GetCount() > depth && GetCount() > 0)
        RemoveAt(0, true);
}

void CUndoSide::Empty()
{
    while (!IsEmpty())
        RemoveAt(GetCount() - 1, true);
}
