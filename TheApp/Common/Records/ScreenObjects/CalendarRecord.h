// The record of the calendar part: the local date and time at construction, stored twice, among
// option words.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/DataPartsRecord.h"

#pragma pack(push, 1)

class CalendarRecord : public DataPartsRecord
{
public:
    // construction: the date and time are the local ones of this moment
    CalendarRecord();
    CalendarRecord(const CalendarRecord& source) = default;
    CalendarRecord& operator=(const CalendarRecord& source) = default;
    ~CalendarRecord() override;

    // operations
    virtual CalendarRecord& CopyFrom(const CalendarRecord& source);

    // The printed report's names of the calendar's fields. The value source is the data level's last
    // word, the frame style the parts level's first; the items count 0 (year) to 6 (second), the day of
    // week being item 3.
    uint32_t& ValueSource() { return DataPartsRecord::m_field20; }
    uint32_t& FrameStyle() { return m_InputFlag; }
    uint32_t& DisplayKind() { return m_CalendarKind; }
    uint32_t& DateSetting(int index); // A = 0 to E = 4: the content to the seconds flag
    uint32_t ItemUseFlag(int item) const;
    uint32_t FirstSetValue(int item) const;
    uint32_t SecondSetValue(int item) const;
    void SetItem(int item, uint32_t useFlag, uint32_t firstValue, uint32_t secondValue);
    uint32_t& StatusAddressHandle() { return m_AlarmOutputAddress; }
    // The calendar block's leading words by their roles: 0 no clock address, 1 and 2 a clock address
    // (1 draws no sample text); the content 0 to 3, the date order 0 to 4, then the four-digit-year,
    // month-name and seconds flags.
    uint32_t& AddressMode() { return m_CalendarKind; }
    uint32_t& Content() { return m_DisplayContent; }
    uint32_t& DateOrder() { return m_DateOrder; }
    uint32_t& FourDigitYearFlag() { return m_FourDigitYear; }
    uint32_t& MonthNameFlag() { return m_MonthAsName; }
    uint32_t& SecondsFlag() { return m_ShowSeconds; }
    // The data level's word after the data type: 1 when the components are device addresses.
    uint32_t& FieldAddressFlag() { return DataPartsRecord::m_field3[0]; }
    // The alarm page's source of the alarm time: 0 constants, 1 device addresses; the same word.
    uint32_t& AlarmSourceMode() { return FieldAddressFlag(); }
    uint32_t& ClockAddress() { return m_AlarmOutputAddress; }
    // The first set's seven component addresses in item order, then the second set's.
    uint32_t& FieldAddress(int index) { return index < 7 ? m_AlarmStartSources[index] : m_AlarmEndSources[index - 7]; }
    uint32_t& FirstSetAddressHandle(int item) { return m_AlarmStartSources[item]; }
    uint32_t& SecondSetAddressHandle(int item) { return m_AlarmEndSources[item]; }
    uint32_t& SecondSetFlag() { return m_AlarmEndUsed; }

    // attributes
    uint32_t m_CalendarKind = 0;
    uint32_t m_DisplayContent = 0;
    uint32_t m_DateOrder = 0;
    uint32_t m_FourDigitYear = 0;
    uint32_t m_MonthAsName = 0;
    uint32_t m_ShowSeconds = 0;
    uint32_t m_AlarmYearUsed = 0;
    uint8_t m_AlarmYear = 0; // last two decimal digits
    uint32_t m_AlarmMonthUsed = 0;
    uint8_t m_AlarmMonth = 1;
    uint32_t m_AlarmDayUsed = 0;
    uint8_t m_AlarmDay = 1;
    uint32_t m_AlarmWeekdayUsed = 0;
    uint32_t m_AlarmWeekday = 0; // 0 Sunday to 6 Saturday
    uint32_t m_AlarmHourUsed = 0;
    uint8_t m_AlarmHour = 0;
    uint32_t m_AlarmMinuteUsed = 0;
    uint8_t m_AlarmMinute = 0;
    uint32_t m_AlarmSecondUsed = 0;
    uint8_t m_AlarmSecond = 0;
    std::array<uint8_t, 3> m_AlarmEndDate = {0, 1, 1}; // year, month, day
    uint32_t m_AlarmEndWeekday = 0;
    std::array<uint8_t, 3> m_AlarmEndTime = {}; // hour, minute, second
    uint32_t m_AlarmOutputAddress = 0;
    // The year, month, day, weekday, hour, minute and second address of each set.
    std::array<uint32_t, 7> m_AlarmStartSources = {};
    std::array<uint32_t, 7> m_AlarmEndSources = {};
    uint32_t m_AlarmEndUsed = 0;
};

#pragma pack(pop)

static_assert(sizeof(CalendarRecord) == 1182, "CalendarRecord layout");
