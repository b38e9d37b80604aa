// Owned lists of monitor records: a list of used addresses with its title text (the device manager
// fills it, the registration monitor and the printed report read it), and an array of entries that a
// copy refills with copies of the source's.
#pragma once

#include <cstdint>

#include "CString.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Monitor/MonitorValueRecord.h"
#include "Records/OwnedPtrArray.h"

#pragma pack(push, 1)

class MonitorListRecord
{
public:
    // construction
    MonitorListRecord() = default;
    MonitorListRecord(const MonitorListRecord& source) = default;
    MonitorListRecord& operator=(const MonitorListRecord&) = delete;

    // attributes
    OwnedPtrArray<BrowserAddressEntry> m_Items; // first, so the record is the device manager's list
    CString m_Text;
};

class RecordArrayHolder
{
public:
    // construction
    RecordArrayHolder() = default;
    RecordArrayHolder(const RecordArrayHolder& source) = default;
    RecordArrayHolder& operator=(const RecordArrayHolder& source) = default;
    virtual ~RecordArrayHolder();

    // operations
    // The destination ends with copies of exactly the source's entries.
    virtual RecordArrayHolder& CopyFrom(const RecordArrayHolder& source);

    // attributes
    OwnedPtrArray<MonitorValueRecord> m_Records;
};

#pragma pack(pop)
