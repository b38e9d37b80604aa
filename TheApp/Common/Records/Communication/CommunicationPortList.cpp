#include "Records/Communication/CommunicationPortList.h"

CommunicationPortList::~CommunicationPortList() = default;

void CommunicationPortList::RemoveAll()
{
    DeleteOwnedRecords<NetworkAddressSetting>(m_Entries);
}
