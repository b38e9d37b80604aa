// The monitored-value map: the addresses an online monitor watches, filed by their AddressNode (equal
// device number, bit number, address number and station number are one key), each with its value
// record. The record owns its entries; a copy holds copies of the source's. Enumeration follows the
// map's bucket order.
#pragma once

#include "Records/DataRecord.h"
#include "Records/Monitor/AddressNode.h"
#include "Records/Monitor/MonitorValueRecord.h"
#include "Records/OwnedPtrMap.h"

#pragma pack(push, 1)

using MonitorValueMap = CMap<AddressNode, const AddressNode&, MonitorValueRecord*, MonitorValueRecord*>;

class ValueMapRecord : public DataRecord
{
public:
    // construction
    ValueMapRecord() = default;
    ValueMapRecord(const ValueMapRecord& source) = default;
    ValueMapRecord& operator=(const ValueMapRecord& source) = default;
    ~ValueMapRecord() override;

    // operations
    // Deletes the target's entries, then files a copy of each source key and entry.
    virtual ValueMapRecord& CopyFrom(const ValueMapRecord& source);
    // Files the entry under the key; an entry filed before under an equal key is freed.
    void SetAt(const AddressNode& key, MonitorValueRecord* entry);
    // Frees the entry filed under the key, if any; false when there was none.
    bool RemoveKey(const AddressNode& key);
    void RemoveAll();
    // The entry filed under the key, nullptr when none.
    MonitorValueRecord* Find(const AddressNode& key) const;

    // attributes
    OwnedPtrMap<MonitorValueMap, MonitorValueRecord> m_Values{10};
};

#pragma pack(pop)
