/*
 * Chains associations off a fixed table of buckets. Lookup and SetAt both go through Find, and
 * HashKey and Find both read a null key as the empty text, so the two agree on its bucket.
 * RemoveAll frees the associations but leaves the objects to their owner.
 */
#include "CMapStringToOb.h"

#include <cstring>
#include <memory>

#include "CArchiveObjectReader.h"
#include "CObject.h"

CMapStringToOb::CMapStringToOb(int) : m_buckets(kBuckets, nullptr) {}

CMapStringToOb::~CMapStringToOb()
{
    RemoveAll();
}

// "a" gives 97 and "ab" gives 97 * 33 + 98 = 3299, which falls in bucket 3299 % 17 = 1. A byte
// above 127 subtracts: 0xE9 counts as -23.
uint32_t CMapStringToOb::HashKey(const char* key)
{
    uint32_t hash = 0;
    for (const char* at = key != nullptr ? key : ""; *at != '\0'; ++at)
        hash = hash * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*at)));
    return hash;
}

CMapStringToOb::Assoc* CMapStringToOb::Find(const char* key) const
{
    for (Assoc* assoc = m_buckets[HashKey(key) % kBuckets]; assoc != nullptr; assoc = assoc->next)
        if (std::strcmp(assoc->key, key != nullptr ? key : "") == 0)
            return assoc;
    return nullptr;
}

BOOL CMapStringToOb::Lookup(const char* key, CObject*& value) const
{
    const Assoc* assoc = Find(key);
    if (assoc == nullptr)
        return FALSE;
    value = assoc->value;
    return TRUE;
}

CObject* CMapStringToOb::SetAt(const char* key, CObject* value)
{
    if (Assoc* assoc = Find(key))
    {
        CObject* previous = assoc->value;
        assoc->value = value;
        return previous;
    }
    Assoc*& head = m_buckets[HashKey(key) % kBuckets];
    head = new Assoc{head, CString(key), value};
    ++m_count;
    return nullptr;
}

void CMapStringToOb::RemoveAll()
{
    for (Assoc*& head : m_buckets)
        while (head != nullptr)
        {
            Assoc* next = head->next;
            delete head;
            head = next;
        }
    m_count = 0;
}

void CMapStringToOb::Load(CArchiveObjectReader& reader)
{
    for (DWORD count = reader.ReadCount(); count > 0; --count)
    {
        const CString key = reader.ReadText();
        // Holds the object until the map has it, so an exception in SetAt does not leak it.
        std::unique_ptr<CObject> value(reader.ReadObject());
        delete SetAt(key, value.get());
        value.release();
    }
}
