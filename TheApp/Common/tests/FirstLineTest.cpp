/*
 * Checks which line FirstLine picks from texts with different line breaks.
 */
#include <gtest/gtest.h>

#include "FirstLine.h"

TEST(FirstLineTest, SkipsLeadingBreaksAndStopsAtTheNext)
{
    // A single \r or \n counts as a break in either order; breaks alone give an empty line.
    const struct
    {
        const char* text;
        const char* line;
    } cases[] = {
        {"", ""}, {"one", "one"}, {"\r\nsecond\r\nthird", "second"}, {"\n\rlf\rcr", "lf"}, {"\r\n", ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(static_cast<const char*>(FirstLine(c.text)), c.line) << c.text;
}
