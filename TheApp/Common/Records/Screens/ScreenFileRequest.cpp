#include "Records/Screens/ScreenFileRequest.h"

#include "Records/MapCopy.h"
#include "Records/RecordListCopy.h"

ScreenFileRequest::ScreenFileRequest(const ScreenFileRequest& source) : ScreenListRecord()
{
    CopyFrom(source);
}

ScreenFileRequest::~ScreenFileRequest()
{
    DeleteOwnedRecords<SmallFlagsRecord>(m_Flags);
}

ScreenFileRequest& ScreenFileRequest::CopyFrom(const ScreenFileRequest& source)
{
    if (&source == this)
        return *this;
    ScreenListRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    m_field7 = source.m_field7;
    m_field8 = source.m_field8;
    m_ZoomText = source.m_ZoomText;
    m_field11 = source.m_field11;
    m_ZoomFactor = source.m_ZoomFactor;
    m_field15 = source.m_field15;
    m_field16 = source.m_field16;
    m_ObjectLists = source.m_ObjectLists;
    CopyOwnedRecords<SmallFlagsRecord>(m_Flags, source.m_Flags);
    // The source's values are entered over the record's own; keys only the record has stay, as
    // callers that assign onto a filled request rely on.
    if (&m_ValueMap != &source.m_ValueMap)
        AddMapEntries(m_ValueMap, source.m_ValueMap, [](uint16_t value) { return value; });
    return *this;
}
