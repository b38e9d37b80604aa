#include "Records/Values/IndexedTextRecord.h"

IndexedTextRecord::IndexedTextRecord(const IndexedTextRecord& source)
{
    CopyFrom(source);
}

IndexedTextRecord::~IndexedTextRecord() = default;

IndexedTextRecord& IndexedTextRecord::CopyFrom(const IndexedTextRecord& source)
{
    if (&source == this)
        return *this;
    m_Index = source.m_Index;
    m_field2 = source.m_field2;
    m_Text = source.m_Text;
    m_field4 = source.m_field4;
    return *this;
}

TextAndWordsRecord::TextAndWordsRecord(const TextAndWordsRecord& source)
{
    CopyFrom(source);
}

TextAndWordsRecord::~TextAndWordsRecord() = default;

TextAndWordsRecord& TextAndWordsRecord::CopyFrom(const TextAndWordsRecord& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_Texts = source.m_Texts;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    return *this;
}
