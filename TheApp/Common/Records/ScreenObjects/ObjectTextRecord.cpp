#include "Records/ScreenObjects/ObjectTextRecord.h"

#include <cstring>

ObjectTextRecord::ObjectTextRecord()
{
    std::memset(&m_TextLogFont, 0, sizeof(m_TextLogFont));
    m_TextLogFont.lfOutPrecision = 2;
    m_TextLogFont.lfClipPrecision = 0;
    m_TextLogFont.lfQuality = 1;
    m_TextLogFont.lfPitchAndFamily = 1;
}

ObjectTextRecord::ObjectTextRecord(const ObjectTextRecord& source)
{
    CopyFrom(source);
}

ObjectTextRecord::~ObjectTextRecord() = default;

ObjectTextRecord& ObjectTextRecord::CopyFrom(const ObjectTextRecord& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    std::memcpy(&m_TextLogFont, &source.m_TextLogFont, sizeof(m_TextLogFont));
    m_field8 = source.m_field8;
    m_field9 = source.m_field9;
    m_field10 = source.m_field10;
    m_field11 = source.m_field11;
    m_field12 = source.m_field12;
    m_field13 = source.m_field13;
    return *this;
}
