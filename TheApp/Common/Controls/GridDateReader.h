// Reads the date and time texts of one sort. The system's parser (user's default locale) costs far
// more than the sort's own steps, so a plain time of day, "7:05" or "07:05:30", is read from its
// digits, once the first such text of the sort read both ways gave the same value; every other text,
// and every text after a disagreement, goes to the system's parser.
#pragma once
#include "Controls/GridDateTime.h"

class GridDateReader
{
public:
    GridDateTime Read(LPCSTR text);

    // The time of day of a text of one or two digits, a colon, two digits and optionally a colon and two
    // more; false for any other text and for hours past 23 or minutes or seconds past 59.
    static bool ReadPlainTime(LPCSTR text, GridDateTime& time);

private:
    enum class Digits
    {
        Untried,
        AgreeWithSystem,
        DisagreeWithSystem
    };
    Digits m_digits = Digits::Untried;
};
