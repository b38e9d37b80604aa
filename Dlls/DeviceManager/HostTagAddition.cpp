#include "HostTagAddition.h"

#include <windows.h>

#include <set>

int32_t HostTagAddition::Add(ControllerTagTable& table, int32_t host, TagEntry& entry)
{
    if (!table.HostInRange(host))
        return static_cast<int32_t>(E_FAIL);
    std::vector<TagEntry>* list = table.ListOf(host);
    if (list->empty())
    {
        if (entry.m_Key == 0)
            return 0;
        if (!InUsageRange(entry.m_Key))
        {
            const int32_t free = LowestFreeKey(table, host, *list);
            if (free == 0)
                return static_cast<int32_t>(E_FAIL);
            entry.m_Key = free;
        }
        MarkUsed(table, host, entry.m_Key);
        list->push_back(entry);
        return 0;
    }
    bool listed = false;
    for (TagEntry& listedEntry : *list)
    {
        if (listedEntry.m_Name.CompareNoCase(entry.m_Name) == 0 &&
            listedEntry.m_Scope.CompareNoCase(entry.m_Scope) == 0)
        {
            listedEntry.IncrementUseCount();
            listed = true;
        }
    }
    if (listed || entry.m_Key == 0)
        return 0;
    if (InUsageRange(entry.m_Key))
    {
        MarkUsed(table, host, entry.m_Key);
        list->push_back(entry);
        return 0;
    }
    const int32_t free = LowestFreeKey(table, host, *list);
    if (free == 0)
        return static_cast<int32_t>(E_FAIL);
    entry.m_Key = free;
    MarkUsed(table, host, free);
    for (TagEntry& listedEntry : *list)
    {
        if (listedEntry.m_Key == free)
        {
            listedEntry = entry;
            return 0;
        }
    }
    list->push_back(entry);
    return 0;
}

void HostTagAddition::MarkUsed(ControllerTagTable& table, int32_t host, int32_t key)
{
    auto usage = table.KeyUsage.find(host);
    if (usage != table.KeyUsage.end() && key >= 0 && key < static_cast<int32_t>(usage->second.size()))
        usage->second[static_cast<size_t>(key)] = 1;
}

int32_t HostTagAddition::LowestFreeKey(const ControllerTagTable& table, int32_t host,
                                       const std::vector<TagEntry>& list)
{
    auto usage = table.KeyUsage.find(host);
    if (usage != table.KeyUsage.end())
    {
        for (int32_t key = 1; key < kTagKeyCount && key < static_cast<int32_t>(usage->second.size()); ++key)
        {
            if (usage->second[static_cast<size_t>(key)] == 0)
                return key;
        }
        return 0;
    }
    std::set<int32_t> held;
    for (const TagEntry& listed : list)
        held.insert(listed.m_Key);
    for (int32_t key = 1; key < kTagKeyCount; ++key)
    {
        if (held.count(key) == 0)
            return key;
    }
    return 0;
}
