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
    m_byNumber.clear();
}

void AddressRegistry::Unindex(AddressHandle handle)
{
    const DeviceAddress* address = Find(handle);
    if (address == nullptr)
        return;
    m_byNumber.erase({address->m_DeviceNumber, address->m_AddressNumber, handle});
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
    m_byNumber.insert({address->m_DeviceNumber, address->m_AddressNumber, handle});
}

bool AddressRegistry::AnyOfDeviceAbove(int device, const uint32_t* limit,
                                       const std::function<bool(AddressHandle)>& test) const
{
    if (device < 0 || device > UINT8_MAX)
        return false;
    const auto number = static_cast<uint8_t>(device);
    auto at = limit != nullptr ? m_byNumber.upper_bound({number, *limit, UINT32_MAX})
                               : m_byNumber.lower_bound({number, 0, 0});
    for (; at != m_byNumber.end() && std::get<0>(*at) == number; ++at)
        if (test(std::get<2>(*at)))
            return true;
    return false;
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
