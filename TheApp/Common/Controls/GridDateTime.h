// A date-time with validity, as the grid parses the texts of its date and time columns (user's
// default locale).
#pragma once
#include <windows.h>

struct GridDateTime
{
    double value = 0; // days since 30 December 1899, fraction the time of day
    bool valid = false;

    static GridDateTime Parse(LPCSTR text);
    double TimeOfDay() const;
};
