#include "Records/Devices/AddressUseRecord.h"

#include "Records/RecordListCopy.h"

AddressUseRecord::AddressUseRecord(const AddressUseRecord& source)
{
    CopyFrom(source);
}

AddressUseRecord::~AddressUseRecord()
{
    DeleteOwnedRecords<AddressUseEntry>(m_Uses);
}

AddressUseRecord& AddressUseRecord::CopyFrom(const AddressUseRecord& source)
{
    if (&source == this)
        return *this;
    m_Address.CopyFrom(source.m_Address);
    m_TagName = source.m_TagName;
    m_Comment = source.m_Comment;
    m_AddressText = source.m_AddressText;
    m_KeyText = source.m_KeyText;
    CopyOwnedRecords<AddressUseEntry>(m_Uses, source.m_Uses);
    return *this;
}
