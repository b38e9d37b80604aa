#include "AddressRegistry.h"

#include <algorithm>

AddressRegistry::AddressRegistry()
{
    m_map.InitHashTable(kBuckets);
}

AddressRegistry::~AddressRegistry()
{
    RemoveAll();
}

uint64_t AddressRegistry::KeyOf(const DeviceAddress& address)
{
    return (uint64_t(address.m_DeviceNumber) << 48) | (uint64_t(uint16_t(address.m_BitNumber)) << 32) |
           address.m_AddressNumber;
}

bool AddressRegistry::WalksBefore(AddressHandle first, AddressHandle second)
{
    const UINT firstBucket = HashKey<AddressHandle>(first) % kBuckets;
    const UINT secondBucket = HashKey<AddressHandle>(second) % kBuckets;
    if (firstBucket != secondBucket)
        return firstBucket < secondBucket;
    // Handles grow with every registration, and a bucket holds its newest association first.
    return first > second;
}

DeviceAddress* AddressRegistry::Find(AddressHandle handle) const
{
    DeviceAddress* address = nullptr;
    return m_map.Lookup(handle, address) ? address : nullptr;
}

AddressHandle AddressRegistry::Add(const DeviceAddress& address)
{
    const AddressHandle handle = m_nextHandle++;
    m_map[handle] = new DeviceAddress(address);
    Reindex(handle);
    return handle;
}

bool AddressRegistry::Remove(AddressHandle handle)
{
    DeviceAddress* address = Find(handle);
    if (address == nullptr)
        return false;
    Unindex(handle);
    m_map.RemoveKey(handle);
    delete address;
    return true;
}

void AddressRegistry::RemoveAll()
{
    for (POSITION at = m_map.GetStartPosition(); at;)
    {
        AddressHandle handle = 0;
        DeviceAddress* address = nullptr;
        m_map.GetNextAssoc(at, handle, address);
        delete address;
    }
    m_map.RemoveAll();
    m_index.clear();
}

void AddressRegistry::Unindex(AddressHandle handle)
{
    const DeviceAddress* address = Find(handle);
    if (address == nullptr)
        return;
    auto found = m_index.find(KeyOf(*address));
    if (found == m_index.end())
        return;
    std::vector<AddressHandle>& handles = found->second;
    handles.erase(std::remove(handles.begin(), handles.end(), handle), handles.end());
    if (handles.empty())
        m_index.erase(found);
}

void AddressRegistry::Reindex(AddressHandle handle)
{
    const DeviceAddress* address = Find(handle);
    if (address == nullptr)
        return;
    std::vector<AddressHandle>& handles = m_index[KeyOf(*address)];
    const auto place = std::upper_bound(handles.begin(), handles.end(), handle, WalksBefore);
    handles.insert(place, handle);
}

std::vector<AddressHandle> AddressRegistry::Matches(const DeviceAddress& address) const
{
    auto found = m_index.find(KeyOf(address));
    return found == m_index.end() ? std::vector<AddressHandle>() : found->second;
}

AddressHandle AddressRegistry::FindSame(const DeviceAddress& address, int32_t stationMode,
                                        int32_t renumberCount) const
{
    auto found = m_index.find(KeyOf(address));
    if (found == m_index.end())
        return 0;
    const std::vector<AddressHandle>& handles = found->second;
    if (stationMode != 1)
        return handles.back();
    if (renumberCount != 0 && renumberCount != 1)
        return 0;
    for (auto at = handles.rbegin(); renumberCount == 0 && at != handles.rend(); ++at)
    {
        if (Find(*at)->m_StationNumber == address.m_StationNumber)
            return *at;
    }
    if (renumberCount == 0)
        return 0;
    for (AddressHandle handle : handles)
    {
        if (Find(handle)->m_StationNumber == address.m_StationNumber)
            return handle;
    }
    return handles.back();
}
