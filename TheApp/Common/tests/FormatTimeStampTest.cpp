#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "FormatTimeStamp.h"

// Stamps at the ends of the range keep their year: none wraps to 1901 or comes out empty, and 0, a time
// not yet taken, shows as nothing. Noon UTC keeps the local date on the same day in every time zone.
TEST(FormatTimeStampTest, StampsAcrossTheWholeUnsignedRangeKeepTheirYear)
{
    const struct
    {
        uint32_t stamp;
        const char* year;
    } cases[] = {
        {43200u, "1970"},               // 1970-01-01 12:00 UTC
        {951782400u, "2000"},           // 2000-02-29 00:00 UTC, a leap day
        {2147483648u + 43200u, "2038"}, // past the signed 32-bit end
        {4294944000u, "2106"},          // 2106-02-06 17:20 UTC, the last whole day
    };
    for (const auto& c : cases)
    {
        const std::string text = static_cast<const char*>(FormatTimeStamp(c.stamp));
        EXPECT_NE(text.find(c.year), std::string::npos) << c.stamp << ": " << text;
    }
    EXPECT_TRUE(FormatTimeStamp(0).IsEmpty()) << "a time not yet taken";
    EXPECT_FALSE(FormatTimeStamp(1).IsEmpty());
}

TEST(FormatTimeStampTest, LongDateAndTimeAreSeparatedByOneBlank)
{
    const std::string text = static_cast<const char*>(FormatTimeStamp(43200u));
    char date[300] = "";
    SYSTEMTIME noon = {1970, 1, 4, 1, 12, 0, 0, 0};
    SYSTEMTIME local = {};
    ASSERT_TRUE(SystemTimeToTzSpecificLocalTime(nullptr, &noon, &local));
    GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, &local, nullptr, date, 300);
    ASSERT_EQ(text.rfind(std::string(date) + " ", 0), 0u) << text;
    EXPECT_GT(text.size(), strlen(date) + 1);
}
