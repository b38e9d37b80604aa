// A device file's use line read field by field in place: the fields it holds, those it lacks kept,
// the part name as everything after the fifth comma.
#include "SideFiles/UsageLine.h"

#include <gtest/gtest.h>

namespace UsageLineTests
{
struct LineCase
{
    const char* line;
    int32_t screenKind;
    std::array<uint32_t, 4> numbers;
    const char* partName;
};

// Every case starts from kind 5, numbers 9 and the name "kept", so that a field the line lacks shows.
const LineCase kLines[] = {
    {"1,12,3,4,56,Pump speed", 0, {12, 3, 4, 56}, "Pump speed"},
    {"7,2,0,0,9,Name, with, commas", 1, {2, 0, 0, 9}, "Name, with, commas"},
    {"0,0,3,4,5", -1, {0, 3, 4, 5}, "kept"},
    {"1,12,3,4,5,", 0, {12, 3, 4, 5}, ""},
    {"1,12", 0, {12, 9, 9, 9}, "kept"},
    {"7", 1, {9, 9, 9, 9}, "kept"},
    {" 1, 12,\t3,-1,x5, padded name ", 0, {12, 3, 0xFFFFFFFFu, 0}, " padded name "},
    {"1,,,,,", 0, {0, 0, 0, 0}, ""},
    {"", 5, {9, 9, 9, 9}, "kept"},
};

TEST(UsageLineTest, ReadsTheFieldsTheLineHoldsAndKeepsTheRest)
{
    for (const LineCase& c : kLines)
    {
        UsageFields usage;
        usage.m_ScreenKind = 5;
        usage.m_Numbers = {9, 9, 9, 9};
        usage.m_PartName = "kept";
        UsageLine::Parse(c.line, usage);
        EXPECT_EQ(usage.m_ScreenKind, c.screenKind) << c.line;
        EXPECT_EQ(usage.m_Numbers, c.numbers) << c.line;
        EXPECT_STREQ(static_cast<LPCSTR>(usage.m_PartName), c.partName) << c.line;
    }
}

TEST(UsageLineTest, ReadsBackWhatItFormats)
{
    UsageFields written;
    written.m_ScreenKind = 1;
    written.m_Numbers = {1000, 7, 8, 65535};
    written.m_PartName = "Lamp, left";
    UsageFields read;
    UsageLine::Parse(UsageLine::Format(written), read);
    EXPECT_EQ(read.m_ScreenKind, written.m_ScreenKind);
    EXPECT_EQ(read.m_Numbers, written.m_Numbers);
    EXPECT_STREQ(static_cast<LPCSTR>(read.m_PartName), "Lamp, left");
}
} // namespace UsageLineTests
