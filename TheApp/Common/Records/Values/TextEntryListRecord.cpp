#include "Records/Values/TextEntryListRecord.h"

#include "Records/RecordListCopy.h"

TextEntryListRecord::TextEntryListRecord(const TextEntryListRecord& source)
{
    CopyFrom(source);
}

TextEntryListRecord::~TextEntryListRecord()
{
    DeleteOwnedRecords<DeviceListEntry>(m_Entries);
}

TextEntryListRecord& TextEntryListRecord::CopyFrom(const TextEntryListRecord& source)
{
    if (&source == this)
        return *this;
    CopyOwnedRecords<DeviceListEntry>(m_Entries, source.m_Entries);
    m_field2 = source.m_field2;
    m_field3.CopyFrom(source.m_field3);
    m_field4.CopyFrom(source.m_field4);
    m_field5 = source.m_field5;
    m_Texts = source.m_Texts;
    m_field7 = source.m_field7;
    return *this;
}
