// What the device data holds besides the registered addresses of the project's devices: the tag names
// kept under a key without any address (the host tags of the controller devices and the internal tags
// of the panel's devices) and the foreign addresses, taken over from a legacy device file without a
// matching device, each kept as the record it came in. The tables own their texts and records.
#pragma once

#include <functional>

#include "CMap.h"
#include "CPtrArray.h"
#include "CString.h"
#include "Records/Devices/AddressUseRecord.h"

class DeviceDataTables
{
public:
    // construction
    DeviceDataTables() = default;
    DeviceDataTables(const DeviceDataTables&) = delete;
    DeviceDataTables& operator=(const DeviceDataTables&) = delete;
    ~DeviceDataTables();

    // operations
    void RemoveAll();
    // Keeps a copy of the record as the foreign address of the handle, replacing an earlier one.
    void SetForeign(AddressHandle handle, const AddressUseRecord& record);
    bool IsForeign(AddressHandle handle) const;
    // Removes and frees the handle's foreign address; false when it had none. takenOver tells whether
    // the record was marked as the take-over's own (its address's Foreign value 1).
    bool RemoveForeign(AddressHandle handle, bool& takenOver);
    // Device kind 0 gets a record per host tag, kind 1 per internal tag: a cleared address, no
    // address text, the tag name and the key written in decimal.
    void AppendKeyedTags(int32_t deviceKind, OwnedPtrArray<AddressUseRecord>& records) const;
    // A copy of every foreign address of the device kind, its uses as the caller fills them (the
    // uses it came with are not repeated: the where-used table holds them now).
    void AppendForeign(int32_t deviceKind, OwnedPtrArray<AddressUseRecord>& records,
                       const std::function<void(AddressHandle, AddressUseRecord&)>& fillUses) const;

    // attributes
    CMap<int32_t, int32_t, CString, const CString&> m_HostTags;
    CMap<int32_t, int32_t, CString, const CString&> m_InternalTags;

private:
    CMap<AddressHandle, AddressHandle, AddressUseRecord*, AddressUseRecord*> m_ForeignAddresses;
};
