/*
 * Keeps numbered messages as heap objects owned through the map's pointers: Store copies, Adopt
 * takes over a pointer and Release gives one back. Removing a single message goes through Release,
 * so its entry leaves the map before the object is deleted. Store assigns into an object already
 * present, which keeps pointers obtained from Find usable. ExportInto leaves the store as it is
 * and hands out new copies.
 */
#include "MessageStore.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "Records/ScreenObjects/ConditionTextRecord.h"

LabelTable* MessageStore::Find(uint32_t number) const
{
    LabelTable* message = nullptr;
    return m_Messages.Lookup(number, message) ? message : nullptr;
}

LabelTable& MessageStore::Store(const LabelTable& source)
{
    LabelTable* message = Find(source.m_Number);
    if (message != nullptr)
        return *message = source;
    message = new LabelTable(source);
    m_Messages[source.m_Number] = message;
    return *message;
}

void MessageStore::Adopt(LabelTable* message)
{
    // Overwriting the map entry alone would leak an occupant of the number. The message passed in
    // must not be the stored object itself, as this step would delete it.
    Remove(message->m_Number);
    m_Messages[message->m_Number] = message;
}

LabelTable* MessageStore::Release(uint32_t number)
{
    LabelTable* message = Find(number);
    if (message != nullptr)
        m_Messages.RemoveKey(number);
    return message;
}

void MessageStore::Remove(uint32_t number)
{
    // An absent number gives null, which delete ignores.
    delete Release(number);
}

void MessageStore::RemoveAll()
{
    for (POSITION at = m_Messages.GetStartPosition(); at != nullptr;)
    {
        uint32_t number = 0;
        LabelTable* message = nullptr;
        m_Messages.GetNextAssoc(at, number, message);
        delete message;
    }
    m_Messages.RemoveAll();
}

// The map enumerates by hash: the copies are sorted once and merged with the table's elements, each
// after those of its number or a lower one. Putting each in its place one at a time would walk and move
// the table for every message.
void MessageStore::ExportInto(ConditionListRecord& table) const
{
    std::vector<std::pair<uint32_t, const LabelTable*>> sorted;
    sorted.reserve(static_cast<size_t>(m_Messages.GetCount()));
    for (POSITION at = m_Messages.GetStartPosition(); at != nullptr;)
    {
        uint32_t number = 0;
        LabelTable* message = nullptr;
        m_Messages.GetNextAssoc(at, number, message);
        sorted.emplace_back(number, message);
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    std::vector<std::unique_ptr<LabelTable>> held;
    for (int i = 0; i < table.m_Elements.GetSize(); ++i)
        held.push_back(table.m_Elements.ReleaseAt(i));
    table.m_Elements.DeleteAll();
    size_t next = 0;
    for (const auto& [number, message] : sorted)
    {
        // With <= an element of equal number goes first: elements 2 and 5 with messages 5 and 7
        // come out as 2, element 5, message 5, 7.
        while (next < held.size() && static_cast<uint32_t>(held[next]->m_Number) <= number)
            table.m_Elements.Add(std::move(held[next++]));
        table.m_Elements.Add(std::make_unique<LabelTable>(*message));
    }
    while (next < held.size())
        table.m_Elements.Add(std::move(held[next++]));
}
