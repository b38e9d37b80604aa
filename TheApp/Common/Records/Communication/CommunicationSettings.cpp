#include "Records/Communication/CommunicationSettings.h"

CommFlagsRecord::CommFlagsRecord(const CommFlagsRecord& source)
{
    CopyFrom(source);
}

CommFlagsRecord& CommFlagsRecord::CopyFrom(const CommFlagsRecord& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    return *this;
}

CommFlagsRecord::~CommFlagsRecord() = default;

CommunicationSettings::CommunicationSettings(const CommunicationSettings& source)
{
    CopyFrom(source);
}

CommunicationSettings::~CommunicationSettings() = default;

CommunicationSettings& CommunicationSettings::CopyFrom(const CommunicationSettings& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5.Copy(source.m_field5);
    m_field6.Copy(source.m_field6);
    m_field7 = source.m_field7;
    m_field8 = source.m_field8;
    m_field9 = source.m_field9;
    m_field10 = source.m_field10;
    m_field11 = source.m_field11;
    m_field12 = source.m_field12;
    m_BaudRate = source.m_BaudRate;
    m_field14 = source.m_field14;
    m_field15 = source.m_field15;
    m_field16 = source.m_field16;
    m_field17 = source.m_field17;
    m_field18 = source.m_field18;
    m_field19 = source.m_field19;
    m_field20 = source.m_field20;
    m_field21 = source.m_field21;
    m_field22 = source.m_field22;
    m_field23 = source.m_field23;
    m_field24 = source.m_field24;
    m_field25 = source.m_field25;
    m_field26 = source.m_field26;
    m_field27 = source.m_field27;
    m_field28 = source.m_field28;
    m_field29 = source.m_field29;
    m_field30 = source.m_field30;
    m_CommunicateWith = source.m_CommunicateWith;
    m_PortName = source.m_PortName;
    m_field33 = source.m_field33;
    m_field34 = source.m_field34;
    m_field35 = source.m_field35;
    m_field36 = source.m_field36;
    m_AddressList = source.m_AddressList;
    m_Ethernet = source.m_Ethernet;
    m_PlusTime = source.m_PlusTime;
    m_Debugger = source.m_Debugger;
    m_field41 = source.m_field41;
    m_field42 = source.m_field42;
    m_field43 = source.m_field43;
    m_field44 = source.m_field44;
    m_field45 = source.m_field45;
    m_CommFlags.CopyFrom(source.m_CommFlags);
    m_field47 = source.m_field47;
    m_field48 = source.m_field48;
    m_Words1 = source.m_Words1;
    m_Words2 = source.m_Words2;
    m_field51 = source.m_field51;
    m_field52 = source.m_field52;
    m_PortAddress = source.m_PortAddress;
    m_field54 = source.m_field54;
    m_field55 = source.m_field55;
    m_field56 = source.m_field56;
    m_field57 = source.m_field57;
    m_field58 = source.m_field58;
    m_field59 = source.m_field59;
    m_field60 = source.m_field60;
    m_InitializeAddressData = source.m_InitializeAddressData;
    m_field62 = source.m_field62;
    return *this;
}

BOOL CommunicationSettings::ResetToDefaults()
{
    m_field2 = 0;
    m_field8 = 0;
    m_CommunicateWith = 0;
    m_field34 = {};
    m_field48 = {};
    m_field51 = {};
    m_field54 = {};
    m_field21 = -1;
    m_field22 = 0;
    m_field28 = {};
    m_field30 = 1;
    m_PortName = "COM1";
    m_BaudRate = 9600;
    m_field14 = 7;
    m_field15 = 2;
    m_field16 = 0;
    m_field17 = 9600;
    m_field18 = 7;
    m_field19 = 2;
    m_field20 = 0;
    m_field5.RemoveAll();
    m_field6.RemoveAll();
    m_field52 = 1;
    m_AddressList.RemoveAll();
    m_Ethernet.m_field5 = {};
    m_field55.Empty();
    m_field56.Empty();
    m_field57.Empty();
    m_field58.Empty();
    m_field45 = 2101;
    m_InitializeAddressData = 1;
    m_field62 = 1;
    return TRUE;
}
