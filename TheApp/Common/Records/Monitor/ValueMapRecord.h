// Monitor items filed by their device address; the record owns the items.
#pragma once

#include "Records/Monitor/AddressNode.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/OwnedPtrMap.h"

#pragma pack(push, 1)

class ValueMapRecord
{
public:
    // construction
    ValueMapRecord() = default;
    ValueMapRecord(const ValueMapRecord& source) = default;
    ValueMapRecord& operator=(const ValueMapRecord& source) = default;
    virtual ~ValueMapRecord();

    // operations
    // Deletes the target's items, then files a copy of each source key and item.
    virtual ValueMapRecord& CopyFrom(const ValueMapRecord& source);

    // attributes
    OwnedPtrMap<AddressNodeMap, MonitorItemRecord> m_Values{10};
};

#pragma pack(pop)
