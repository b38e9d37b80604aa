#include "Records/Monitor/MonitorAddressRecord.h"

MonitorAddressRecord::MonitorAddressRecord(const MonitorAddressRecord& source)
{
    CopyFrom(source);
}

MonitorAddressRecord::~MonitorAddressRecord() = default;

MonitorAddressRecord& MonitorAddressRecord::CopyFrom(const MonitorAddressRecord& source)
{
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    m_field7 = source.m_field7;
    return *this;
}
