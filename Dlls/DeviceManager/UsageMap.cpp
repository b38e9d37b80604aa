#include "UsageMap.h"

BOOL UsageMap::Lookup(uint32_t kind, CObjectGroupList*& list) const
{
    const auto found = m_index.find(kind);
    if (found == m_index.end())
        return FALSE;
    list = found->second;
    return TRUE;
}

// A kind the index does not hold is not in the map either: it goes to the head of its bucket as the
// map would put it, without the walk of a bucket that a much-used address fills with hundreds.
void UsageMap::SetAt(uint32_t kind, CObjectGroupList* list)
{
    const auto [entry, added] = m_index.emplace(kind, list);
    if (added)
        AddAt(kind, HashKey<uint32_t>(kind) % GetHashTableSize()) = list;
    else
    {
        entry->second = list;
        Base::SetAt(kind, list);
    }
}

BOOL UsageMap::RemoveKey(uint32_t kind)
{
    m_index.erase(kind);
    return Base::RemoveKey(kind);
}

void UsageMap::RemoveAll()
{
    m_index.clear();
    Base::RemoveAll();
}
