// The rules of the register and screen monitors: value texts of acquired words by data type, word
// order and validity, BCD decoding, ranges, the hexadecimal and binary columns and typed-text checks.
#include <gtest/gtest.h>

#include "MonitorDataTypes.h"
#include "MonitorValueRules.h"

namespace
{
// Both constants are -1 but mean different things: this one is a data type, while kMissing marks a
// word that was not acquired.
constexpr int kNoType = -1;
constexpr int kMissing = -1;

// Builds a record whose two words are both valid unless told otherwise. The device number is
// narrowed to one byte, so test numbers have to stay below 256.
MonitorValueRecord Words(double first, double second, int firstValid = 1, int secondValid = 1, int device = 1)
{
    MonitorValueRecord record;
    record.m_DeviceNumber = static_cast<uint8_t>(device);
    record.m_FirstWordValue = first;
    record.m_SecondWordValue = second;
    record.m_FirstWordValid = firstValid;
    record.m_SecondWordValid = secondValid;
    return record;
}
} // namespace

// Order 0 puts the first word low and order 1 puts it high: words 2 and 1 make 1 * 65536 + 2 =
// 65538 or 2 * 65536 + 1 = 131073. In BCD an F in the top digit is the minus sign, so F123 reads
// -123, while an A inside or a B on top is no digit and gives question marks.
TEST(MonitorValueRules, ValueTextsOfBothWords)
{
    struct Case
    {
        int type;
        int order;
        double first, second;
        const char* text;
    } cases[] = {
        {MONITOR_TYPE_UINT16, 0, 65535, 0, "65535"},
        {MONITOR_TYPE_INT16, 0, 65535, 0, "-1"},          // cast after the failed range check
        {MONITOR_TYPE_INT16, 1, 32767, 9, "32767"},       // one-word types read the first word alone
        {MONITOR_TYPE_BCD4, 0, 0xF123, 0, "-123"},
        {MONITOR_TYPE_BCD4, 0, 0x1234, 0, "1234"},
        {MONITOR_TYPE_BCD4, 0, 0x12A4, 0, "????"},        // no cast rescues a broken BCD digit
        {MONITOR_TYPE_BCD4, 0, 0xB123, 0, "????"},
        {MONITOR_TYPE_UINT32, 0, 0x0002, 0x0001, "65538"}, // first word low
        {MONITOR_TYPE_UINT32, 1, 0x0002, 0x0001, "131073"}, // first word high
        {MONITOR_TYPE_INT32, 0, 0xFFFF, 0xFFFF, "-1"},
        {MONITOR_TYPE_BCD8, 0, 0x5678, 0x1234, "12345678"},
        {MONITOR_TYPE_BCD8, 0, 0x4567, 0xF123, "-1234567"},
        {MONITOR_TYPE_REAL, 0, 0x0000, 0x3FC0, "1.50000"}, // IEEE bits 3FC00000
        {MONITOR_TYPE_REAL, 1, 0xC020, 0x0000, "-2.50000"},
        {MONITOR_TYPE_UINT16, 7, 12, 99, "12"},            // other orders: the first word alone
        {kNoType, 0, 1, 0, "????"},                         // a word row of no type has no value
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.text, MonitorValueRules::FormatMonitorValue(c.type, c.order, Words(c.first, c.second)))
            << "type " << c.type << " order " << c.order << " words " << c.first << "," << c.second;
}

TEST(MonitorValueRules, ValueTextsOfMissingWords)
{
    struct Case
    {
        int type;
        int order;
        int firstValid, secondValid;
        const char* text;
    } cases[] = {
        {MONITOR_TYPE_UINT32, 0, 1, kMissing, "????5"},
        {MONITOR_TYPE_UINT32, 1, 1, kMissing, "5????"},
        // With only the second word acquired its own number is shown, never the first word's.
        {MONITOR_TYPE_UINT32, 0, kMissing, 1, "7????"},
        {MONITOR_TYPE_UINT32, 1, kMissing, 1, "????7"},
        {MONITOR_TYPE_UINT16, 0, kMissing, 1, "????"},
        {MONITOR_TYPE_BCD4, 1, kMissing, 1, "????"},
        {MONITOR_TYPE_UINT32, 0, kMissing, kMissing, "????????"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.text,
                     MonitorValueRules::FormatMonitorValue(c.type, c.order, Words(5, 7, c.firstValid, c.secondValid)))
            << "type " << c.type << " order " << c.order << " valid " << c.firstValid << "," << c.secondValid;

    MonitorValueRecord bit = Words(1, 0, 1, kMissing);
    bit.m_BitNumber = 3;
    EXPECT_STREQ("????1", MonitorValueRules::FormatMonitorValue(kNoType, 0, bit)); // a bit row shows its text
}

TEST(MonitorValueRules, WordOrderByDevice)
{
    const int cases[][2] = {{133, 0}, {145, 0}, {154, 0}, {0, 0}, {134, 1}, {146, 1}, {200, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(c[1], MonitorValueRules::ResolveWordOrder(MONITOR_WORDS_BY_DEVICE, c[0])) << "device " << c[0];
    // An explicit order is returned as it is; by its device, 0, the result would be 0.
    EXPECT_EQ(1, MonitorValueRules::ResolveWordOrder(1, 0));
    // Device 150 resolves to order 1, so words 2 and 1 read 2 * 65536 + 1.
    EXPECT_STREQ("131073",
                 MonitorValueRules::FormatMonitorValue(MONITOR_TYPE_UINT32, MONITOR_WORDS_BY_DEVICE, Words(2, 1, 1, 1, 150)));
}

TEST(MonitorValueRules, RangesAndCasts)
{
    // 4294967295 is 2^32 - 1, the last unsigned 32-bit value. In BCD4 the sign takes one of the
    // four digits, which leaves -999 as the lowest value.
    EXPECT_TRUE(MonitorValueRules::IsValueInRange(MONITOR_TYPE_UINT32, 4294967295.0));
    EXPECT_FALSE(MonitorValueRules::IsValueInRange(MONITOR_TYPE_UINT32, 4294967296.0));
    EXPECT_TRUE(MonitorValueRules::IsValueInRange(MONITOR_TYPE_BCD4, -999));
    EXPECT_FALSE(MonitorValueRules::IsValueInRange(MONITOR_TYPE_BCD4, -1000));
    // Zero is accepted although 1e-39, which lies between it and the smallest normal real, is
    // refused.
    EXPECT_TRUE(MonitorValueRules::IsValueInRange(MONITOR_TYPE_REAL, 0));
    EXPECT_FALSE(MonitorValueRules::IsValueInRange(MONITOR_TYPE_REAL, 1e-39)); // below the normal reals
    EXPECT_FALSE(MonitorValueRules::IsValueInRange(kNoType, 0));
    EXPECT_FALSE(MonitorValueRules::IsValueInRange(7, 0));

    // An unknown type must leave the caller's limits untouched, so they start at values that would
    // show a change.
    double lower = 0, upper = 100;
    MonitorValueRules::GetDataTypeLimits(9, lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 100);
    MonitorValueRules::GetDataTypeLimits(MONITOR_TYPE_INT16, lower, upper);
    EXPECT_EQ(lower, -32768);
    EXPECT_EQ(upper, 32767);

    // The fraction is cut and the low 16 bits are read as signed: 65535.7 becomes 65535, which is
    // FFFFH, which is -1.
    double value = 65535.7;
    MonitorValueRules::CastToDataType(MONITOR_TYPE_INT16, value);
    EXPECT_EQ(value, -1);
    value = -1;
    MonitorValueRules::CastToDataType(MONITOR_TYPE_UINT32, value);
    EXPECT_EQ(value, 4294967295.0);
    value = 2.5;
    MonitorValueRules::CastToDataType(MONITOR_TYPE_REAL, value);
    EXPECT_EQ(value, 2.5);
}

TEST(MonitorValueRules, HexadecimalAndBinaryColumns)
{
    struct Case
    {
        int type;
        const char* value;
        const char* hex;
        const char* binary;
    } cases[] = {
        {MONITOR_TYPE_INT16, "-1", "FFFFH", " 11 11 11 11 11 11 11 11"},
        {MONITOR_TYPE_UINT16, "????", "????H", " ?? ?? ?? ?? ?? ?? ?? ??"},
        {MONITOR_TYPE_BCD4, "1234", "----", "----"},
        {MONITOR_TYPE_BCD8, "1234", "----", "----"},
        {kNoType, "1", "----", "----"},
        {MONITOR_TYPE_UINT32, "65538", "00010002H", " 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 10"},
        {MONITOR_TYPE_UINT32, "????", "????????H", " ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ??"},
        {MONITOR_TYPE_INT32, "????????", "????????H", " ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ??"},
        {MONITOR_TYPE_UINT32, "????5", "????0005H", " ?? ?? ?? ?? ?? ?? ?? ?? 00 00 00 00 00 00 01 01"},
        {MONITOR_TYPE_UINT32, "5????", "0005????H", " 00 00 00 00 00 00 01 01 ?? ?? ?? ?? ?? ?? ?? ??"},
    };
    for (const Case& c : cases)
    {
        EXPECT_STREQ(c.hex, MonitorValueRules::HexColumnText(c.value, c.type, 0, nullptr)) << c.type << " " << c.value;
        EXPECT_STREQ(c.binary, MonitorValueRules::BinaryColumnText(c.value, c.type, 0, nullptr))
            << c.type << " " << c.value;
    }

    // A real's columns show the raw bits of its words, not the rounded number.
    const MonitorValueRecord real = Words(0x0000, 0x3FC0);
    // Order 0 takes the second word as the high one, so words 0000 and 3FC0 give 3FC00000H; the
    // text "1.50000" does not supply the digits.
    EXPECT_STREQ("3FC00000H", MonitorValueRules::HexColumnText("1.50000", MONITOR_TYPE_REAL, 0, &real));
    EXPECT_STREQ(" 00 11 11 11 11 00 00 00 00 00 00 00 00 00 00 00",
                 MonitorValueRules::BinaryColumnText("1.50000", MONITOR_TYPE_REAL, 0, &real));
}

// Decimal text is not judged here, so even "anything" passes. Hexadecimal needs at least one digit
// and takes one closing H or, as "1a\r" shows, a trailing carriage return. A mode outside the
// three is refused.
TEST(MonitorValueRules, TypedTextChecks)
{
    struct Case
    {
        const char* text;
        int mode;
        bool valid;
    } cases[] = {
        {"anything", MONITOR_MODE_DECIMAL, true}, {"1aFH", MONITOR_MODE_HEX, true},
        {"1aF", MONITOR_MODE_HEX, true},          {"1aG", MONITOR_MODE_HEX, false},
        {"H", MONITOR_MODE_HEX, false},           {"", MONITOR_MODE_HEX, false},
        {"12HH", MONITOR_MODE_HEX, false},        {"1a\r", MONITOR_MODE_HEX, true},
        {"0101", MONITOR_MODE_BINARY, true},      {"0102", MONITOR_MODE_BINARY, false},
        {"", MONITOR_MODE_BINARY, false},         {"1", 4, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.valid, MonitorValueRules::IsValidEditText(c.text, c.mode)) << c.text << " mode " << c.mode;
}
