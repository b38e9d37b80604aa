// The communication settings of the editing workstation: the serial port and baud rates used to
// reach a panel, its address list and Ethernet settings, kept in the settings file's
// "CommunicationSettings" section by the core's settings component.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "CStringArray.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/Communication/EthernetSetting.h"
#include "Records/Communication/PortAddressEntry.h"

#pragma pack(push, 1)

// Twelve words copied as one block.
struct TwelveWordRecord
{
    std::array<uint32_t, 12> m_Words = {};
};

class CommFlagsRecord
{
public:
    // construction
    CommFlagsRecord() = default;
    CommFlagsRecord(const CommFlagsRecord& source) = default;
    CommFlagsRecord& operator=(const CommFlagsRecord& source) = default;

    // operations (the copy comes first in this record's table)
    virtual CommFlagsRecord& CopyFrom(const CommFlagsRecord& source);
    virtual ~CommFlagsRecord();

    // attributes
    uint32_t m_field1 = 0;
    uint16_t m_field2 = 0;
    std::array<uint32_t, 3> m_field3 = {};
};

class CommunicationSettings
{
public:
    // construction
    CommunicationSettings() = default;
    CommunicationSettings(const CommunicationSettings& source) = default;
    CommunicationSettings& operator=(const CommunicationSettings& source) = default;
    virtual ~CommunicationSettings();

    // operations
    virtual CommunicationSettings& CopyFrom(const CommunicationSettings& source);
    // Restores the communication defaults (port, baud rates, addresses); other members keep theirs.
    BOOL ResetToDefaults();

    // attributes
    CString m_field1;
    uint32_t m_field2 = 0;
    CString m_field3;
    CString m_field4;
    CStringArray m_field5;
    CStringArray m_field6;
    uint8_t m_field7 = 0;
    uint32_t m_field8 = 0;
    CString m_field9;
    CString m_field10;
    CString m_field11;
    CString m_field12;
    uint32_t m_BaudRate = 9600;
    uint8_t m_field14 = 7;
    uint8_t m_field15 = 2;
    uint8_t m_field16 = 0;
    uint32_t m_field17 = 9600;
    uint8_t m_field18 = 7;
    uint8_t m_field19 = 2;
    uint8_t m_field20 = 0;
    int32_t m_field21 = -1;
    uint16_t m_field22 = 0;
    CString m_field23;
    CString m_field24;
    CString m_field25;
    CString m_field26;
    CString m_field27;
    std::array<uint8_t, 4> m_field28 = {};
    CString m_field29;
    uint8_t m_field30 = 1;
    uint32_t m_CommunicateWith = 0;
    CString m_PortName = "COM1";
    CString m_field33;
    std::array<uint32_t, 2> m_field34 = {};
    CString m_field35;
    uint32_t m_field36 = 0;
    CommunicationPortList m_AddressList;
    EthernetSetting m_Ethernet;
    uint32_t m_PlusTime = 0;
    uint32_t m_Debugger = 0;
    CString m_field41;
    CString m_field42;
    std::array<uint32_t, 5> m_field43 = {};
    CString m_field44;
    uint32_t m_field45 = 2101;
    CommFlagsRecord m_CommFlags;
    uint8_t m_field47 = 0;
    std::array<uint32_t, 9> m_field48 = {};
    TwelveWordRecord m_Words1;
    TwelveWordRecord m_Words2;
    std::array<uint32_t, 2> m_field51 = {};
    uint32_t m_field52 = 1;
    PortAddressEntry m_PortAddress;
    std::array<uint32_t, 2> m_field54 = {};
    CString m_field55;
    CString m_field56;
    CString m_field57;
    CString m_field58;
    CString m_field59;
    uint32_t m_field60 = 0;
    uint32_t m_InitializeAddressData = 1;
    uint32_t m_field62 = 1;
};

#pragma pack(pop)

static_assert(sizeof(TwelveWordRecord) == 48, "TwelveWordRecord layout");
static_assert(sizeof(CommFlagsRecord) == 22, "CommFlagsRecord layout");
static_assert(sizeof(CommunicationSettings) == 708, "CommunicationSettings layout");
