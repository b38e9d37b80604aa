// One entry of an undo or redo side: the operation code, the objects it applied to and the records
// kept to put the screen back. The records and the list are owned by whichever side holds the entry;
// entries of the operations that move their records hand them to the other side instead.
#pragma once
#include <cstdint>

#include "CPtrArray.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"

struct UndoEntry
{
    uint32_t m_Code = 0;
    CObjectGroupList* m_List = nullptr;
    CPtrArray m_Records; // ScreenObjectRecord*, null for an object without a record kind

    int GetCount() const { return m_Records.GetSize(); }
    ScreenObjectRecord* RecordAt(int index) const
    {
        return static_cast<ScreenObjectRecord*>(m_Records.GetAt(index));
    }
    // The entry's snapshot, where it keeps one: always its last record.
    ScreenObjectRecord* LastRecord() const { return RecordAt(GetCount() - 1); }
    // Deletes what the entry owns.
    void DeleteContents();
};
