#include "Records/ScreenObjects/TimerRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

TimerRecord::TimerRecord()
{
    m_KindName = "Timer";
    m_TypeCode = TYPE_TIMER;
}

TimerRecord::TimerRecord(const TimerRecord& source) : PartsRecord()
{
    CopyFrom(source);
}

TimerRecord::~TimerRecord() = default;

TimerRecord& TimerRecord::CopyFrom(const TimerRecord& source)
{
    if (&source == this)
        return *this;
    PartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    return *this;
}
