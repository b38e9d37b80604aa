// A point in time in whole seconds since 1970 (UTC), read and formatted in local time through
// the CRT (_localtime64, _mktime64, strftime). 64-bit, so dates after 2038 hold. No time spans.
#pragma once
#include "CString.h"
#include <ctime>

class FRAMEWORK_API CTime
{
public:
    // construction
    CTime() : m_time(0) {}
    CTime(__time64_t time) : m_time(time) {}
    // Local time from its parts; nDST -1 lets the CRT decide whether daylight saving applies.
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);
    explicit CTime(const FILETIME& fileTime); // a UTC file time, to the second
    static CTime GetCurrentTime();
    // The one clock GetCurrentTime reads, so that a test can fix the time; nullptr is the system's.
    using Clock = __time64_t (*)();
    static void SetClock(Clock clock);

    // attributes
    __time64_t GetTime() const { return m_time; }
    int GetYear() const;
    int GetMonth() const;     // 1 to 12
    int GetDay() const;       // 1 to 31
    int GetHour() const;      // 0 to 23
    int GetMinute() const;    // 0 to 59
    int GetSecond() const;    // 0 to 59
    int GetDayOfWeek() const; // 1 Sunday to 7 Saturday
    // The local time's parts; nullptr when the CRT cannot convert the time (before 1970).
    struct tm* GetLocalTm(struct tm* ptm) const;

    // operations
    CString Format(LPCSTR lpszFormat) const; // strftime codes; empty when the time has no parts

    // comparison
    bool operator==(const CTime& other) const { return m_time == other.m_time; }
    bool operator!=(const CTime& other) const { return m_time != other.m_time; }
    bool operator<(const CTime& other) const { return m_time < other.m_time; }
    bool operator>(const CTime& other) const { return m_time > other.m_time; }
    bool operator<=(const CTime& other) const { return m_time <= other.m_time; }
    bool operator>=(const CTime& other) const { return m_time >= other.m_time; }

private:
    int LocalPart(int tm::*part) const; // 0 when the time has no local parts

    __time64_t m_time;
};
