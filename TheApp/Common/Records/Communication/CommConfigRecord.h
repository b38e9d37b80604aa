// One communication port of a panel as a communication-configuration file describes it: port
// kind and use, serial parameters, named stations, address, and the one-to-many address list.
// A file record whose own reading and writing do nothing: the descriptor's reader fills it.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/XmlFileRecord.h"

#pragma pack(push, 1)

class CommConfigRecord : public XmlFileRecord
{
public:
    // construction
    CommConfigRecord() = default;
    CommConfigRecord(const CommConfigRecord& source);
    CommConfigRecord& operator=(const CommConfigRecord& source) { return CommConfigRecord::CopyFrom(source); }

    // overridables
    void WriteXml(CString path) override;
    void ReadXml(CString path) override;
    virtual ~CommConfigRecord();
    // Copies the port's settings and station 0's flag; stations 1 to 15 and the address list stay.
    virtual CommConfigRecord& CopyFrom(const CommConfigRecord& source);

    // attributes
    int32_t m_PortKind = -1;
    int32_t m_PortUse = -1; // 1 host, 2 link master, 4 link slave, 8 printer, 16/32/64 user
    // -1 in the next five: the configuration file named no value the tables know
    int32_t m_BaudRate = 9600;
    int32_t m_StopBits = 0;
    int32_t m_Parity = 0;
    int32_t m_FlowControl = 0;
    int32_t m_DataBits = 8;
    std::array<uint32_t, 16> m_StationFlags = {};
    uint32_t m_IpAddress = 0;
    int32_t m_PrinterCode = -1;
    int32_t m_ConnectedType = -1;
    CommunicationPortList m_Addresses;
};

#pragma pack(pop)

static_assert(sizeof(CommConfigRecord) == 132, "CommConfigRecord layout");
