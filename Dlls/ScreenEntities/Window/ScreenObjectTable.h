// The table of screen objects by reference. It enumerates as the framework's map of 17 buckets does
// (bucket by bucket, hash = reference >> 4, newest first in a bucket), which the window's walks over
// all objects follow, but keeps each bucket as a doubly linked chain with an index by reference
// beside it: lookups, inserts and removals take constant time, so that editing or deleting the
// selections of screens of many thousand objects does not walk ever longer bucket chains.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <windows.h>

#include "CMap.h"

class CScreenEntity;

class ScreenObjectTable
{
public:
    // construction
    explicit ScreenObjectTable(int blockSize);
    ~ScreenObjectTable();
    ScreenObjectTable(const ScreenObjectTable&) = delete;
    ScreenObjectTable& operator=(const ScreenObjectTable&) = delete;

    // attributes
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // The bucket count, taken only while the table is empty.
    void InitHashTable(UINT buckets, BOOL allocateNow);

    // lookup and change; a replaced value keeps its place in the enumeration
    BOOL Lookup(uint32_t reference, CScreenEntity*& object) const;
    void SetAt(uint32_t reference, CScreenEntity* object);
    BOOL RemoveKey(uint32_t reference);
    void RemoveAll();

    // enumeration in the map's order
    POSITION GetStartPosition() const;
    void GetNextAssoc(POSITION& position, uint32_t& reference, CScreenEntity*& object) const;

private:
    struct Entry
    {
        uint32_t reference;
        CScreenEntity* object;
        UINT bucket;
        Entry* previous;
        Entry* next;
    };

    UINT BucketOf(uint32_t reference) const;
    POSITION FirstFrom(UINT bucket) const;

    std::vector<Entry*> m_heads;
    std::unordered_map<uint32_t, Entry*> m_entries;
};
