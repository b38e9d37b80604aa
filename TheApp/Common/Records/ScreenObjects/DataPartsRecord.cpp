#include "Records/ScreenObjects/DataPartsRecord.h"

DataPartsRecord::DataPartsRecord()
{
    PartsRecord::m_field4[2] = 1; // the third 8-bit value of the parts level
}

DataPartsRecord::DataPartsRecord(const DataPartsRecord& source) : PartsRecord()
{
    CopyFrom(source);
}

DataPartsRecord::~DataPartsRecord() = default;

DataPartsRecord& DataPartsRecord::CopyFrom(const DataPartsRecord& source)
{
    if (&source == this)
        return *this;
    PartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    m_field7 = source.m_field7;
    m_field8 = source.m_field8;
    m_field9 = source.m_field9;
    m_field10 = source.m_field10;
    m_field11 = source.m_field11;
    m_field12 = source.m_field12;
    m_field13 = source.m_field13;
    m_field14 = source.m_field14;
    m_LimitA = source.m_LimitA;
    m_field16 = source.m_field16;
    m_LimitB = source.m_LimitB;
    m_field18 = source.m_field18;
    m_field19 = source.m_field19;
    m_field20 = source.m_field20;
    m_field21 = source.m_field21;
    return *this;
}
