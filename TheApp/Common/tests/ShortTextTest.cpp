/*
 * Checks ShortText against snprintf and std::string as references, for plain numbers, prefixed
 * numbers and formatted text, including text too long for the room.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "ShortText.h"

TEST(ShortTextTest, DecimalGivesWhatTheFormatGives)
{
    for (int value : {0, 1, -1, 9, 10, -10, 99, 100, 12345, -98765, INT_MAX, INT_MIN})
    {
        // The longest text, "M-2147483648", takes 12 characters and a null, so 16 are enough.
        char expected[16];
        snprintf(expected, sizeof expected, "%d", value);
        const ShortText text = ShortText::Decimal(value);
        EXPECT_STREQ(text.c_str(), expected);
        EXPECT_EQ(text.GetLength(), static_cast<int>(strlen(expected))) << value;
        snprintf(expected, sizeof expected, "M%d", value);
        const ShortText named = ShortText::Numbered("M", value);
        EXPECT_STREQ(named.c_str(), expected);
        EXPECT_EQ(named.GetLength(), static_cast<int>(strlen(expected))) << value;
    }
    // A prefix too long for the room is cut, the number kept whole.
    const std::string prefix(80, 'p');
    // INT_MIN takes 11 characters, so 50 of the 80 prefix characters remain, 61 in all.
    EXPECT_EQ(std::string(ShortText::Numbered(prefix.c_str(), INT_MIN).c_str()), prefix.substr(0, 50) + "-2147483648");
}

TEST(ShortTextTest, FormatsAndCutsALongResultToItsCapacity)
{
    EXPECT_STREQ(ShortText("T%d-%d", 3, 17).c_str(), "T3-17");
    const std::string longer(100, 'x');
    const ShortText cut("%s", longer.c_str());
    // One place of the capacity is left for the terminating null.
    EXPECT_EQ(cut.GetLength(), ShortText::kCapacity - 1);
    EXPECT_EQ(std::string(cut.c_str()), longer.substr(0, ShortText::kCapacity - 1));
}
