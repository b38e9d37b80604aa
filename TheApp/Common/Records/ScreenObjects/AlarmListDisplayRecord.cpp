#include "Records/ScreenObjects/AlarmListDisplayRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

AlarmListDisplayRecord::AlarmListDisplayRecord()
{
    m_KindName = "AlarmListDisplay";
    m_TypeCode = TYPE_ALARM_LIST_DISPLAY;
}

AlarmListDisplayRecord::~AlarmListDisplayRecord() = default;

AlarmListDisplayRecord& AlarmListDisplayRecord::CopyFrom(const AlarmListDisplayRecord& source)
{
    return *this = source;
}
