/*
 * Stores design entries in bucket chains, which fix the walk order and own the nodes, and in a
 * hash map by exact name that points to the same nodes. Searches by number or by name without case
 * use two further indexes, built from a walk on first need and dropped when the content changes.
 */
#include "DesignEntryMap.h"

#include "CDesignEntry.h"
#include "CPartDesign.h"

namespace
{
std::string Upper(const CString& name)
{
    CString upper = name;
    upper.MakeUpper();
    return std::string(upper, static_cast<size_t>(upper.GetLength()));
}

std::string Key(const CString& name)
{
    return std::string(name, static_cast<size_t>(name.GetLength()));
}
} // namespace

DesignEntryMap::~DesignEntryMap()
{
    for (Node* head : m_buckets)
        while (head != nullptr)
        {
            // Read before the node is deleted, as the link lies inside it.
            Node* next = head->next;
            delete head->entry;
            delete head;
            head = next;
        }
}

uint32_t DesignEntryMap::BucketOf(const CString& name)
{
    uint32_t hash = 0;
    // For "AB" the hash is 65, then 65 * 33 + 66 = 2211, which gives bucket 1. A byte of 128 or
    // more counts as negative and wraps in the unsigned sum.
    for (int i = 0; i < name.GetLength(); ++i)
        hash = hash * 33u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(name[i])));
    return hash % kBucketCount;
}

CDesignEntry* DesignEntryMap::SetAt(const CString& name, CDesignEntry* entry)
{
    // Needed for a replacement too: the indexes could otherwise still return the displaced entry
    // after the caller has deleted it.
    m_indexesValid = false;
    auto found = m_byName.find(Key(name));
    if (found != m_byName.end())
    {
        CDesignEntry* displaced = found->second->entry;
        found->second->entry = entry;
        // Storing the same entry again answers null, so the caller does not delete an entry still
        // in the map.
        return displaced != entry ? displaced : nullptr;
    }
    uint32_t bucket = BucketOf(name);
    // The new node becomes the head of its bucket, which puts the latest name first in the walk.
    Node* node = new Node{m_buckets[bucket], name, entry};
    m_buckets[bucket] = node;
    m_byName.emplace(Key(name), node);
    return nullptr;
}

CDesignEntry* DesignEntryMap::Lookup(const CString& name) const
{
    auto found = m_byName.find(Key(name));
    return found != m_byName.end() ? found->second->entry : nullptr;
}

void DesignEntryMap::BuildIndexes() const
{
    m_firstByNumber.clear();
    m_firstByUpperName.clear();
    Walk(
        [this](const CString& name, CDesignEntry* entry)
        {
            // emplace keeps an existing key, so the first entry walked wins among names that
            // differ only in case. The same holds for equal numbers below.
            m_firstByUpperName.emplace(Upper(name), entry);
            // An entry without a design has no number and can be found by name only.
            if (entry != nullptr && entry->Design() != nullptr)
                m_firstByNumber.emplace(entry->Design()->Number(), entry);
            return false;
        });
    m_indexesValid = true;
}

CDesignEntry* DesignEntryMap::FirstWithNumber(int32_t number) const
{
    if (!m_indexesValid)
        BuildIndexes();
    auto found = m_firstByNumber.find(number);
    return found != m_firstByNumber.end() ? found->second : nullptr;
}

CDesignEntry* DesignEntryMap::FirstWithNameNoCase(const CString& name) const
{
    if (!m_indexesValid)
        BuildIndexes();
    auto found = m_firstByUpperName.find(Upper(name));
    return found != m_firstByUpperName.end() ? found->second : nullptr;
}
