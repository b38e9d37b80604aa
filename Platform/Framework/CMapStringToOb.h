// Hash map from texts to objects, keys compared byte for byte; the map does not own the objects, but
// for those its archive load replaces. Its order is that of the stored maps it reads: 17 buckets, the
// bucket of a key its hash modulo 17, the hash from 0 becoming hash * 33 + each byte taken as a signed
// byte (32-bit unsigned arithmetic); a new key goes to the head of its bucket, a replaced value keeps
// its place, and the walk goes from bucket 0 upward, each bucket from its head. A class of its own
// rather than a CMap, whose text hash takes the bytes unsigned.
#pragma once
#include <cstdint>
#include <vector>

#include "CString.h"
#include "FrameworkApi.h"

class CArchiveObjectReader;
class CObject;

class FRAMEWORK_API CMapStringToOb
{
public:
    static constexpr uint32_t kBuckets = 17;

    // construction; associations are allocated one by one, the block size is accepted for the call form
    explicit CMapStringToOb(int blockSize = 10);
    ~CMapStringToOb();
    CMapStringToOb(const CMapStringToOb&) = delete;
    CMapStringToOb& operator=(const CMapStringToOb&) = delete;

    static uint32_t HashKey(const char* key);

    int GetCount() const { return m_count; }
    BOOL Lookup(const char* key, CObject*& value) const;
    // The object the key held before (null for a new key).
    CObject* SetAt(const char* key, CObject* value);
    void RemoveAll();

    // Calls visit(key, value) for every association in the map's order.
    template <class Visit> void ForEach(Visit visit) const
    {
        for (const Assoc* head : m_buckets)
            for (const Assoc* assoc = head; assoc != nullptr; assoc = assoc->next)
                visit(assoc->key, assoc->value);
    }

    // The archived map: a count, then per element the key text and the object. A key met twice keeps
    // the later object; the earlier one, which nothing else refers to, is deleted.
    void Load(CArchiveObjectReader& reader);

private:
    struct Assoc
    {
        Assoc* next;
        CString key;
        CObject* value;
    };
    Assoc* Find(const char* key) const;

    std::vector<Assoc*> m_buckets;
    int m_count = 0;
};
