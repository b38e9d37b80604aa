/*
 * Deletes an entry's records and list, leaving both empty.
 */
#include "UndoEntry.h"

void UndoEntry::DeleteContents()
{
    for (int index = 0; index < m_Records.GetSize(); ++index)
        delete RecordAt(index);
    m_Records.RemoveAll();
    delete m_List;
    m_List = nullptr;
}
