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
    uint32_t& FrameStyle() { return FrameStyleA(); }
    uint32_t& DisplayKind() { return m_AddressMode; }
    uint32_t& DateSetting(int index); // A = 0 to E = 4: the content to the seconds flag
    uint32_t ItemUseFlag(int item) const;
    uint32_t FirstSetValue(int item) const;
    uint32_t SecondSetValue(int item) const;
    void SetItem(int item, uint32_t useFlag, uint32_t firstValue, uint32_t secondValue);
    uint32_t& StatusAddressHandle() { return m_ClockAddress; }
    // The calendar block's leading words by their roles: 0 no clock address, 1 and 2 a clock address
    // (1 draws no sample text); the content 0 to 3, the date order 0 to 4, then the four-digit-year,
    // month-name and seconds flags.
    uint32_t& AddressMode() { return m_AddressMode; }
    uint32_t& Content() { return m_Content; }
    uint32_t& DateOrder() { return m_DateOrder; }
    uint32_t& FourDigitYearFlag() { return m_FourDigitYearFlag; }
    uint32_t& MonthNameFlag() { return m_MonthNameFlag; }
    uint32_t& SecondsFlag() { return m_SecondsFlag; }
    // The data level's word after the data type: 1 when the components are device addresses.
    uint32_t& FieldAddressFlag() { return DataPartsRecord::m_field1[2]; }
    uint32_t& ClockAddress() { return m_ClockAddress; }
    // The first set's seven component addresses in item order, then the second set's.
    uint32_t& FieldAddress(int index) { return index < 7 ? m_FirstSetAddresses[index] : m_SecondSetAddresses[index - 7]; }
    uint32_t& FirstSetAddressHandle(int item) { return m_FirstSetAddresses[item]; }
    uint32_t& SecondSetAddressHandle(int item) { return m_SecondSetAddresses[item]; }
    uint32_t& SecondSetFlag() { return m_SecondSetFlag; }

    // attributes
    uint32_t m_AddressMode = 0;
    uint32_t m_Content = 0;
    uint32_t m_DateOrder = 0;
    uint32_t m_FourDigitYearFlag = 0;
    uint32_t m_MonthNameFlag = 0;
    uint32_t m_SecondsFlag = 0;
    uint32_t m_YearFlag = 0;
    uint8_t m_Year = 0; // last two decimal digits
    uint32_t m_MonthFlag = 0;
    uint8_t m_Month = 1;
    uint32_t m_DayFlag = 0;
    uint8_t m_Day = 1;
    uint32_t m_WeekdayFlag = 0;
    uint32_t m_Weekday = 0; // 0 Sunday to 6 Saturday
    uint32_t m_HourFlag = 0;
    uint8_t m_Hour = 0;
    uint32_t m_MinuteFlag = 0;
    uint8_t m_Minute = 0;
    uint32_t m_SecondFlag = 0;
    uint8_t m_Second = 0;
    std::array<uint8_t, 3> m_SecondDate = {0, 1, 1}; // year, month, day
    uint32_t m_SecondWeekday = 0;
    std::array<uint8_t, 3> m_SecondTime = {}; // hour, minute, second
    uint32_t m_ClockAddress = 0;
    // The year, month, day, weekday, hour, minute and second address of each set.
    std::array<uint32_t, 7> m_FirstSetAddresses = {};
    std::array<uint32_t, 7> m_SecondSetAddresses = {};
    uint32_t m_SecondSetFlag = 0;
};

#pragma pack(pop)

static_assert(sizeof(CalendarRecord) == 1182, "CalendarRecord layout");
