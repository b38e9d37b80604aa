#include "FormatTimeStamp.h"

#include <windows.h>

namespace
{
constexpr uint64_t kSecondsFrom1601To1970 = 11644473600ULL;
constexpr uint64_t kFileTimeUnitsPerSecond = 10000000ULL;
constexpr int kTextLength = 300;
} // namespace

CString FormatTimeStamp(uint32_t secondsSince1970)
{
    if (secondsSince1970 == 0)
        return CString();
    const uint64_t units = (secondsSince1970 + kSecondsFrom1601To1970) * kFileTimeUnitsPerSecond;
    FILETIME utc = {static_cast<DWORD>(units), static_cast<DWORD>(units >> 32)};
    SYSTEMTIME universal = {};
    SYSTEMTIME local = {};
    if (!FileTimeToSystemTime(&utc, &universal) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local))
        return CString();
    char date[kTextLength] = "";
    char time[kTextLength] = "";
    GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, &local, nullptr, date, kTextLength);
    GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &local, nullptr, time, kTextLength);
    CString text(date);
    text += " ";
    text += time;
    return text;
}
