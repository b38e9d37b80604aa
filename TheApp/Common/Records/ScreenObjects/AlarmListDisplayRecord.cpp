#include "Records/ScreenObjects/AlarmListDisplayRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

AlarmListDisplayRecord::AlarmListDisplayRecord()
{
    m_KindName = "AlarmListDisplay";
    m_TypeCode = TYPE_ALARM_LIST_DISPLAY;
}

AlarmListDisplayRecord::AlarmListDisplayRecord(const AlarmListDisplayRecord& source) : PartsRecord()
{
    CopyFrom(source);
}

AlarmListDisplayRecord::~AlarmListDisplayRecord() = default;

AlarmListDisplayRecord& AlarmListDisplayRecord::CopyFrom(const AlarmListDisplayRecord& source)
{
    if (&source == this)
        return *this;
    PartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_Values.Copy(source.m_Values);
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    m_FlagTables.Copy(source.m_FlagTables);
    m_field8 = source.m_field8;
    m_field9 = source.m_field9;
    return *this;
}
