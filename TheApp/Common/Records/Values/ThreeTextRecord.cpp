#include "Records/Values/ThreeTextRecord.h"

ThreeTextRecord::ThreeTextRecord(const ThreeTextRecord& source)
{
    CopyFrom(source);
}

ThreeTextRecord::~ThreeTextRecord() = default;

ThreeTextRecord& ThreeTextRecord::CopyFrom(const ThreeTextRecord& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    return *this;
}
