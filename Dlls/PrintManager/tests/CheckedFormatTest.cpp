#include <gtest/gtest.h>

#include "CheckedFormat.h"

namespace
{
struct FormatCase
{
    const char* format;
    const char* expected;
};

TEST(CheckedFormat, FormatsOnlyTextsWhoseConversionsFitTheArguments)
{
    // Arguments: a number and a text, as a one-number, one-name format expects them.
    const FormatCase cases[] = {
        {"Line %d of %s", "Line 7 of Base"},
        {"Plain text", "Plain text"},
        {"100%% at %03d", "100% at 007"},
        {"%-4d|", "7   |"},
        {"%d only", "7 only"},    // fewer conversions than arguments
        {"%s first", "%s first"}, // a text where a number is given
        {"%d %s %d", "%d %s %d"}, // one conversion too many
        {"%*d wide", "%*d wide"}, // a width from the arguments
        {"%f float", "%f float"}, // a conversion no argument can fill
        {"%n count", "%n count"}, // never written through
        {"trailing %", "trailing %"},
        {"%ld and %s", "7 and Base"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(CString(c.expected), CheckedFormat::Format(c.format, {7, "Base"})) << c.format;
}

TEST(CheckedFormat, TakesUnsignedNumbersInHexadecimal)
{
    EXPECT_EQ(CString("0x1F4"), CheckedFormat::Format("0x%lX", {uint32_t{500}}));
    EXPECT_EQ(CString("Connection %d"), CheckedFormat::Format("Connection %d", {}));
}
} // namespace
