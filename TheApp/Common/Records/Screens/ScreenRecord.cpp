#include "Records/Screens/ScreenRecord.h"

ScreenRecord::ScreenRecord(const ScreenRecord& source)
{
    CopyFrom(source);
}

ScreenRecord::~ScreenRecord() = default;

ScreenRecord& ScreenRecord::CopyFrom(const ScreenRecord& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_Name = source.m_Name;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    m_field7 = source.m_field7;
    m_field8 = source.m_field8;
    m_field9 = source.m_field9;
    m_field10 = source.m_field10;
    return *this;
}
