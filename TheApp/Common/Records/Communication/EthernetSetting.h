// The Ethernet settings of a project and of the target slave: master address, slave station
// numbers, station address entries and the embedded Ethernet table with its own address list.
#pragma once

#include <array>
#include <cstdint>

#include "CArray.h"
#include "CString.h"
#include "CStringArray.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/Communication/PortAddressEntry.h"

using PortAddressEntryArray = CArray<PortAddressEntry, const PortAddressEntry&>;

#pragma pack(push, 1)

class ListEntrySetting
{
public:
    // construction
    ListEntrySetting() = default;
    ListEntrySetting(const ListEntrySetting& source) = default;
    ListEntrySetting& operator=(const ListEntrySetting& source) = default;
    virtual ~ListEntrySetting();

    // operations
    virtual ListEntrySetting& CopyFrom(const ListEntrySetting& source);

    // attributes
    CString m_field1;
    uint32_t m_field2 = 0;
    uint16_t m_field3 = 0;
    uint32_t m_field4 = 0;
};

class EthernetTableSetting
{
public:
    // construction
    EthernetTableSetting() = default;
    EthernetTableSetting(const EthernetTableSetting& source) = default;
    EthernetTableSetting& operator=(const EthernetTableSetting& source) = default;
    virtual ~EthernetTableSetting();

    // operations
    virtual EthernetTableSetting& CopyFrom(const EthernetTableSetting& source);

    // attributes
    std::array<uint32_t, 2> m_field1 = {};
    CString m_field2;
    uint32_t m_field3 = 0;
    CStringArray m_field4;
    uint32_t m_field5 = 1;
    std::array<uint8_t, 28> m_field6 = {};
    uint16_t m_field7 = 0;
    CommunicationPortList m_field8;
    ListEntrySetting m_field9;
    PortAddressEntryArray m_field10;
};

class EthernetSetting
{
public:
    // construction
    EthernetSetting() = default;
    EthernetSetting(const EthernetSetting& source) = default;
    EthernetSetting& operator=(const EthernetSetting& source) = default;
    virtual ~EthernetSetting();

    // attributes
    uint32_t m_MasterAddressWord = 0; // the master IP address packed into one word
    uint32_t m_field1 = 0;
    CString m_field2;
    CString m_MasterIpAddress;
    uint8_t m_RouteCode = 1;
    std::array<uint32_t, 15> m_SlaveSelected = {}; // one selection flag per slave station
    std::array<uint16_t, 15> m_SlaveNumbers = {}; // slave stations 1 to 15
    PortAddressEntryArray m_field7;
    uint32_t m_AlwaysSelectedSlave = 0;
    EthernetTableSetting m_field9;
    uint32_t m_field10 = 0;
    uint32_t m_PortNumber = 2101;
};

#pragma pack(pop)

static_assert(sizeof(ListEntrySetting) == 18, "ListEntrySetting layout");
static_assert(sizeof(EthernetTableSetting) == 128, "EthernetTableSetting layout");
static_assert(sizeof(EthernetSetting) == 267, "EthernetSetting layout");
