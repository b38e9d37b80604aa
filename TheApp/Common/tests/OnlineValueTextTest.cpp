// The value texts of the object list's tips while online: the words combined by the word order,
// decoded by the data type, range-checked, and the raw hexadecimal part of word addresses.
#include <gtest/gtest.h>

#include <string>

#include "OnlineValueText.h"
#include "Records/Monitor/MonitorValueRecord.h"

namespace
{
using namespace OnlineValueText;

MonitorValueRecord Item(double first, double second, int32_t firstValid = 1, int32_t secondValid = 1,
                        uint16_t bit = 255, uint8_t device = 0)
{
    MonitorValueRecord item;
    item.m_FirstWordValue = first;
    item.m_SecondWordValue = second;
    item.m_FirstWordValid = firstValid;
    item.m_SecondWordValid = secondValid;
    item.m_BitNumber = bit;
    item.m_DeviceNumber = device;
    return item;
}

std::string Value(int32_t type, const MonitorValueRecord& item, uint8_t order = 0)
{
    return static_cast<LPCSTR>(FormatOnlineValue(type, item, order));
}

std::string WithRaw(int32_t type, const MonitorValueRecord& item, uint8_t order = 0)
{
    CString text = FormatOnlineValue(type, item, order);
    AppendRawHex(type, text, item, order);
    return static_cast<LPCSTR>(text);
}
} // namespace

TEST(OnlineValueTextTest, ValuesByDataTypeAndWordOrder)
{
    const struct
    {
        int32_t type;
        MonitorValueRecord item;
        uint8_t order;
        const char* text;
    } cases[] = {
        {0, Item(0x007B, 0), 0, "123"},
        {1, Item(0xFFFF, 0), 0, "-1"},
        {0, Item(0xFFFF, 0), 0, "65535"},
        {6, Item(0x0000, 0x3F80), 0, "1.00000"},
        {6, Item(0x3F80, 0x0000), 1, "1.00000"},
        {2, Item(0x0001, 0x0002), 0, "131073"},
        {2, Item(0x0001, 0x0002), 1, "65538"},
        {2, Item(0x0001, 0x0002, 1, 1, 255, 134), 2, "65538"}, // device kind 134: the first word is high
        {2, Item(0x0001, 0x0002, 1, 1, 255, 145), 2, "131073"},
        {4, Item(0x1234, 0), 0, "1234"},
        {4, Item(0xF999, 0), 0, "-999"},
        {4, Item(0xF000, 0), 0, "0"},
        {4, Item(0x12A4, 0), 0, "????"},
        {6, Item(0x0001, 0x0000), 0, "????"}, // a denormal single, 1.4e-45
        {-1, Item(1, 0, 1, 1, 3), 0, "1"},    // no data type on a bit address: the plain value
        {-1, Item(1, 0), 0, "????"},          // ... on a word address: none
        {3, Item(0x0010, 0, 1, -1), 0, "????16"},
        {0, Item(0, 0, -1, -1), 0, "????????"},
        {3, Item(0, 0x0020, -1, 1), 0, "32????"}, // only the second word came: its value
        {0, Item(0, 0x0020, -1, 1), 0, "????"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Value(each.type, each.item, each.order), each.text) << each.type << " " << each.text;
}

TEST(OnlineValueTextTest, RawHexadecimalParts)
{
    EXPECT_EQ(WithRaw(0, Item(0x007B, 0)), "123 (007BH), ");
    EXPECT_EQ(WithRaw(1, Item(0xFFFF, 0)), "-1 (FFFFH), ");
    EXPECT_EQ(WithRaw(6, Item(0x0000, 0x3F80)), "1.00000 (3F800000H), ");
    EXPECT_EQ(WithRaw(4, Item(0x1234, 0)), "1234 (----), ");
    EXPECT_EQ(WithRaw(3, Item(0x0010, 0, 1, -1)), "????16 (????0010H), ");
    EXPECT_EQ(WithRaw(2, Item(0, 0, -1, -1)), "???????? (????????H), ");
    EXPECT_EQ(WithRaw(0, Item(0, 0, -1, -1)), "???????? (0000H), ");
}

TEST(OnlineValueTextTest, BcdDecodingAndRanges)
{
    double value = static_cast<double>(0xF1234567u);
    EXPECT_EQ(DecodeBcdValue(5, value), 1);
    EXPECT_EQ(value, -1234567.0);
    value = static_cast<double>(0x12A4);
    EXPECT_EQ(DecodeBcdValue(4, value), 0);
    EXPECT_EQ(value, static_cast<double>(0x12A4));
    value = 7;
    EXPECT_EQ(DecodeBcdValue(0, value), 1) << "other types are left alone";
    EXPECT_EQ(IsValueInRange(1, -32769), 0);
    EXPECT_EQ(IsValueInRange(6, 1.0e-40), 0);
    EXPECT_EQ(IsValueInRange(6, 0), 1);
    EXPECT_EQ(IsValueInRange(9, 0), 0);
    value = 65535;
    WrapToDataType(1, value);
    EXPECT_EQ(value, -1.0);
}
