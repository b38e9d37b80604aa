#include "Records/Values/CompactValueRecord.h"

CompactValueRecord::CompactValueRecord(const CompactValueRecord& source)
{
    CopyFrom(source);
}

CompactValueRecord::~CompactValueRecord() = default;

CompactValueRecord& CompactValueRecord::CopyFrom(const CompactValueRecord& source)
{
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    return *this;
}

ValueTextRecord::ValueTextRecord(const ValueTextRecord& source)
{
    CopyFrom(source);
}

ValueTextRecord::~ValueTextRecord() = default;

ValueTextRecord& ValueTextRecord::CopyFrom(const ValueTextRecord& source)
{
    m_field1 = source.m_field1;
    m_Text = source.m_Text;
    return *this;
}
