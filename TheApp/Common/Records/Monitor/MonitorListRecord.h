// Owned lists of monitor records: the monitor's item list with its text, and an array of entries
// that a copy refills with copies of the source's.
#pragma once

#include <cstdint>

#include "CPtrArray.h"
#include "CString.h"

#pragma pack(push, 1)

class MonitorListRecord
{
public:
    // construction
    MonitorListRecord() = default;
    MonitorListRecord(const MonitorListRecord& source);
    MonitorListRecord& operator=(const MonitorListRecord&) = delete;
    ~MonitorListRecord();

    // attributes
    CPtrArray m_Items; // MonitorItemRecord*
    CString m_Text;
};

class RecordArrayHolder
{
public:
    // construction
    RecordArrayHolder() = default;
    RecordArrayHolder(const RecordArrayHolder& source);
    RecordArrayHolder& operator=(const RecordArrayHolder& source) { return RecordArrayHolder::CopyFrom(source); }
    virtual ~RecordArrayHolder();

    // operations
    // The destination ends with copies of exactly the source's entries.
    virtual RecordArrayHolder& CopyFrom(const RecordArrayHolder& source);

    // attributes
    CPtrArray m_Records; // MonitorAddressEntry*
};

#pragma pack(pop)
