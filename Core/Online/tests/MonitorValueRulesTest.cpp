// The value rules of the monitors as tables of cases: the value text of two words by data type, word
// order and word states, the conversions behind it, the derived hexadecimal and binary column texts
// and the check of edited texts.
#include <gtest/gtest.h>

#include "MonitorDataTypes.h"
#include "MonitorValueRules.h"

namespace
{
MonitorWords Words(double first, double second, int firstState = 1, int secondState = 1, int device = 0)
{
    MonitorWords words;
    words.m_First = first;
    words.m_Second = second;
    words.m_FirstState = firstState;
    words.m_SecondState = secondState;
    words.m_DeviceNumber = static_cast<uint8_t>(device);
    return words;
}
} // namespace

TEST(MonitorValueRules, ValueTextOfTwoWords)
{
    struct Case
    {
        int type;
        MonitorWords words;
        int order;
        const char* text;
    } cases[] = {
        {1, Words(0xFFFF, 0), 0, "-1"},
        {0, Words(0xFFFF, 0), 0, "65535"},
        {4, Words(0xF123, 0), 0, "-123"},
        {4, Words(0x1234, 0), 0, "1234"},
        {4, Words(0x12A4, 0), 0, "????"},
        {4, Words(0xA123, 0), 0, "????"},
        {5, Words(0x5678, 0x1234), 0, "12345678"},
        {5, Words(0x5678, 0xF234), 0, "-2345678"},
        {5, Words(0x1234, 0x5678), 1, "12345678"},
        {6, Words(0x0000, 0x3F80), 0, "1.00000"},
        {6, Words(0x3F80, 0x0000), 1, "1.00000"},
        {6, Words(0x0000, 0x7F80), 0, "????"}, // infinite
        {6, Words(0x0001, 0x0000), 0, "????"}, // denormal
        {2, Words(0x0001, 0x0002), 0, "131073"},
        {3, Words(0xFFFF, 0xFFFF), 0, "-1"},
        {2, Words(0x0001, 0x0002), 1, "65538"},
        {2, Words(5, 0, 1, -1), 0, "????5"},
        {2, Words(5, 0, 1, -1), 1, "5????"},
        {2, Words(5, 0, -1, 1), 0, "5????"},
        {2, Words(5, 0, -1, 1), 1, "????5"},
        {0, Words(5, 0, -1, 1), 0, "????"},
        {1, Words(5, 0, -1, -1), 0, "????????"},
        {0, Words(7, 9), 9, "7"},             // any other order: the first word alone
        {2, Words(1, 2, 1, 1, 200), 2, "65538"}, // by device: 200 takes the first word high
        {2, Words(1, 2, 1, 1, 145), 2, "131073"},
        {2, Words(1, 2, 1, 1, 133), 2, "131073"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(MonitorValueRules::FormatMonitorValue(c.type, c.words, c.order), c.text)
            << "type " << c.type << " words " << c.words.m_First << "," << c.words.m_Second << " order " << c.order;

    // A bit row (no data type) shows its text even where nothing converts.
    MonitorWords bit = Words(1, 0);
    bit.m_BitNumber = 3;
    EXPECT_STREQ(MonitorValueRules::FormatMonitorValue(-1, bit, 0), "1");
}

TEST(MonitorValueRules, RangesCastsAndLimits)
{
    EXPECT_TRUE(MonitorValueRules::IsValueInRange(0, 65535));
    EXPECT_FALSE(MonitorValueRules::IsValueInRange(0, 65536));
    EXPECT_FALSE(MonitorValueRules::IsValueInRange(1, 32768));
    EXPECT_TRUE(MonitorValueRules::IsValueInRange(4, -999));
    EXPECT_FALSE(MonitorValueRules::IsValueInRange(4, -1000));
    EXPECT_TRUE(MonitorValueRules::IsValueInRange(6, 0));
    EXPECT_FALSE(MonitorValueRules::IsValueInRange(6, 1e-39));
    EXPECT_FALSE(MonitorValueRules::IsValueInRange(7, 0));
    double value = 65535;
    MonitorValueRules::CastToDataType(1, value);
    EXPECT_EQ(value, -1);
    value = 4294967295.0;
    MonitorValueRules::CastToDataType(3, value);
    EXPECT_EQ(value, -1);
    value = -1;
    MonitorValueRules::CastToDataType(2, value);
    EXPECT_EQ(value, 4294967295.0);
    double lowest = 5;
    double highest = 6;
    MonitorValueRules::GetDataTypeLimits(-1, lowest, highest);
    EXPECT_EQ(lowest, 5);
    MonitorValueRules::GetDataTypeLimits(5, lowest, highest);
    EXPECT_EQ(lowest, -9999999);
    EXPECT_EQ(highest, 99999999);
}

TEST(MonitorValueRules, HexAndBinaryColumnTexts)
{
    struct Case
    {
        int type;
        const char* value;
        const char* pattern;
        const char* hex;
        const char* binary;
    } cases[] = {
        {0, "255", "", "00FFH", " 00 00 00 00 11 11 11 11"},
        {1, "-1", "", "FFFFH", " 11 11 11 11 11 11 11 11"},
        {0, "????", "", "????H", " ?? ?? ?? ?? ?? ?? ?? ??"},
        {4, "1234", "", "----", "----"},
        {5, "1", "", "----", "----"},
        {-1, "1", "", "----", "----"},
        {2, "65538", "", "00010002H", " 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 10"},
        {6, "1.00000", "1065353216", "3F800000H", " 00 11 11 11 10 00 00 00 00 00 00 00 00 00 00 00"},
        {2, "????????", "", "????????H", " ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ??"},
        {3, "????", "", "????????H", " ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ??"},
        {2, "????5", "", "????0005H", " ?? ?? ?? ?? ?? ?? ?? ?? 00 00 00 00 00 00 01 01"},
        {2, "5????", "", "0005????H", " 00 00 00 00 00 00 01 01 ?? ?? ?? ?? ?? ?? ?? ??"},
    };
    for (const Case& c : cases)
    {
        EXPECT_STREQ(MonitorValueRules::HexColumnText(c.value, c.type, c.pattern), c.hex) << c.type << " " << c.value;
        EXPECT_STREQ(MonitorValueRules::BinaryColumnText(c.value, c.type, c.pattern), c.binary)
            << c.type << " " << c.value;
    }
}

TEST(MonitorValueRules, EditedTextsByMode)
{
    struct Case
    {
        const char* text;
        int mode;
        bool valid;
    } cases[] = {
        {"anything", MONITOR_MODE_DECIMAL, true}, {"", MONITOR_MODE_DECIMAL, true},
        {"12A4H", MONITOR_MODE_HEX, true},        {"12a4", MONITOR_MODE_HEX, true},
        {"12G4", MONITOR_MODE_HEX, false},        {"H", MONITOR_MODE_HEX, false},
        {"", MONITOR_MODE_HEX, false},            {"1010", MONITOR_MODE_BINARY, true},
        {"1012", MONITOR_MODE_BINARY, false},     {"", MONITOR_MODE_BINARY, false},
        {"1", 4, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MonitorValueRules::IsValidEditText(c.text, c.mode), c.valid) << c.text << " mode " << c.mode;
}
