// The registered addresses by handle, with the handle source. The map is walked in its documented
// order: bucket (handle >> 4) % kBuckets from 0 upward, each bucket newest first. Beside the map an
// index by device, address number and bit answers find-same without a walk; it orders its matches as
// the walk meets them, so that every "first" or "last match" is the walk's. A second index orders
// the handles by device and address number, for the questions about a device's highest addresses.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "CMap.h"
#include "Records/Devices/DeviceAddress.h"

class AddressRegistry
{
public:
    static constexpr UINT kBuckets = 16411;

    // Construction
    AddressRegistry();
    ~AddressRegistry();
    AddressRegistry(const AddressRegistry&) = delete;
    AddressRegistry& operator=(const AddressRegistry&) = delete;

    // Attributes
    int GetCount() const { return m_map.GetCount(); }
    // The registered record of a handle, or null.
    DeviceAddress* Find(AddressHandle handle) const;
    // Handles are given out from 1 upward and never again, also after a release.
    AddressHandle NextHandle() const { return m_nextHandle; }

    // Operations
    // Stores a copy under a new handle and answers the handle.
    AddressHandle Add(const DeviceAddress& address);
    // Frees the record; false for an unknown handle.
    bool Remove(AddressHandle handle);
    // Frees every record; the handle source keeps its value.
    void RemoveAll();
    // Frees every record and gives out handles from 1 again (the sub-host registry's clear).
    void Restart()
    {
        RemoveAll();
        m_nextHandle = 1;
    }
    // A registered record whose device, address number or bit the caller is about to change goes out
    // of the index first and back in afterwards.
    void Unindex(AddressHandle handle);
    void Reindex(AddressHandle handle);

    // The handles whose records equal the address in device, address number and bit, in walk order.
    std::vector<AddressHandle> Matches(const DeviceAddress& address) const;
    // Find-same: the station rule is that of station mode 1 with the renumbering scope's counter
    // (0: same station only, last met; 1: the first of the same station, else the last of any;
    // other: none); without station mode the last match met. 0 when none.
    AddressHandle FindSame(const DeviceAddress& address, int32_t stationMode, int32_t renumberCount) const;
    // True when the walk meets first before second.
    static bool WalksBefore(AddressHandle first, AddressHandle second);
    // Whether the test passes a handle of the device whose address number is above the limit (any
    // number without one); the handles are tested in address order, and only as far as one passes.
    bool AnyOfDeviceAbove(int device, const uint32_t* limit,
                          const std::function<bool(AddressHandle)>& test) const;

    // Enumeration in walk order.
    POSITION GetStartPosition() const { return m_map.GetStartPosition(); }
    void GetNext(POSITION& position, AddressHandle& handle, DeviceAddress*& address) const
    {
        m_map.GetNextAssoc(position, handle, address);
    }

private:
    static uint64_t KeyOf(const DeviceAddress& address);

    CMap<AddressHandle, AddressHandle, DeviceAddress*, DeviceAddress*> m_map;
    std::unordered_map<uint64_t, std::vector<AddressHandle>> m_index;
    std::set<std::tuple<uint8_t, uint32_t, AddressHandle>> m_byNumber;
    AddressHandle m_nextHandle = 1;
};
