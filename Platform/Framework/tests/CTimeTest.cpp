// CTime from parts, time values and file times, and its formatting through strftime.
#include "CTime.h"
#include <gtest/gtest.h>

#include <cstdlib>

TEST(CTime, PartsRoundTrip)
{
    struct Case
    {
        // dayOfWeek counts from 1 for Sunday to 7 for Saturday, one more than tm_wday.
        int year, month, day, hour, minute, second, dayOfWeek;
    } cases[] = {
        {2024, 2, 29, 13, 5, 9, 5},    // a leap day, a Thursday
        {1999, 12, 31, 23, 59, 59, 6}, // Friday
        {2000, 1, 1, 0, 0, 0, 7},      // Saturday
        {2040, 7, 1, 12, 0, 0, 1},     // past the 32-bit limit, a Sunday
    };
    for (const Case& c : cases)
    {
        CTime time(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(c.year, time.GetYear()) << c.year;
        EXPECT_EQ(c.month, time.GetMonth()) << c.year;
        EXPECT_EQ(c.day, time.GetDay()) << c.year;
        EXPECT_EQ(c.hour, time.GetHour()) << c.year;
        EXPECT_EQ(c.minute, time.GetMinute()) << c.year;
        EXPECT_EQ(c.second, time.GetSecond()) << c.year;
        EXPECT_EQ(c.dayOfWeek, time.GetDayOfWeek()) << c.year;
        // Building a time from its own seconds must give the same moment back.
        EXPECT_EQ(time, CTime(time.GetTime())) << c.year;
    }
    // parts out of range are normalised, as mktime does
    EXPECT_EQ(CTime(2024, 3, 1, 0, 0, 0), CTime(2024, 2, 30, 0, 0, 0));
}

TEST(CTime, SecondsAndComparison)
{
    CTime first(2023, 1, 10, 8, 0, 0);
    CTime second(2023, 1, 11, 8, 0, 1);
    // One day is 86400 seconds and the extra second makes 86401. The parts are local time, so this
    // holds as long as no clock change falls between the two dates.
    EXPECT_EQ(86401, second.GetTime() - first.GetTime());
    EXPECT_TRUE(first < second);
    EXPECT_TRUE(first <= second);
    EXPECT_TRUE(second > first);
    EXPECT_TRUE(second >= first);
    EXPECT_TRUE(first != second);
    EXPECT_FALSE(first == second);

    // Read before the call under test, so it is a lower bound; the two seconds above it leave room
    // for a slow run.
    __time64_t before = _time64(nullptr);
    __time64_t now = CTime::GetCurrentTime().GetTime();
    EXPECT_GE(now, before);
    EXPECT_LE(now, before + 2);
}

TEST(CTime, FromFileTimeIsUtcSeconds)
{
    FILETIME epoch = {0xD53E8000u, 0x019DB1DEu}; // 1970-01-01 00:00:00 UTC
    EXPECT_EQ(0, CTime(epoch).GetTime());
    // The two halves of a FILETIME form one 64-bit number, and adding through QuadPart carries
    // from the low half into the high one.
    ULARGE_INTEGER later;
    later.LowPart = epoch.dwLowDateTime;
    later.HighPart = epoch.dwHighDateTime;
    // File times count units of 100 nanoseconds, ten million to a second. The 9999999 extra units
    // are dropped, not rounded up, so the answer is 86400.
    later.QuadPart += 86400ULL * 10000000ULL + 9999999ULL; // a day and just under a second
    FILETIME laterTime = {later.LowPart, later.HighPart};
    EXPECT_EQ(86400, CTime(laterTime).GetTime());
}

TEST(CTime, FormatUsesStrftimeCodes)
{
    CTime time(2024, 2, 29, 13, 5, 9);
    struct Case
    {
        const char* format;
        // For %j, the 31 days of January plus 29 make day 060.
        const char* expected;
    } cases[] = {
        {"%H:%M", "13:05"},
        {"%H:%M:%S", "13:05:09"},
        {"%M:%S", "05:09"},
        {"%Y/%m/%d", "2024/02/29"},
        {"%A %B %j", "Thursday February 060"},
        {"100%%", "100%"},
        {"", ""},
    };
    // strftime answers 0 both for an empty result and for a buffer that is too small, so the empty
    // format must not be taken as a reason to keep growing.
    for (const Case& c : cases)
        EXPECT_STREQ(c.expected, time.Format(c.format)) << c.format;

    std::string repeated;
    for (int i = 0; i < 200; ++i)
        repeated += "%Y";
    // 200 years of four digits each make 800 characters.
    EXPECT_EQ(800, time.Format(repeated.c_str()).GetLength()) << "longer than the first buffer";
}

TEST(CTime, TimeWithoutLocalPartsAnswersZeroAndEmpty)
{
    // No local parts exist for -1, so the getters answer 0, a value no real month, day or weekday
    // has.
    CTime invalid(-1);
    struct tm parts;
    EXPECT_EQ(nullptr, invalid.GetLocalTm(&parts));
    EXPECT_EQ(0, invalid.GetYear());
    EXPECT_EQ(0, invalid.GetDayOfWeek());
    EXPECT_STREQ("", invalid.Format("%Y"));
}

namespace
{
__time64_t FixedClock()
{
    // Built from parts alone and never from the current time, which would call back into this
    // clock.
    return CTime(2031, 7, 4, 23, 59, 30).GetTime();
}
} // namespace

TEST(CTime, CurrentTimeReadsTheClockSetAndTheSystemsAgainAfterward)
{
    // The clock is shared by all of CTime, so it must be set back to null, or later tests would
    // read 2031.
    CTime::SetClock(&FixedClock);
    EXPECT_EQ(CTime(2031, 7, 4, 23, 59, 30), CTime::GetCurrentTime());
    CTime::SetClock(nullptr);
    const __time64_t system = _time64(nullptr);
    // The two clocks are read one after the other, so a difference of up to two seconds is
    // accepted.
    EXPECT_LE(std::llabs(CTime::GetCurrentTime().GetTime() - system), 2);
}
