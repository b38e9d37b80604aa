#include "Records/Monitor/WordBlockMonitorRecord.h"

#include "Records/RecordListCopy.h"

// The copy takes the address level too, so that a copy describes the same block.
WordBlockMonitorRecord::WordBlockMonitorRecord(const WordBlockMonitorRecord& source)
    : DeviceAddress(source)
{
    CopyFrom(source);
}

WordBlockMonitorRecord::~WordBlockMonitorRecord()
{
    DeleteOwnedRecords<WordBlockEntry>(m_Entries);
}

WordBlockMonitorRecord& WordBlockMonitorRecord::CopyFrom(const WordBlockMonitorRecord& source)
{
    if (&source == this)
        return *this;
    CopyOwnedRecords<WordBlockEntry>(m_Entries, source.m_Entries);
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    return *this;
}
