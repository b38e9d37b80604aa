// A monitor's owned list of entries with a word.
#pragma once

#include <cstdint>

#include "Records/Monitor/MonitorValueRecord.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/OwnedPtrArray.h"

#pragma pack(push, 1)

class MonitorEntryList
{
public:
    // construction
    MonitorEntryList() = default;
    MonitorEntryList(const MonitorEntryList& source) = default;
    MonitorEntryList& operator=(const MonitorEntryList& source) = default;
    virtual ~MonitorEntryList();

    // operations
    // The destination's entries are deleted and replaced by copies of the source's.
    virtual MonitorEntryList& CopyFrom(const MonitorEntryList& source);

    // attributes
    OwnedPtrArray<MonitorValueRecord> m_Entries;
    uint32_t m_field2 = 0;
};

#pragma pack(pop)
