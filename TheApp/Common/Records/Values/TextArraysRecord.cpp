#include "Records/Values/TextArraysRecord.h"

TextArraysRecord::TextArraysRecord(const TextArraysRecord& source)
{
    CopyFrom(source);
}

TextArraysRecord::~TextArraysRecord() = default;

TextArraysRecord& TextArraysRecord::CopyFrom(const TextArraysRecord& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2.Copy(source.m_field2);
    m_field3.Copy(source.m_field3);
    m_field4 = source.m_field4;
    return *this;
}
