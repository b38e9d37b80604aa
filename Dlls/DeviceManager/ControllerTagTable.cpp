#include "ControllerTagTable.h"

#include "HostTagListOrder.h"

void ControllerTagTable::CreateKeyUsage(int32_t tagFileKind)
{
    KeyUsage.clear();
    const int32_t hosts = tagFileKind == 3 ? kRocTagHosts : kControllerTagHosts;
    for (int32_t host = 0; host < hosts; ++host)
        KeyUsage[host].assign(kTagKeyCount, 0);
}

std::vector<TagEntry>* ControllerTagTable::ListOf(int32_t host)
{
    if (!HostInRange(host))
        return nullptr;
    return &UpToDate(m_lists[host], false);
}

std::vector<TagEntry>* ControllerTagTable::EditList(int32_t host)
{
    const auto found = m_lists.find(host);
    return found == m_lists.end() ? nullptr : &UpToDate(found->second, false);
}

const std::vector<TagEntry>* ControllerTagTable::FindList(int32_t host) const
{
    const auto found = m_lists.find(host);
    return found == m_lists.end() ? nullptr : &UpToDate(found->second, true);
}

void ControllerTagTable::MoveToEndInOrder(int32_t host, const TagEntry* listed, const TagEntry& counted)
{
    HostList& list = m_lists.at(host);
    const size_t index = static_cast<size_t>(listed - list.entries.data());
    if (list.turns.Built() && counted.m_Key == listed->m_Key)
    {
        // The run was brought up to date when the entry was found: the entry takes the last place
        // of its run, and every later run owes a turn.
        const size_t run = list.turns.BringRunUpToDate(list.entries, listed->m_Key);
        list.entries[index] = counted;
        for (size_t i = index; i + 1 < list.turns.RunEnd(run); ++i)
            list.entries[i].Swap(list.entries[i + 1]);
        list.turns.TurnRunsAfter(run);
        return;
    }
    HostTagListOrder::MoveToEndAndSort(UpToDate(list, false), index, counted);
}

std::vector<TagEntry>& ControllerTagTable::UpToDate(HostList& list, bool keepIndex) const
{
    if (!list.turns.Built())
        return list.entries;
    list.turns.ApplyAll(list.entries);
    if (keepIndex)
        list.turns.Build(list.entries);
    return list.entries;
}

uint32_t RocTagTable::Add(const RocTagRecord& tag)
{
    const uint32_t handle = m_nextHandle++;
    RocTags[handle] = std::make_unique<RocTagRecord>(tag);
    return handle;
}

RocTagRecord* RocTagTable::Find(uint32_t handle) const
{
    const auto found = RocTags.find(handle);
    return found == RocTags.end() ? nullptr : found->second.get();
}

bool RocTagTable::Remove(uint32_t handle)
{
    return RocTags.erase(handle) != 0;
}

uint32_t RocTagTable::FindSame(const RocTagRecord& tag) const
{
    for (const auto& entry : RocTags)
    {
        const RocTagRecord& held = *entry.second;
        if (held.m_DeviceNumber == tag.m_DeviceNumber && held.m_AddressNumber == tag.m_AddressNumber &&
            held.m_Index == tag.m_Index && held.m_Bit == tag.m_Bit && held.m_Host == tag.m_Host)
            return entry.first;
    }
    return 0;
}

RocTagRecord* RocTagTable::FindByName(const CString& name, int32_t host) const
{
    for (const auto& entry : RocTags)
    {
        if (entry.second->m_Name.CompareNoCase(name) == 0 && (host < 0 || entry.second->m_Host == host))
            return entry.second.get();
    }
    return nullptr;
}
