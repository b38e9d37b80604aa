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

CalendarRecord::~CalendarRecord() = default;

CalendarRecord& CalendarRecord::CopyFrom(const CalendarRecord& source)
{
    return *this = source;
}
