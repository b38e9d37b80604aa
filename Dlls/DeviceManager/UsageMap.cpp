#include "UsageMap.h"

BOOL UsageMap::Lookup(uint32_t kind, CObjectGroupList*& list) const
{
    const auto found = m_index.find(kind);
    if (found == m_index.end())
        return FALSE;
    list = found->second;
    return TRUE;
}

void UsageMap::SetAt(uint32_t kind, CObjectGroupList* list)
{
    Base::SetAt(kind, list);
    m_index[kind] = list;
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
