// What the screen-object library's part-building messages carry: the record of the part, the list
// items that receive the references of the objects made (the part's display or first key first) and,
// for a design change, the number of entries to build. The packet owns its items, also those the
// library appends; the record is the sender's.
#pragma once
#include <cstdint>

#include "CPtrArray.h"
#include "CTypedPtrArray.h"
#include "Records/DataRecord.h"
#include "Records/ScreenObjects/CObjectGroupList.h"

class GroupItemPacket
{
public:
    // construction
    GroupItemPacket() = default;
    GroupItemPacket(DataRecord* record, int itemCount) : m_Record(record) { GrowItems(itemCount); }
    GroupItemPacket(const GroupItemPacket&) = delete;
    GroupItemPacket& operator=(const GroupItemPacket&) = delete;
    ~GroupItemPacket()
    {
        for (int i = 0; i < m_Items.GetSize(); ++i)
            delete m_Items.GetAt(i);
    }

    // operations
    // Appends empty items until the packet holds count of them.
    void GrowItems(int count)
    {
        while (m_Items.GetSize() < count)
            m_Items.Add(new CObjectGroupItem);
    }

    // attributes
    DataRecord* m_Record = nullptr;
    CTypedPtrArray<CPtrArray, CObjectGroupItem*> m_Items;
    int32_t m_EntryCount = 0;
};
