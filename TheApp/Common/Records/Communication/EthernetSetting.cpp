#include "Records/Communication/EthernetSetting.h"

ListEntrySetting::~ListEntrySetting() = default;

ListEntrySetting& ListEntrySetting::CopyFrom(const ListEntrySetting& source)
{
    return *this = source;
}

EthernetTableSetting::~EthernetTableSetting() = default;

EthernetTableSetting& EthernetTableSetting::CopyFrom(const EthernetTableSetting& source)
{
    return *this = source;
}

EthernetSetting::EthernetSetting(const EthernetSetting& source)
{
    *this = source;
}

EthernetSetting::~EthernetSetting() = default;

EthernetSetting& EthernetSetting::operator=(const EthernetSetting& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_MasterIpAddress = source.m_MasterIpAddress;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_SlaveNumbers = source.m_SlaveNumbers;
    m_field7.Copy(source.m_field7);
    m_field8 = source.m_field8;
    m_field9.CopyFrom(source.m_field9);
    m_field10 = source.m_field10;
    m_PortNumber = source.m_PortNumber;
    return *this;
}
