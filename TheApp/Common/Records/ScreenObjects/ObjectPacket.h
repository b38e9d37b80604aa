// What the screen-object library's create messages carry: the record that describes the new object
// and the list item that receives its reference. Neither is owned; a copy shares both pointers.
#pragma once

#include "Records/DataRecord.h"

class CObjectGroupItem;

class ObjectPacket : public DataRecord
{
public:
    // construction
    ObjectPacket() = default;
    ObjectPacket(DataRecord* record, CObjectGroupItem* item) : m_Record(record), m_Item(item) {}
    ObjectPacket(const ObjectPacket& source) = default;
    ObjectPacket& operator=(const ObjectPacket& source) = default;
    ~ObjectPacket() override;

    // overridables
    DataRecord& Assign(const DataRecord& source) override;

    // attributes
    DataRecord* m_Record = nullptr;
    CObjectGroupItem* m_Item = nullptr;
};

static_assert(sizeof(ObjectPacket) == 12, "a packet is its table pointer and two pointers");
