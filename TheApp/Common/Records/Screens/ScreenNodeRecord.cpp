#include "Records/Screens/ScreenNodeRecord.h"

#include "Records/RecordListCopy.h"

ScreenNodeRecord::ScreenNodeRecord(const ScreenNodeRecord& source) : ScreenFileRequest()
{
    CopyFrom(source);
}

ScreenNodeRecord::~ScreenNodeRecord()
{
    RemoveChildren();
}

void ScreenNodeRecord::RemoveChildren()
{
    DeleteOwnedRecords<ScreenNodeRecord>(m_Children);
}

ScreenNodeRecord& ScreenNodeRecord::CopyFrom(const ScreenNodeRecord& source)
{
    if (&source == this)
        return *this;
    ScreenFileRequest::CopyFrom(source);
    CopyOwnedRecords<ScreenNodeRecord>(m_Children, source.m_Children);
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    return *this;
}
