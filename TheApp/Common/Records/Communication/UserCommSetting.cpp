#include "Records/Communication/UserCommSetting.h"

#include "Records/Communication/PortSetting.h"
#include "Records/RecordListCopy.h"

UserCommSetting::UserCommSetting(const UserCommSetting& source)
{
    *this = source;
}

UserCommSetting& UserCommSetting::operator=(const UserCommSetting& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_Condition.CopyFrom(source.m_Condition);
    m_field7 = source.m_field7;
    CopyOwnedRecords<PortSetting>(m_Ports, source.m_Ports, PortSetting::CreateCopy);
    return *this;
}

UserCommSetting::~UserCommSetting()
{
    DeleteOwnedRecords<PortSetting>(m_Ports);
}
