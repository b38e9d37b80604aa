// One address's uses: the reference list of each usage kind. The walk is the map's own, ten buckets
// in bucket order, which the browser and the monitors show as it stands; lookups go through an index
// of their own, since screen keys fall sixteen to a hash value and a much-used address has hundreds.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "CMap.h"
#include "Records/ScreenObjects/CObjectGroupList.h"

class UsageMap : public CMap<uint32_t, uint32_t, CObjectGroupList*, CObjectGroupList*>
{
public:
    UsageMap() { InitHashTable(10); }
    UsageMap(const UsageMap&) = delete;
    UsageMap& operator=(const UsageMap&) = delete;

    BOOL Lookup(uint32_t kind, CObjectGroupList*& list) const;
    void SetAt(uint32_t kind, CObjectGroupList* list);
    BOOL RemoveKey(uint32_t kind);
    void RemoveAll();
    // Every change goes through SetAt, so that the index follows the map.
    CObjectGroupList*& operator[](uint32_t kind) = delete;

private:
    using Base = CMap<uint32_t, uint32_t, CObjectGroupList*, CObjectGroupList*>;
    std::unordered_map<uint32_t, CObjectGroupList*> m_index;
};
