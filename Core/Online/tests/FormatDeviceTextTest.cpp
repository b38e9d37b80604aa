// Device texts on one line: CR LF pairs become backslash and n, lone breaks stay.
#include <gtest/gtest.h>

#include "FormatDeviceText.h"

TEST(FormatDeviceText, LineBreaksBecomeBackslashN)
{
    struct Case
    {
        const char* text;
        const char* formatted;
    } cases[] = {
        {"D100\r\nD200", "D100\\nD200"},
        {"a\r\n\r\nb", "a\\n\\nb"},
        {"a\rb", "a\rb"},     // a CR alone stays with what follows
        {"a\nb", "a\nb"},     // so does a lone LF
        {"a\r", "a\r"},       // a CR at the end
        {"\r\n", "\\n"},
        {"", ""},
        {"\r\r\n", "\r\\n"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.formatted, FormatDeviceText(c.text)) << "case " << (&c - cases);
}
