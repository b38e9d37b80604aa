#include "Records/ScreenObjects/CalendarRecord.h"

#include <windows.h>

#include "Records/ScreenObjects/ScreenObjectTypes.h"

CalendarRecord::CalendarRecord()
{
    m_KindName = "Calendar";
    m_TypeCode = TYPE_CALENDAR;
    DataPartsRecord::m_field4[1] = 2;

    SYSTEMTIME now = {};
    GetLocalTime(&now);
    m_Year = static_cast<uint8_t>(now.wYear % 100);
    m_Month = static_cast<uint8_t>(now.wMonth);
    m_Day = static_cast<uint8_t>(now.wDay);
    m_Weekday = now.wDayOfWeek;
    m_Hour = static_cast<uint8_t>(now.wHour);
    m_Minute = static_cast<uint8_t>(now.wMinute);
    m_Second = static_cast<uint8_t>(now.wSecond);
    m_SecondDate = {m_Year, m_Month, m_Day};
    m_SecondWeekday = m_Weekday;
    m_SecondTime = {m_Hour, m_Minute, m_Second};
}

CalendarRecord::CalendarRecord(const CalendarRecord& source) : DataPartsRecord()
{
    CopyFrom(source);
}

CalendarRecord::~CalendarRecord() = default;

CalendarRecord& CalendarRecord::CopyFrom(const CalendarRecord& source)
{
    if (&source == this)
        return *this;
    DataPartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_Year = source.m_Year;
    m_field4 = source.m_field4;
    m_Month = source.m_Month;
    m_field6 = source.m_field6;
    m_Day = source.m_Day;
    m_field8 = source.m_field8;
    m_Weekday = source.m_Weekday;
    m_field10 = source.m_field10;
    m_Hour = source.m_Hour;
    m_field12 = source.m_field12;
    m_Minute = source.m_Minute;
    m_field14 = source.m_field14;
    m_Second = source.m_Second;
    m_SecondDate = source.m_SecondDate;
    m_SecondWeekday = source.m_SecondWeekday;
    m_SecondTime = source.m_SecondTime;
    m_field19 = source.m_field19;
    m_field20 = source.m_field20;
    return *this;
}
