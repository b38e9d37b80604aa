// The graph scales' numbers: the fixed-decimals rule fits the total digits, whole numbers round
// down, and the placeholder keeps the shape of a number.
#include <gtest/gtest.h>

#include "PartBases/DateTimeCodes.h"
#include "ChartsAndGraphs/ScaleNumberText.h"

namespace
{
TEST(ScaleNumberTextTest, FixedDecimalsFitTheTotalAndWholeNumbersRoundDown)
{
    struct Case
    {
        double value;
        bool fixed;
        int total;
        int decimals;
        bool roundDownWide;
        const char* text;
    };
    // With six digits and three decimals, 12.5 keeps all three, 12345.5 has room for one and
    // 1234567 for none. The last flag matters once the whole part exceeds the total: 1234567.7
    // becomes 1234567 with it and 1234568 without. 99.99 fills its two digits exactly, so it is
    // rounded to 100 despite the flag. Without fixed decimals -0.5 goes to -1, down and not
    // towards zero.
    const Case cases[] = {
        {12.5, true, 6, 3, true, "12.500"},       {12345.5, true, 6, 3, true, "12345.5"},
        {1234567, true, 6, 3, true, "1234567"},   {-12.5, true, 6, 3, true, "-12.500"},
        {1234567.7, true, 6, 3, true, "1234567"}, {1234567.7, true, 6, 3, false, "1234568"},
        {-0.5, true, 6, 3, true, "-0.500"},       {8.9, false, 6, 3, true, "8"},
        {-0.5, false, 6, 3, true, "-1"},          {99.99, true, 2, 5, true, "100"},
    };
    for (const Case& c : cases)
    {
        const ScaleNumberFormat format{c.fixed, c.total, c.decimals};
        EXPECT_STREQ(c.text, ScaleNumberText(c.value, format, c.roundDownWide)) << c.value << " " << c.total;
    }
}

TEST(ScaleNumberTextTest, ThePlaceholderPutsThePointWhereTheNumbersWouldStand)
{
    struct Case
    {
        ScaleNumberFormat format;
        const char* text;
    };
    // Six digits with three decimals leave three stars before the point. One star stays there even
    // when the decimals use up the total, as in 3/3, and the point stays when there are no
    // decimals, as in 2/0.
    const Case cases[] = {
        {{false, 6, 3}, "***"},   {{true, 6, 3}, "***.***"}, {{true, 3, 3}, "*.***"},
        {{true, 2, 0}, "**."},    {{true, 1, 5}, "**"},      {{true, 0, 0}, "*."},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.text, ScalePlaceholderText(c.format)) << c.format.totalDigits << "/" << c.format.decimalDigits;
}

TEST(DateTimeCodesTest, DateOrdersAndTimeFormatsByCode)
{
    EXPECT_EQ(3, DateFieldOrderOf(0).count);
    EXPECT_EQ(DateField::Year, DateFieldOrderOf(0).fields[0]);
    EXPECT_EQ(DateField::Month, DateFieldOrderOf(1).fields[0]);
    EXPECT_EQ(DateField::Year, DateFieldOrderOf(1).fields[2]);
    EXPECT_EQ(DateField::Day, DateFieldOrderOf(2).fields[0]);
    EXPECT_EQ(2, DateFieldOrderOf(3).count);
    EXPECT_EQ(DateField::Day, DateFieldOrderOf(4).fields[0]);
    // Codes on either side of the range 0 to 4 give an order with no fields, so a caller looping
    // over count does nothing.
    EXPECT_EQ(0, DateFieldOrderOf(5).count);
    EXPECT_EQ(0, DateFieldOrderOf(-1).count);
    EXPECT_STREQ("%H:%M", TimeFormatOf(0));
    EXPECT_STREQ("%H:%M:%S", TimeFormatOf(1));
    EXPECT_STREQ("", TimeFormatOf(2));
}
} // namespace
