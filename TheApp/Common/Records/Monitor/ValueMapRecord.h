// The values of monitored device addresses filed by their address; the record owns the values.
#pragma once

#include "Records/DataRecord.h"
#include "Records/Monitor/AddressNode.h"
#include "Records/Monitor/MonitorValueRecord.h"
#include "Records/OwnedPtrMap.h"

#pragma pack(push, 1)

using AddressValueMap = CMap<AddressNode, const AddressNode&, MonitorValueRecord*, MonitorValueRecord*>;

class ValueMapRecord : public DataRecord
{
public:
    // construction
    ValueMapRecord() = default;
    ValueMapRecord(const ValueMapRecord& source) = default;
    ValueMapRecord& operator=(const ValueMapRecord& source) = default;
    ~ValueMapRecord() override;

    // operations
    DataRecord& Assign(const DataRecord& source) override;
    // Deletes the target's values, then files a copy of each source key and value.
    virtual ValueMapRecord& CopyFrom(const ValueMapRecord& source);
    // Files a copy of the value under the key, replacing (and deleting) a value filed there before.
    void SetValue(const AddressNode& key, const MonitorValueRecord& value);
    // The value filed under the key, or nullptr.
    MonitorValueRecord* FindValue(const AddressNode& key) const;
    // Deletes every value.
    void RemoveAll();

    // attributes
    OwnedPtrMap<AddressValueMap, MonitorValueRecord> m_Values{10};
};

#pragma pack(pop)
