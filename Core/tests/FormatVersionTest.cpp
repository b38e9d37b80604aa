// The rounding of a project's format version before the open check: which side of 4.5 it falls on
// decides whether the project manager gets the text or the number.
#include <gtest/gtest.h>

#include "FormatVersion.h"

TEST(FormatVersion, RoundsToOneDecimal)
{
    struct Case
    {
        const char* text;
        double rounded;
        bool checkedAsText;
    };
    const Case cases[] = {
        {"4.49", 4.5, true}, {"4.44", 4.4, false}, {"4.5", 4.5, true},
        {"3", 3.0, false},   {"", 0.0, false},     {"not a number", 0.0, false},
    };
    for (const Case& entry : cases)
    {
        double rounded = RoundFormatVersion(entry.text);
        EXPECT_DOUBLE_EQ(rounded, entry.rounded) << entry.text;
        EXPECT_EQ(rounded >= kFormatVersionCheckedAsText, entry.checkedAsText) << entry.text;
    }
}
