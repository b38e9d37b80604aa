// A monitor's owned list of entries with a word.
#pragma once

#include <cstdint>

#include "CPtrArray.h"

#pragma pack(push, 1)

class MonitorEntryList
{
public:
    // construction
    MonitorEntryList() = default;
    MonitorEntryList(const MonitorEntryList& source);
    MonitorEntryList& operator=(const MonitorEntryList& source) { return MonitorEntryList::CopyFrom(source); }
    virtual ~MonitorEntryList();

    // operations
    // The destination's entries are deleted and replaced by copies of the source's.
    virtual MonitorEntryList& CopyFrom(const MonitorEntryList& source);

    // attributes
    CPtrArray m_Entries; // MonitorAddressEntry*
    uint32_t m_field2 = 0;
};

#pragma pack(pop)
