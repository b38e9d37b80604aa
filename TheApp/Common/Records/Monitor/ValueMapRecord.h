// Monitor items filed by their device address; the record owns the items.
#pragma once

#include "Records/Monitor/AddressNode.h"

#pragma pack(push, 1)

class ValueMapRecord
{
public:
    // construction
    ValueMapRecord() = default;
    ValueMapRecord(const ValueMapRecord& source);
    ValueMapRecord& operator=(const ValueMapRecord& source) { return ValueMapRecord::CopyFrom(source); }
    virtual ~ValueMapRecord();

    // operations
    // Deletes the target's items, then files a copy of each source key and item.
    virtual ValueMapRecord& CopyFrom(const ValueMapRecord& source);

    // attributes
    AddressNodeMap m_Values{10};

private:
    void DeleteValues();
};

#pragma pack(pop)
