// The date and time format codes of the parts that show a date or a time (alarm log columns,
// calendar, trend chart time labels).
#pragma once
#include <array>
#include <cstdint>

enum class DateField
{
    Year,
    Month,
    Day
};

struct DateFieldOrder
{
    std::array<DateField, 3> fields = {};
    int count = 0; // 0: the code shows no date
};

// Date codes: 0 year/month/day, 1 month/day/year, 2 day/month/year, 3 month/day, 4 day/month.
DateFieldOrder DateFieldOrderOf(int32_t dateCode);
// Time codes: 0 "%H:%M", 1 "%H:%M:%S"; any other code shows no time (an empty format).
const char* TimeFormatOf(int32_t timeCode);
