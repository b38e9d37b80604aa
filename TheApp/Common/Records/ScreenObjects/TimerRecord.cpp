#include "Records/ScreenObjects/TimerRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

TimerRecord::TimerRecord()
{
    m_KindName = "Timer";
    m_TypeCode = TYPE_TIMER;
}

TimerRecord::~TimerRecord() = default;

TimerRecord& TimerRecord::CopyFrom(const TimerRecord& source)
{
    return *this = source;
}
