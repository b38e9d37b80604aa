#include "Records/Monitor/MonitorAddressMap.h"

MonitorAddressMap::~MonitorAddressMap()
{
    RemoveAll();
}

void MonitorAddressMap::SetAt(const AddressNode& key, MonitorAddressEntry* entry)
{
    MonitorAddressEntry* previous = nullptr;
    if (m_Entries.Lookup(key, previous) && previous != entry)
        delete previous;
    m_Entries.SetAt(key, entry);
}

void MonitorAddressMap::RemoveAll()
{
    for (POSITION at = m_Entries.GetStartPosition(); at;)
    {
        AddressNode key;
        MonitorAddressEntry* entry = nullptr;
        m_Entries.GetNextAssoc(at, key, entry);
        delete entry;
    }
    m_Entries.RemoveAll();
}
