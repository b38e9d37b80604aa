#include "Records/ScreenObjects/CalendarRecord.h"

#include "CTime.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

CalendarRecord::CalendarRecord()
{
    m_KindName = "Calendar";
    m_TypeCode = TYPE_CALENDAR;
    DataPartsRecord::m_field4[1] = 2;

    const CTime now = CTime::GetCurrentTime();
    m_Year = static_cast<uint8_t>(now.GetYear() % 100);
    m_Month = static_cast<uint8_t>(now.GetMonth());
    m_Day = static_cast<uint8_t>(now.GetDay());
    m_Weekday = static_cast<uint32_t>(now.GetDayOfWeek() - 1);
    m_Hour = static_cast<uint8_t>(now.GetHour());
    m_Minute = static_cast<uint8_t>(now.GetMinute());
    m_Second = static_cast<uint8_t>(now.GetSecond());
    m_SecondDate = {m_Year, m_Month, m_Day};
    m_SecondWeekday = m_Weekday;
    m_SecondTime = {m_Hour, m_Minute, m_Second};
}

CalendarRecord::~CalendarRecord() = default;

CalendarRecord& CalendarRecord::CopyFrom(const CalendarRecord& source)
{
    return *this = source;
}

uint32_t& CalendarRecord::DateSetting(int index)
{
    static uint32_t CalendarRecord::*const settings[] = {&CalendarRecord::m_Content, &CalendarRecord::m_DateOrder,
                                                        &CalendarRecord::m_FourDigitYearFlag,
                                                        &CalendarRecord::m_MonthNameFlag, &CalendarRecord::m_SecondsFlag};
    return this->*settings[index];
}

uint32_t CalendarRecord::ItemUseFlag(int item) const
{
    const uint32_t flags[] = {m_YearFlag, m_MonthFlag, m_DayFlag, m_WeekdayFlag, m_HourFlag, m_MinuteFlag, m_SecondFlag};
    return item >= 0 && item < 7 ? flags[item] : 0;
}

uint32_t CalendarRecord::FirstSetValue(int item) const
{
    const uint32_t values[] = {m_Year, m_Month, m_Day, m_Weekday, m_Hour, m_Minute, m_Second};
    return item >= 0 && item < 7 ? values[item] : 0;
}

uint32_t CalendarRecord::SecondSetValue(int item) const
{
    const uint32_t values[] = {m_SecondDate[0], m_SecondDate[1], m_SecondDate[2], m_SecondWeekday,
                               m_SecondTime[0], m_SecondTime[1], m_SecondTime[2]};
    return item >= 0 && item < 7 ? values[item] : 0;
}

void CalendarRecord::SetItem(int item, uint32_t useFlag, uint32_t firstValue, uint32_t secondValue)
{
    uint32_t* flags[] = {&m_YearFlag, &m_MonthFlag, &m_DayFlag, &m_WeekdayFlag, &m_HourFlag, &m_MinuteFlag, &m_SecondFlag};
    if (item < 0 || item >= 7)
        return;
    *flags[item] = useFlag;
    const auto byte = static_cast<uint8_t>(firstValue);
    const auto secondByte = static_cast<uint8_t>(secondValue);
    switch (item)
    {
    case 0:
        m_Year = byte;
        m_SecondDate[0] = secondByte;
        break;
    case 1:
        m_Month = byte;
        m_SecondDate[1] = secondByte;
        break;
    case 2:
        m_Day = byte;
        m_SecondDate[2] = secondByte;
        break;
    case 3:
        m_Weekday = firstValue;
        m_SecondWeekday = secondValue;
        break;
    case 4:
        m_Hour = byte;
        m_SecondTime[0] = secondByte;
        break;
    case 5:
        m_Minute = byte;
        m_SecondTime[1] = secondByte;
        break;
    default:
        m_Second = byte;
        m_SecondTime[2] = secondByte;
        break;
    }
}
