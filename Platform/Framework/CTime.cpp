#include "CTime.h"

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
{
    struct tm parts = {};
    parts.tm_year = nYear - 1900;
    parts.tm_mon = nMonth - 1;
    parts.tm_mday = nDay;
    parts.tm_hour = nHour;
    parts.tm_min = nMin;
    parts.tm_sec = nSec;
    parts.tm_isdst = nDST;
    m_time = _mktime64(&parts);
}

CTime::CTime(const FILETIME& fileTime)
{
    const unsigned long long ticksPerSecond = 10000000ULL;
    const unsigned long long epochTicks = 116444736000000000ULL; // 1601 to 1970 in 100 ns ticks
    unsigned long long ticks = (unsigned long long)fileTime.dwHighDateTime << 32 | fileTime.dwLowDateTime;
    m_time = __time64_t(ticks / ticksPerSecond) - __time64_t(epochTicks / ticksPerSecond);
}

namespace
{
CTime::Clock g_clock = nullptr;
}

void CTime::SetClock(Clock clock)
{
    g_clock = clock;
}

CTime CTime::GetCurrentTime()
{
    return CTime(g_clock != nullptr ? g_clock() : _time64(nullptr));
}

struct tm* CTime::GetLocalTm(struct tm* ptm) const
{
    struct tm* local = _localtime64(&m_time);
    if (local == nullptr || ptm == nullptr)
        return nullptr;
    *ptm = *local;
    return ptm;
}

int CTime::LocalPart(int tm::*part) const
{
    struct tm parts;
    return GetLocalTm(&parts) ? parts.*part : 0;
}

int CTime::GetYear() const
{
    struct tm parts;
    return GetLocalTm(&parts) ? parts.tm_year + 1900 : 0;
}

int CTime::GetMonth() const
{
    struct tm parts;
    return GetLocalTm(&parts) ? parts.tm_mon + 1 : 0;
}

int CTime::GetDay() const
{
    return LocalPart(&tm::tm_mday);
}

int CTime::GetHour() const
{
    return LocalPart(&tm::tm_hour);
}

int CTime::GetMinute() const
{
    return LocalPart(&tm::tm_min);
}

int CTime::GetSecond() const
{
    return LocalPart(&tm::tm_sec);
}

int CTime::GetDayOfWeek() const
{
    struct tm parts;
    return GetLocalTm(&parts) ? parts.tm_wday + 1 : 0;
}

CString CTime::Format(LPCSTR lpszFormat) const
{
    struct tm parts;
    if (lpszFormat == nullptr || *lpszFormat == '\0' || GetLocalTm(&parts) == nullptr)
        return CString();
    // strftime answers 0 both for a result that does not fit and for an empty one: grow a few times
    for (size_t size = 128; size <= 32768; size *= 4)
    {
        CString text;
        size_t length = strftime(text.GetBuffer(int(size)), size, lpszFormat, &parts);
        text.ReleaseBuffer(int(length));
        if (length > 0)
            return text;
    }
    return CString();
}
