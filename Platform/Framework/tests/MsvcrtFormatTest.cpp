// The framework formats through msvcrt, whose results the system's texts rely on.
#include <gtest/gtest.h>
#include <cstdio>

TEST(MsvcrtFormat, GivesThreeDigitExponentAndI64)
{
    char text[64];
    _snprintf(text, sizeof text, "%e|%I64d", 123456.0, (long long)-9000000000LL);
    EXPECT_STREQ("1.234560e+005|-9000000000", text);
}
