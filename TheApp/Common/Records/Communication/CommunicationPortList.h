// The list of a panel's network addresses: owned NetworkAddressSetting entries, filled from the
// address file or pre-sized for a one-to-many connection. Copies are deep and keep each index.
#pragma once

#include <array>
#include <cstdint>

#include "Records/OwnedPtrArray.h"
#include "CString.h"
#include "Records/Communication/PortAddressEntry.h"

#pragma pack(push, 1)

// One address of the list; a plain value, allocated one by one and owned by the list.
class NetworkAddressSetting
{
public:
    // attributes
    CString m_IpAddress;
    CString m_SetIpAddress;
    CString m_SubnetMask = "255.255.255.255";
    CString m_DefaultGateway = "255.255.255.255";
    CString m_Comment;
    int32_t m_PortNumber = 2101; // -1 for a one-to-many slave address
    std::array<uint32_t, 3> m_field7 = {};
    PortAddressEntry m_field8;
};

class CommunicationPortList
{
public:
    // construction
    CommunicationPortList() = default;
    CommunicationPortList(const CommunicationPortList& source) = default;
    CommunicationPortList& operator=(const CommunicationPortList& source) = default;
    virtual ~CommunicationPortList();

    // operations
    // Deletes every entry and empties the list.
    void RemoveAll();

    // attributes
    uint32_t m_field1 = 0;
    OwnedPtrArray<NetworkAddressSetting> m_Entries;
};

#pragma pack(pop)

static_assert(sizeof(NetworkAddressSetting) == 52, "NetworkAddressSetting layout");
static_assert(sizeof(CommunicationPortList) == 24, "CommunicationPortList layout");
