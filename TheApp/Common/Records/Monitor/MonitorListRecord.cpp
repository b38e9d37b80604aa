#include "Records/Monitor/MonitorListRecord.h"

#include "Records/Monitor/MonitorAddressEntry.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/RecordListCopy.h"

MonitorListRecord::MonitorListRecord(const MonitorListRecord& source) : m_Text(source.m_Text)
{
    CopyOwnedRecords<MonitorItemRecord>(m_Items, source.m_Items);
}

MonitorListRecord::~MonitorListRecord()
{
    DeleteOwnedRecords<MonitorItemRecord>(m_Items);
}

RecordArrayHolder::RecordArrayHolder(const RecordArrayHolder& source)
{
    CopyFrom(source);
}

RecordArrayHolder::~RecordArrayHolder()
{
    DeleteOwnedRecords<MonitorAddressEntry>(m_Records);
}

RecordArrayHolder& RecordArrayHolder::CopyFrom(const RecordArrayHolder& source)
{
    CopyOwnedRecords<MonitorAddressEntry>(m_Records, source.m_Records);
    return *this;
}
