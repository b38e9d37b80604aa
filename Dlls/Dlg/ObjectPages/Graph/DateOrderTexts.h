// The five orders of a date's parts as the calendar and the trend chart's cursor list them: year,
// month and day joined by "/" (the day, month and year texts by number), in the order of their stored
// values 0 to 4: year/month/day, month/day/year, day/month/year, month/day, day/month.
#pragma once
#include <array>

#include "CString.h"

std::array<CString, 5> DateOrderTexts();
