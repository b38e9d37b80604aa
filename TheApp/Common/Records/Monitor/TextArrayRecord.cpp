#include "Records/Monitor/TextArrayRecord.h"

#include "Records/RecordListCopy.h"

TextArrayRecord::TextArrayRecord(const TextArrayRecord& source)
{
    CopyFrom(source);
}

TextArrayRecord::~TextArrayRecord()
{
    DeleteOwnedRecords<TextArrayEntry>(m_Entries);
}

TextArrayRecord& TextArrayRecord::CopyFrom(const TextArrayRecord& source)
{
    if (&source == this)
        return *this;
    m_Address.CopyFrom(source.m_Address);
    m_Texts = source.m_Texts;
    CopyOwnedRecords<TextArrayEntry>(m_Entries, source.m_Entries);
    return *this;
}
