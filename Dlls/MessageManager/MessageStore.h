// The numbered messages of one store (the project's, or those of a paste waiting to be taken over):
// number -> owned LabelTable in a 17-bucket map.
#pragma once

#include <cstdint>

#include "CMap.h"
#include "Records/Messages/LabelTable.h"

class ConditionListRecord;

using LabelTableMap = CMap<uint32_t, uint32_t, LabelTable*, LabelTable*>;

class MessageStore
{
public:
    MessageStore() = default;
    ~MessageStore() { RemoveAll(); }
    MessageStore(const MessageStore&) = delete;
    MessageStore& operator=(const MessageStore&) = delete;

    // attributes
    LabelTable* Find(uint32_t number) const;
    const LabelTableMap& Messages() const { return m_Messages; }

    // operations
    // The stored message takes source (assignment), or a copy of source is stored.
    LabelTable& Store(const LabelTable& source);
    // Puts message under its number (taking ownership), deleting what was there.
    void Adopt(LabelTable* message);
    // Hands the message over to the caller; null when absent.
    LabelTable* Release(uint32_t number);
    void Remove(uint32_t number);
    void RemoveAll();
    // Inserts a copy of every message into the table's elements (held in ascending number), each after
    // the elements of its number or a lower one.
    void ExportInto(ConditionListRecord& table) const;

private:
    LabelTableMap m_Messages;
};
