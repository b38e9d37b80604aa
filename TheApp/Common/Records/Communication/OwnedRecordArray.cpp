#include "Records/Communication/OwnedRecordArray.h"

#include "Records/Communication/LinkSetting.h"
#include "Records/RecordListCopy.h"

OwnedRecordArray::OwnedRecordArray(const OwnedRecordArray& source)
{
    *this = source;
}

OwnedRecordArray& OwnedRecordArray::operator=(const OwnedRecordArray& source)
{
    if (&source == this)
        return *this;
    m_field2 = source.m_field2;
    CopyOwnedRecords<LinkSetting>(m_Links, source.m_Links, LinkSetting::CreateCopy);
    return *this;
}

OwnedRecordArray::~OwnedRecordArray()
{
    DeleteOwnedRecords<LinkSetting>(m_Links);
}
