#include "Records/Monitor/FourTextRecord.h"

#include "Records/RecordListCopy.h"

FourTextRecord::FourTextRecord(const FourTextRecord& source)
{
    CopyFrom(source);
}

FourTextRecord::~FourTextRecord()
{
    DeleteOwnedRecords<FourTextEntry>(m_Entries);
}

FourTextRecord& FourTextRecord::CopyFrom(const FourTextRecord& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_Numbers.Copy(source.m_Numbers);
    m_TextList.Copy(source.m_TextList);
    CopyOwnedRecords<FourTextEntry>(m_Entries, source.m_Entries);
    m_field7 = source.m_field7;
    m_Address.CopyFrom(source.m_Address);
    m_field9 = source.m_field9;
    m_field10 = source.m_field10;
    m_field11 = source.m_field11;
    return *this;
}
