// The cache of screen-object lists: one heap-allocated list per open screen key, shared by every
// document and request that uses the screen and counted by the list's use count. The cache owns the
// lists it holds; the objects themselves belong to the screen-object library.
// There is one cache per core library, not per process: it is a static of the core's static library,
// which each core DLL (and each test program) links in a copy of.
#pragma once
#include <cstdint>
#include <map>

#include "Records/ScreenObjects/CObjectGroupList.h"

class ScreenObjectCache
{
public:
    // construction
    ScreenObjectCache() = default;
    ~ScreenObjectCache();
    ScreenObjectCache(const ScreenObjectCache&) = delete;
    ScreenObjectCache& operator=(const ScreenObjectCache&) = delete;
    // The one cache of this core library.
    static ScreenObjectCache& Instance();

    // attributes
    // The cached list of the key; null when the screen is not cached.
    CObjectGroupList* Find(uint32_t screenKey) const;
    bool IsCached(uint32_t screenKey) const { return Find(screenKey) != nullptr; }
    // Whether list is the cached list of some screen.
    bool Holds(const CObjectGroupList* list) const;
    int GetCount() const { return static_cast<int>(m_Lists.size()); }

    // operations
    // Takes ownership of list; false (nothing taken) when the key is cached already.
    bool Add(uint32_t screenKey, CObjectGroupList* list);
    // Hands the key's list back to the caller, who then owns it; null when not cached.
    CObjectGroupList* Remove(uint32_t screenKey);
    static uint32_t CountUp(CObjectGroupList& list);
    // Never below 0.
    static uint32_t CountDown(CObjectGroupList& list);

private:
    std::map<uint32_t, CObjectGroupList*> m_Lists;
};
