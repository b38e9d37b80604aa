#include "Records/Monitor/MonitorItemRecord.h"

MonitorItemRecord::MonitorItemRecord(const MonitorItemRecord& source) : DataRecord()
{
    CopyFrom(source);
}

MonitorItemRecord::~MonitorItemRecord() = default;

MonitorItemRecord& MonitorItemRecord::CopyFrom(const MonitorItemRecord& source)
{
    if (&source == this)
        return *this;
    m_Texts = source.m_Texts;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    return *this;
}

MonitorEntryRecord::MonitorEntryRecord(const MonitorEntryRecord& source)
{
    CopyFrom(source);
}

MonitorEntryRecord::~MonitorEntryRecord() = default;

MonitorEntryRecord& MonitorEntryRecord::CopyFrom(const MonitorEntryRecord& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    m_Texts = source.m_Texts;
    m_field8 = source.m_field8;
    return *this;
}

IndexWordRecord::~IndexWordRecord() = default;
