/*
 * Keeps every entry in two structures at once: a chain per bucket, which fixes the enumeration
 * order, and an index by reference, which finds the entry without walking a chain. SetAt,
 * RemoveKey and RemoveAll must change both together. The table owns its entries but not the screen
 * objects they point to, which it does not delete.
 */
#include "Window/ScreenObjectTable.h"

#include <algorithm>

namespace
{
constexpr UINT kDefaultBuckets = 17;
} // namespace

ScreenObjectTable::ScreenObjectTable(int) : m_heads(kDefaultBuckets, nullptr) {}

ScreenObjectTable::~ScreenObjectTable()
{
    RemoveAll();
}

void ScreenObjectTable::InitHashTable(UINT buckets, BOOL)
{
    // Entries remember their bucket number, so a new bucket count would put existing ones in the
    // wrong chain.
    if (m_entries.empty() && buckets > 0)
        m_heads.assign(buckets, nullptr);
}

UINT ScreenObjectTable::BucketOf(uint32_t reference) const
{
    return HashKey<uint32_t>(reference) % static_cast<UINT>(m_heads.size());
}

BOOL ScreenObjectTable::Lookup(uint32_t reference, CScreenEntity*& object) const
{
    auto found = m_entries.find(reference);
    if (found == m_entries.end())
        return FALSE;
    object = found->second->object;
    return TRUE;
}

void ScreenObjectTable::SetAt(uint32_t reference, CScreenEntity* object)
{
    auto found = m_entries.find(reference);
    if (found != m_entries.end())
    {
        found->second->object = object;
        return;
    }
    UINT bucket = BucketOf(reference);
    // The new entry goes in front of the chain's old head, which gives the newest-first order.
    auto* entry = new Entry{reference, object, bucket, nullptr, m_heads[bucket]};
    if (entry->next != nullptr)
        entry->next->previous = entry;
    m_heads[bucket] = entry;
    m_entries.emplace(reference, entry);
}

BOOL ScreenObjectTable::RemoveKey(uint32_t reference)
{
    auto found = m_entries.find(reference);
    if (found == m_entries.end())
        return FALSE;
    Entry* entry = found->second;
    // An entry without a predecessor is the head of its chain, so the bucket itself must move on
    // to the next entry.
    if (entry->previous != nullptr)
        entry->previous->next = entry->next;
    else
        m_heads[entry->bucket] = entry->next;
    if (entry->next != nullptr)
        entry->next->previous = entry->previous;
    m_entries.erase(found);
    delete entry;
    return TRUE;
}

void ScreenObjectTable::RemoveAll()
{
    for (auto& entry : m_entries)
        delete entry.second;
    m_entries.clear();
    std::fill(m_heads.begin(), m_heads.end(), nullptr);
}

POSITION ScreenObjectTable::FirstFrom(UINT bucket) const
{
    for (; bucket < m_heads.size(); ++bucket)
        if (m_heads[bucket] != nullptr)
            return reinterpret_cast<POSITION>(m_heads[bucket]);
    return nullptr;
}

POSITION ScreenObjectTable::GetStartPosition() const
{
    return FirstFrom(0);
}

void ScreenObjectTable::GetNextAssoc(POSITION& position, uint32_t& reference, CScreenEntity*& object) const
{
    auto* entry = reinterpret_cast<Entry*>(position);
    reference = entry->reference;
    object = entry->object;
    // The position moves on before the caller gets the object, so the caller may remove the
    // returned entry, but not the one the position now names.
    position = entry->next != nullptr ? reinterpret_cast<POSITION>(entry->next) : FirstFrom(entry->bucket + 1);
}
