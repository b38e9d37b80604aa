#include "Records/Communication/CommunicationPortList.h"

#include "Records/RecordListCopy.h"

CommunicationPortList::CommunicationPortList(const CommunicationPortList& source)
{
    *this = source;
}

CommunicationPortList& CommunicationPortList::operator=(const CommunicationPortList& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    CopyOwnedRecords<NetworkAddressSetting>(m_Entries, source.m_Entries);
    return *this;
}

CommunicationPortList::~CommunicationPortList()
{
    RemoveAll();
}

void CommunicationPortList::RemoveAll()
{
    DeleteOwnedRecords<NetworkAddressSetting>(m_Entries);
}
