// The conversions of device-value texts: hexadecimal and binary forms per data type, the parser per
// display mode (with the hub's integer check in SLOT_HUB), the real-number check, the stepping of the
// list control's editor and the characters each editor accepts.
#include <gtest/gtest.h>

#include <string>

#include "MessageParam.h"
#include "MonitorDataTypes.h"
#include "MonitorValueFormat.h"
#include "RecordingWindow.h"
#include "SlotTableProcess.h"
#include "Contracts/Hub/HubMessages.h"

namespace MonitorValueFormatTests
{
// The program hub's integer rule: an optional leading minus, then digits, at least one character.
LRESULT AnswerIntegerCheck(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Other messages are answered 0 and leave the verdict behind lParam unwritten.
    if (message != WM_HUB_VALIDATE_INTEGER)
        return 0;
    const CString& text = *ParamAs<CString>(static_cast<LPARAM>(wParam));
    // An empty text starts out invalid and the loop leaves it so. A lone "-" stays valid because
    // no digit is demanded, and the "-" row of ParseByDisplayMode relies on that.
    bool valid = !text.IsEmpty();
    for (int i = 0; i < text.GetLength(); ++i)
        valid = valid && ((text[i] >= '0' && text[i] <= '9') || (i == 0 && text[i] == '-'));
    *ParamAs<int32_t>(lParam) = valid ? 1 : 0;
    // The return says only that the check was made. The verdict travels through lParam, so a
    // refused text also answers 1.
    return 1;
}

// Puts AnswerIntegerCheck behind SLOT_HUB for the tests whose parsing asks the hub. Tests that
// need no hub, or must meet the process's own one, are plain tests without this fixture.
class MonitorValueFormatTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        ASSERT_TRUE(m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle()));
    }

    // Declared before m_hub, so the slot table exists before the window is built and is destroyed
    // after it.
    SlotTableProcess m_process;
    RecordingWindow m_hub{&AnswerIntegerCheck};
};

// Types 0, 1 and 4 give four digits and the other rows eight, the unknown types 9 and -1 included.
// Digits above the width are cut: 70000 is 11170 in hexadecimal and shows 1170H, and 4294967296
// leaves only zeros. Fractions are dropped toward zero, so 26.9 becomes 1AH and -2.5 becomes -2.
TEST(MonitorValueFormat, HexTextByDataType)
{
    struct Case
    {
        int type;
        const char* text;
        const char* hex;
    } cases[] = {
        {1, "-1", "FFFFH"},       {3, "-1", "FFFFFFFFH"},     {2, "-1", "FFFFFFFFH"},
        {0, "255", "00FFH"},      {0, "70000", "1170H"},      {4, "4660", "1234H"},
        {2, "4660", "00001234H"}, {5, "-1", "FFFFFFFFH"},     {6, "-1", "FFFFFFFFH"},
        {6, "26.9", "0000001AH"}, {6, "-2.5", "FFFFFFFEH"},   {6, "1.5e+3", "000005DCH"},
        {0, "", "0000H"},         {0, "abc", "0000H"},        {9, "10", "0000000AH"},
        {-1, "10", "0000000AH"},  {3, "4294967296", "00000000H"},
    };
    for (const Case& c : cases)
    {
        CString hex;
        // The returned length counts the closing H but no terminator: 5 for "FFFFH", 9 for an
        // eight-digit text.
        EXPECT_EQ(static_cast<int>(strlen(c.hex)), MonitorValueFormat::ToHexText(c.type, c.text, hex))
            << "type " << c.type << " text " << c.text;
        EXPECT_STREQ(c.hex, hex) << "type " << c.type << " text " << c.text;
    }
}

// Each pair of digits follows a space, so 16 digits make 24 characters. The width is a minimum
// here, not a cut as in the hexadecimal text: 70000 needs 17 digits under type 0 and keeps them,
// paired from the left.
TEST(MonitorValueFormat, BinaryTextByDataType)
{
    const std::string ones16 = " 11 11 11 11 11 11 11 11";
    std::string ones64;
    for (int i = 0; i < 4; ++i)
        ones64 += ones16;
    struct Case
    {
        int type;
        const char* text;
        std::string binary;
    } cases[] = {
        {0, "5", " 00 00 00 00 00 00 01 01"},
        {1, "-1", ones16},
        {0, "-1", ones64}, // not cut: the 64 digits of the two's complement
        {2, "5", " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 01"},
        {3, "-1", ones16 + ones16},
        {6, "-1.9", ones16 + ones16},
        {4, "0", " 00 00 00 00 00 00 00 00"},
        {0, "70000", " 10 00 10 00 10 11 10 00 0"}, // 17 digits: the last group holds one
        {5, "x", " 00 00 00 00 00 00 00 00"},
    };
    for (const Case& c : cases)
    {
        CString binary;
        EXPECT_EQ(static_cast<int>(c.binary.size()), MonitorValueFormat::ToBinaryText(c.type, c.text, binary))
            << "type " << c.type << " text " << c.text;
        EXPECT_STREQ(c.binary.c_str(), binary) << "type " << c.type << " text " << c.text;
    }
}

// An exponent needs its own sign, so "1.5e+3" passes and "1e5" does not. A leading plus and a
// trailing blank are refused too.
TEST(MonitorValueFormat, RealNumberCheckNeedsADigit)
{
    struct Case
    {
        const char* text;
        BOOL accepted;
    } cases[] = {
        {"1.5e+3", TRUE}, {"-2", TRUE}, {"1.5E-3", TRUE}, {".5", TRUE},  {"-0.25", TRUE}, {"7", TRUE},
        {"1.2.3", FALSE}, {"e+5", FALSE}, {"1e5", FALSE}, {"2-", FALSE}, {"1 ", FALSE},   {"+1", FALSE},
        // a number needs a digit: these would otherwise write 0 to the panel
        {"", FALSE},      {"-", FALSE}, {".", FALSE},    {"-.", FALSE}, {"-e+1", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.accepted, MonitorValueFormat::IsFloatText(c.text)) << '"' << c.text << '"';
    EXPECT_FALSE(MonitorValueFormat::IsFloatText(nullptr));
}

// Modes 1, 2 and 3 read decimal, hexadecimal and binary; 0 and 4 are refused. Modes 1 and 3 ask
// the hub first, but type 6 in mode 1 uses the real-number check, so "1.5e+3" passes although the
// hub would refuse its point. "102" passes the hub as plain digits, and base 2 then reads "10",
// which is 2.
TEST_F(MonitorValueFormatTest, ParseByDisplayMode)
{
    struct Case
    {
        const char* text;
        int type;
        int mode;
        int answer;
        double value;
    } cases[] = {
        {"102", 0, 3, 1, 2.0}, // base 2 stops at the 2
        {"1010", 0, 3, 1, 10.0},
        {"", 0, 3, 0, -7.0},
        {"1 0", 0, 3, 0, -7.0}, // refused by the hub's check
        {"-42", 1, 1, 1, -42.0},
        {"65535", 0, 1, 1, 65535.0},
        {"-", 1, 1, 0, -7.0},    // passes the hub, but holds no number
        {"12a", 1, 1, 0, -7.0},  // refused by the hub
        {"", 1, 1, 0, -7.0},
        {"1.5e+3", 6, 1, 1, 1500.0},
        {"-", 6, 1, 0, -7.0},    // a real edit of "-" writes nothing
        {"", 6, 1, 0, -7.0},
        {"1.2.3", 6, 1, 0, -7.0},
        {"0FFH", 0, 2, 1, 255.0},
        {"ffff", 0, 2, 1, 65535.0},
        {"xyz", 0, 2, 0, -7.0},
        {"12", 0, 4, 0, -7.0},
        {"12", 0, 0, 0, -7.0},
    };
    for (const Case& c : cases)
    {
        // -7.0 marks an untouched output: a refused text must leave the caller's value as it was.
        double value = -7.0;
        EXPECT_EQ(c.answer, MonitorValueFormat::ParseValueText(value, c.text, c.type, c.mode))
            << '"' << c.text << "\" type " << c.type << " mode " << c.mode;
        EXPECT_DOUBLE_EQ(c.value, value) << '"' << c.text << "\" type " << c.type << " mode " << c.mode;
    }
}

TEST(MonitorValueFormat, IntegerParseWithoutHubRefuses)
{
    SlotTableProcess process; // its stand-in hub answers no text check
    ASSERT_TRUE(process.IsReady());
    double value = -7.0;
    EXPECT_EQ(0, MonitorValueFormat::ParseValueText(value, "12", 0, 1));
    // This text is a proper binary number, so the refusal comes from the unanswered check and not
    // from its digits.
    EXPECT_EQ(0, MonitorValueFormat::ParseValueText(value, "1", 0, 3));
    EXPECT_EQ(-7.0, value);
}

// The text is read in its mode, stepped, clamped to the bounds and written back in the same mode.
// Hexadecimal drops leading zeros, so 0FFH plus 1 gives 100H, while binary is padded to 16 digits.
// At a bound the step has no effect: 100 plus 1 stays 100 under a maximum of 100.
TEST(MonitorValueFormat, StepWithinBounds)
{
    struct Case
    {
        const char* text;
        int mode;
        int step;
        double minimum;
        double maximum;
        const char* result;
    } cases[] = {
        {"0FFH", 2, 1, 0, 65535, "100H"},
        {"1", 3, 1, 0, 65535, "0000000000000010"},
        {"5", 1, 1, -1.0, -1.0, "-1"}, // the default bounds give -1 every time
        {"5", 1, -1, -1.0, -1.0, "-1"},
        {"0", 2, 1, -1.0, -1.0, "FFFFFFFFFFFFFFFFH"},
        {"", 1, 1, 0, 100, "1"}, // no number counts as 0
        {"100", 1, 1, 0, 100, "100"},
        {"0", 1, -1, 0, 100, "0"},
        {"-32768", 1, -1, -32768, 32767, "-32768"},
        {"ffH", 2, -1, 0, 65535, "FEH"},
        {"1111111111111111", 3, 1, 0, 65535, "1111111111111111"},
        {"10000000000", 1, 1, 0, 1e12, "10000000001"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.result, MonitorValueFormat::StepValueText(c.text, c.mode, c.step, c.minimum, c.maximum))
            << '"' << c.text << "\" mode " << c.mode << " step " << c.step;
}

// The decimal set depends on the type: no sign for 0 and 2, point and exponent letters for 6, only
// 0 and 1 for 7. The strings are compared whole, so the order of the characters counts as well.
TEST(MonitorValueFormat, EditCharactersByTypeAndMode)
{
    struct Case
    {
        int type;
        int mode;
        const char* characters;
    } cases[] = {
        {0, 1, "0123456789"},   {2, 1, "0123456789"},       {6, 1, "0123456789+-.Ee"},
        {1, 1, "-+0123456789"}, {3, 1, "-+0123456789"},     {4, 1, "-+0123456789"},
        {5, 1, "-+0123456789"}, {7, 1, "01"},               {3, 2, "abcdefABCDEF0123456789"},
        {6, 3, "01"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.characters, MonitorEditCharacters(c.type, c.mode)) << "type " << c.type << " mode " << c.mode;
    EXPECT_EQ(nullptr, MonitorEditCharacters(0, 0));
    EXPECT_EQ(nullptr, MonitorEditCharacters(0, 4));
}

TEST(MonitorValueFormat, DataTypeFromNameIgnoresCase)
{
    CStringArray names;
    // The position in this list is the type number the lookup returns, 0 for the first name and 6
    // for "Real", so reordering the names changes the expected results.
    for (const char* name : {"Unsigned 16-bit", "Signed 16-bit", "Unsigned 32-bit", "Signed 32-bit", "BCD 4", "BCD 8",
                             "Real"})
        names.Add(name);
    EXPECT_EQ(0, MonitorValueFormat::DataTypeFromName(names, "unsigned 16-BIT"));
    EXPECT_EQ(6, MonitorValueFormat::DataTypeFromName(names, "REAL"));
    EXPECT_EQ(-1, MonitorValueFormat::DataTypeFromName(names, "Real "));
    EXPECT_EQ(-1, MonitorValueFormat::DataTypeFromName(names, nullptr));
    CStringArray none;
    EXPECT_EQ(-1, MonitorValueFormat::DataTypeFromName(none, "Real"));
}
} // namespace MonitorValueFormatTests
