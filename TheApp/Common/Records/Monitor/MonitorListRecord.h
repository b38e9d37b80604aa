// Owned lists of monitor records: the monitor's item list with its text, and an array of entries
// that a copy refills with copies of the source's.
#pragma once

#include <cstdint>

#include "CString.h"
#include "Records/Monitor/MonitorItemRecord.h"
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
    OwnedPtrArray<MonitorItemRecord> m_Items;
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
    OwnedPtrArray<MonitorEntryRecord> m_Records;
};

#pragma pack(pop)
