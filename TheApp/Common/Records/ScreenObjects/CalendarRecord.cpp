#include "Records/ScreenObjects/CalendarRecord.h"

#include "CTime.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

CalendarRecord::CalendarRecord()
{
    m_KindName = "Calendar";
    m_TypeCode = TYPE_CALENDAR;
    DataPartsRecord::m_field4[1] = 2;

    const CTime now = CTime::GetCurrentTime();
    m_AlarmYear = static_cast<uint8_t>(now.GetYear() % 100);
    m_AlarmMonth = static_cast<uint8_t>(now.GetMonth());
    m_AlarmDay = static_cast<uint8_t>(now.GetDay());
    m_AlarmWeekday = static_cast<uint32_t>(now.GetDayOfWeek() - 1);
    m_AlarmHour = static_cast<uint8_t>(now.GetHour());
    m_AlarmMinute = static_cast<uint8_t>(now.GetMinute());
    m_AlarmSecond = static_cast<uint8_t>(now.GetSecond());
    m_AlarmEndDate = {m_AlarmYear, m_AlarmMonth, m_AlarmDay};
    m_AlarmEndWeekday = m_AlarmWeekday;
    m_AlarmEndTime = {m_AlarmHour, m_AlarmMinute, m_AlarmSecond};
}

CalendarRecord::~CalendarRecord() = default;

CalendarRecord& CalendarRecord::CopyFrom(const CalendarRecord& source)
{
    return *this = source;
}

uint32_t& CalendarRecord::DateSetting(int index)
{
    static uint32_t CalendarRecord::*const settings[] = {&CalendarRecord::m_DisplayContent, &CalendarRecord::m_DateOrder,
                                                        &CalendarRecord::m_FourDigitYear,
                                                        &CalendarRecord::m_MonthAsName, &CalendarRecord::m_ShowSeconds};
    return this->*settings[index];
}

uint32_t CalendarRecord::ItemUseFlag(int item) const
{
    const uint32_t flags[] = {m_AlarmYearUsed, m_AlarmMonthUsed, m_AlarmDayUsed, m_AlarmWeekdayUsed, m_AlarmHourUsed, m_AlarmMinuteUsed, m_AlarmSecondUsed};
    return item >= 0 && item < 7 ? flags[item] : 0;
}

uint32_t CalendarRecord::FirstSetValue(int item) const
{
    const uint32_t values[] = {m_AlarmYear, m_AlarmMonth, m_AlarmDay, m_AlarmWeekday, m_AlarmHour, m_AlarmMinute, m_AlarmSecond};
    return item >= 0 && item < 7 ? values[item] : 0;
}

uint32_t CalendarRecord::SecondSetValue(int item) const
{
    const uint32_t values[] = {m_AlarmEndDate[0], m_AlarmEndDate[1], m_AlarmEndDate[2], m_AlarmEndWeekday,
                               m_AlarmEndTime[0], m_AlarmEndTime[1], m_AlarmEndTime[2]};
    return item >= 0 && item < 7 ? values[item] : 0;
}

void CalendarRecord::SetItem(int item, uint32_t useFlag, uint32_t firstValue, uint32_t secondValue)
{
    uint32_t* flags[] = {&m_AlarmYearUsed, &m_AlarmMonthUsed, &m_AlarmDayUsed, &m_AlarmWeekdayUsed, &m_AlarmHourUsed, &m_AlarmMinuteUsed, &m_AlarmSecondUsed};
    if (item < 0 || item >= 7)
        return;
    *flags[item] = useFlag;
    const auto byte = static_cast<uint8_t>(firstValue);
    const auto secondByte = static_cast<uint8_t>(secondValue);
    switch (item)
    {
    case 0:
        m_AlarmYear = byte;
        m_AlarmEndDate[0] = secondByte;
        break;
    case 1:
        m_AlarmMonth = byte;
        m_AlarmEndDate[1] = secondByte;
        break;
    case 2:
        m_AlarmDay = byte;
        m_AlarmEndDate[2] = secondByte;
        break;
    case 3:
        m_AlarmWeekday = firstValue;
        m_AlarmEndWeekday = secondValue;
        break;
    case 4:
        m_AlarmHour = byte;
        m_AlarmEndTime[0] = secondByte;
        break;
    case 5:
        m_AlarmMinute = byte;
        m_AlarmEndTime[1] = secondByte;
        break;
    default:
        m_AlarmSecond = byte;
        m_AlarmEndTime[2] = secondByte;
        break;
    }
}
