#include "Records/Monitor/MonitorEntryList.h"

#include "Records/Monitor/MonitorAddressEntry.h"
#include "Records/RecordListCopy.h"

MonitorEntryList::MonitorEntryList(const MonitorEntryList& source)
{
    CopyFrom(source);
}

MonitorEntryList::~MonitorEntryList()
{
    DeleteOwnedRecords<MonitorAddressEntry>(m_Entries);
}

MonitorEntryList& MonitorEntryList::CopyFrom(const MonitorEntryList& source)
{
    if (&source == this)
        return *this;
    CopyOwnedRecords<MonitorAddressEntry>(m_Entries, source.m_Entries);
    m_field2 = source.m_field2;
    return *this;
}
