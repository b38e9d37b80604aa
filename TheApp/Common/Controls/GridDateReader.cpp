/*
 * Turns a text into a time value, by its digits where possible and through GridDateTime::Parse
 * otherwise. m_digits carries the outcome of the first check from one Read to the next, so the
 * reader has to live as long as the sort.
 */
#include "Controls/GridDateReader.h"

namespace
{
// The number of a run of exactly `count` digits at text, moving text past it; -1 without them.
int ReadDigits(LPCSTR& text, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i, ++text)
    {
        if (*text < '0' || *text > '9')
            return -1;
        value = value * 10 + (*text - '0');
    }
    return value;
}
} // namespace

bool GridDateReader::ReadPlainTime(LPCSTR text, GridDateTime& time)
{
    if (text == nullptr)
        return false;
    // In "7:05" the second character is the colon, so the hour has one digit. An empty text is not
    // read past its terminator.
    const bool twoDigitHour = text[0] != '\0' && text[1] >= '0' && text[1] <= '9';
    const int hours = ReadDigits(text, twoDigitHour ? 2 : 1);
    if (hours < 0 || hours > 23 || *text++ != ':')
        return false;
    const int minutes = ReadDigits(text, 2);
    int seconds = 0;
    if (minutes < 0 || minutes > 59)
        return false;
    if (*text == ':')
    {
        ++text;
        seconds = ReadDigits(text, 2);
        if (seconds < 0 || seconds > 59)
            return false;
    }
    if (*text != '\0')
        return false;
    // "07:05:30" is 25530 seconds, or about 0.2955 of a day, with no day part.
    time.value = static_cast<double>(hours * 3600 + minutes * 60 + seconds) / 86400.0;
    time.valid = true;
    return true;
}

GridDateTime GridDateReader::Read(LPCSTR text)
{
    GridDateTime time;
    if (m_digits == Digits::DisagreeWithSystem || !ReadPlainTime(text, time))
        return GridDateTime::Parse(text);
    if (m_digits == Digits::Untried)
    {
        const GridDateTime system = GridDateTime::Parse(text);
        // The values must be exactly equal; a text the system rejects also counts as disagreement.
        m_digits = system.valid && system.value == time.value ? Digits::AgreeWithSystem : Digits::DisagreeWithSystem;
        return system;
    }
    return time;
}
