#include "Records/Communication/CommInterfaceSetting.h"

#include "Records/RecordListCopy.h"
#include "Records/Communication/UserCommSetting.h"

CommInterfaceSetting::CommInterfaceSetting(const CommInterfaceSetting& source)
{
    *this = source;
}

CommInterfaceSetting& CommInterfaceSetting::operator=(const CommInterfaceSetting& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    CopyOwnedRecords<UserCommSetting>(m_UserComms, source.m_UserComms);
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    m_field7 = source.m_field7;
    m_field8 = source.m_field8;
    return *this;
}

CommInterfaceSetting::~CommInterfaceSetting()
{
    DeleteOwnedRecords<UserCommSetting>(m_UserComms);
}

ProjectArraySetting::ProjectArraySetting(const ProjectArraySetting& source)
{
    *this = source;
}

ProjectArraySetting& ProjectArraySetting::operator=(const ProjectArraySetting& source)
{
    if (&source == this)
        return *this;
    CopyOwnedRecords<CommInterfaceSetting>(m_Interfaces, source.m_Interfaces);
    return *this;
}

ProjectArraySetting::~ProjectArraySetting()
{
    DeleteOwnedRecords<CommInterfaceSetting>(m_Interfaces);
}

void ProjectArraySetting::RemoveAll()
{
    DeleteOwnedRecords<CommInterfaceSetting>(m_Interfaces);
}
