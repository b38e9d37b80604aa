#include "Records/Communication/CommunicationPortList.h"

CommunicationPortList::~CommunicationPortList() = default;

void CommunicationPortList::RemoveAll()
{
    m_Entries.DeleteAll();
}
