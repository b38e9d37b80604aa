#include "Records/Monitor/IntegerMapRecord.h"

#include "Records/MapCopy.h"

IntegerMapRecord::IntegerMapRecord(const IntegerMapRecord& source)
{
    CopyFrom(source);
}

IntegerMapRecord::~IntegerMapRecord() = default;

IntegerMapRecord& IntegerMapRecord::CopyFrom(const IntegerMapRecord& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    CopyMap(m_Map, source.m_Map);
    return *this;
}

WordPairRecord::WordPairRecord(const WordPairRecord& source)
{
    CopyFrom(source);
}

WordPairRecord::~WordPairRecord() = default;

WordPairRecord& WordPairRecord::CopyFrom(const WordPairRecord& source)
{
    m_Words = source.m_Words;
    return *this;
}
