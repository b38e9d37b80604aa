// The table of screen objects by reference: a map of 17 buckets whose enumeration order (bucket by
// bucket, newest first in a bucket) the window's walks over all objects follow, and beside it an
// index by reference, since references are issued densely from 101 on. Lookups go through the index,
// so that drawing a screen of many thousand objects does not walk ever longer bucket chains; every
// change goes through this class, which keeps both in step.
#pragma once
#include <cstdint>
#include <vector>

#include "CMap.h"

class CScreenEntity;

class ScreenObjectTable
{
public:
    // construction
    explicit ScreenObjectTable(int blockSize) : m_map(blockSize) {}
    ScreenObjectTable(const ScreenObjectTable&) = delete;
    ScreenObjectTable& operator=(const ScreenObjectTable&) = delete;

    // attributes
    int GetCount() const { return m_map.GetCount(); }
    void InitHashTable(UINT buckets, BOOL allocateNow) { m_map.InitHashTable(buckets, allocateNow); }

    // lookup and change
    BOOL Lookup(uint32_t reference, CScreenEntity*& object) const;
    void SetAt(uint32_t reference, CScreenEntity* object);
    BOOL RemoveKey(uint32_t reference);
    void RemoveAll();

    // enumeration in the map's order
    POSITION GetStartPosition() const { return m_map.GetStartPosition(); }
    void GetNextAssoc(POSITION& position, uint32_t& reference, CScreenEntity*& object) const
    {
        m_map.GetNextAssoc(position, reference, object);
    }

private:
    // The index slot of a reference; false for one outside the indexed range.
    static bool IndexOf(uint32_t reference, size_t& index);

    CMap<uint32_t, uint32_t, CScreenEntity*, CScreenEntity*> m_map;
    std::vector<CScreenEntity*> m_byReference;
};
