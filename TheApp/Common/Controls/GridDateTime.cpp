/*
 * Converts ANSI text to a wide string for the system's date parser and splits the time of day from
 * the result. Empty, null or unreadable text gives a value that is not valid.
 */
#include "Controls/GridDateTime.h"
#include <cmath>
#include <oleauto.h>
#include <vector>

GridDateTime GridDateTime::Parse(LPCSTR text)
{
    GridDateTime parsed;
    if (text == nullptr || *text == '\0')
        return parsed;
    // The length of -1 makes the count include the terminator.
    int nWide = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::vector<OLECHAR> wide(static_cast<size_t>(nWide));
    ::MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), nWide);
    DATE date = 0;
    if (SUCCEEDED(::VarDateFromStr(wide.data(), LOCALE_USER_DEFAULT, 0, &date)))
    {
        parsed.value = date;
        parsed.valid = true;
    }
    return parsed;
}

double GridDateTime::TimeOfDay() const
{
    // Before day 0 the fraction still counts forward: -1.25 is 06:00 on 29 December 1899, hence
    // 0.25.
    return std::fabs(value - std::trunc(value));
}
