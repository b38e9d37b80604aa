// The addresses a monitor watches, filed by their AddressNode (equal device number, bit number,
// address number and station number are one key); the record owns the entries. Enumeration follows
// the map's documented bucket order.
#pragma once

#include "Records/Monitor/AddressNode.h"
#include "Records/Monitor/MonitorAddressEntry.h"

class MonitorAddressMap
{
public:
    // construction
    MonitorAddressMap() = default;
    MonitorAddressMap(const MonitorAddressMap&) = delete;
    MonitorAddressMap& operator=(const MonitorAddressMap&) = delete;
    virtual ~MonitorAddressMap();

    // operations
    // Files the entry under the key; an entry filed before under an equal key is freed.
    void SetAt(const AddressNode& key, MonitorAddressEntry* entry);
    void RemoveAll();

    // attributes
    CMap<AddressNode, const AddressNode&, MonitorAddressEntry*, MonitorAddressEntry*> m_Entries;
};
