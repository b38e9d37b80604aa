#include "Screens/ScreenObjectCache.h"

ScreenObjectCache::~ScreenObjectCache()
{
    for (auto& entry : m_Lists)
        delete entry.second;
}

ScreenObjectCache& ScreenObjectCache::Instance()
{
    static ScreenObjectCache cache;
    return cache;
}

CObjectGroupList* ScreenObjectCache::Find(uint32_t screenKey) const
{
    auto found = m_Lists.find(screenKey);
    return found == m_Lists.end() ? nullptr : found->second;
}

bool ScreenObjectCache::Holds(const CObjectGroupList* list) const
{
    for (const auto& entry : m_Lists)
        if (entry.second == list)
            return true;
    return false;
}

bool ScreenObjectCache::Add(uint32_t screenKey, CObjectGroupList* list)
{
    return list != nullptr && m_Lists.emplace(screenKey, list).second;
}

CObjectGroupList* ScreenObjectCache::Remove(uint32_t screenKey)
{
    auto found = m_Lists.find(screenKey);
    if (found == m_Lists.end())
        return nullptr;
    CObjectGroupList* list = found->second;
    m_Lists.erase(found);
    return list;
}

uint32_t ScreenObjectCache::CountUp(CObjectGroupList& list)
{
    return ++list.m_UseCount;
}

uint32_t ScreenObjectCache::CountDown(CObjectGroupList& list)
{
    if (list.m_UseCount > 0)
        --list.m_UseCount;
    return list.m_UseCount;
}
