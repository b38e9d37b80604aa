#include "Records/Monitor/MonitorTextListRecord.h"

MonitorTextListRecord::MonitorTextListRecord(const MonitorTextListRecord& source)
{
    CopyFrom(source);
}

MonitorTextListRecord::~MonitorTextListRecord() = default;

MonitorTextListRecord& MonitorTextListRecord::CopyFrom(const MonitorTextListRecord& source)
{
    if (&source == this)
        return *this;
    m_Texts.Copy(source.m_Texts);
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    return *this;
}
