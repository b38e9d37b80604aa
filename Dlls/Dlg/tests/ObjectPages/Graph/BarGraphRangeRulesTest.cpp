// The bar graph's range-value rules as tables of cases per data type: the decimal rule, the texts a
// constant starts with and is normalised to, the spin step, the constant and order checks, the
// reading into the record (hexadecimal texts checked and read in their base) and the digit count.
#include <gtest/gtest.h>

#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/Graph/BarGraphRangeRules.h"

namespace
{
using Rules = BarGraphRangeRules;

Rules::IntegerRange RangeOf(int type)
{
    Rules::IntegerRange range = {0, 0};
    EXPECT_TRUE(Rules::RangeOf(type, range)) << type;
    return range;
}
} // namespace

TEST(BarGraphRangeRulesTest, EachDataTypeHasItsRangeAndAnUnknownTypeKeepsThePrevious)
{
    const struct
    {
        int type;
        int64_t lowest;
        int64_t highest;
    } cases[] = {
        {0, 0, 65535},    {1, -32768, 32767},      {2, 0, 4294967295LL},    {3, -2147483648LL, 2147483647LL},
        {4, -999, 9999},  {5, -9999999, 99999999}, {6, -9999999, 99999999}, {7, 0, 9999},
        {8, 0, 99999999}, {9, -999, 9999},         {10, -9999999, 99999999}};
    for (const auto& c : cases)
    {
        const Rules::IntegerRange range = RangeOf(c.type);
        EXPECT_EQ(range.lowest, c.lowest) << c.type;
        EXPECT_EQ(range.highest, c.highest) << c.type;
    }
    Rules::IntegerRange kept = {5, 6};
    EXPECT_FALSE(Rules::RangeOf(11, kept));
    EXPECT_FALSE(Rules::RangeOf(-1, kept));
    EXPECT_EQ(kept.lowest, 5);
    EXPECT_EQ(kept.highest, 6);
    EXPECT_EQ(Rules::OfferedType(8), 0) << "a stored type the list lacks shows and writes as the first";
    EXPECT_EQ(Rules::OfferedType(6), 6);
    EXPECT_EQ(Rules::OfferedType(-3), 0);
}

TEST(BarGraphRangeRulesTest, TheDecimalRule)
{
    const struct
    {
        const char* text;
        bool passes;
    } cases[] = {{"", true},         {"123", true},    {"-12.5", true}, {"1.5e+10", true}, {"2e-5", true},
                 {"1e5", false},     {"1.2.3", false}, {"1-2", false},  {"--1", false},    {"e+5", false},
                 {"1e+5e+5", false}, {"12a", false},   {"0x10", false}, {" 1", false},     {"-", true}};
    for (const auto& c : cases)
        EXPECT_EQ(Rules::PassesDecimalRule(c.text), c.passes) << '"' << c.text << '"';
}

TEST(BarGraphRangeRulesTest, DefaultAndInitialTextsFollowTheTypeAndTheNotation)
{
    const struct
    {
        Rules::Value value;
        int type;
        int hex;
        double constant;
        const char* defaultText;
        const char* initialText;
    } cases[] = {
        {Rules::kBase, 0, 0, 25.0, "0", "25"},
        {Rules::kMaximum, 0, 0, 100.0, "100", "100"},
        {Rules::kMinimum, 1, 0, -7.0, "0", "-7"},
        {Rules::kBase, 6, 0, 0.0, "0.000000e+000", "0.000000e+000"},
        {Rules::kMinimum, 6, 0, 0.0, "0.000000e+000", "0.0000e+000"},
        {Rules::kMaximum, 6, 0, 100.0, "100.0", "100.0"},
        {Rules::kMaximum, 6, 0, 2.5, "100.0", "2.500000e+000"},
        {Rules::kMaximum, 0, 1, 255.0, "64", "FF"},
        {Rules::kMinimum, 1, 1, -1.0, "0", "FFFFFFFFFFFFFFFF"},
        {Rules::kMaximum, 6, 1, 100.0, "100.0", "100.0"}, // the real type is always decimal
        {Rules::kMaximum, 0, 2, 40.0, "100", "40"},       // a notation other than 1 is decimal
    };
    for (const auto& c : cases)
    {
        EXPECT_STREQ(Rules::DefaultText(c.value, c.type, c.hex), c.defaultText)
            << c.value << " type " << c.type;
        EXPECT_STREQ(Rules::InitialText(c.value, c.constant, c.type, c.hex), c.initialText)
            << c.value << " type " << c.type << " " << c.constant;
    }
}

TEST(BarGraphRangeRulesTest, RealTextsAreNormalisedOnKillFocusAndOtherTypesOnlyLowerCased)
{
    const struct
    {
        const char* text;
        int type;
        const char* shown;
    } cases[] = {
        {"2.500", 6, "2.5"},     {"3", 6, "3.0"},      {"1234567", 6, "1.2346e+006"}, {"", 6, "0.0000e+000"},
        {"0", 6, "0.0000e+000"}, {"2.5", 6, "2.5"},    {"1E+39", 6, "1e+39"},         {"1.5e+3", 6, "1500.0"},
        {"abc", 6, "abc"},       {"0.120", 6, "0.12"}, {"12.500", 0, "12.500"},       {"ABC", 0, "abc"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(Rules::KillFocusText(c.text, c.type, 0), c.shown) << c.text << " type " << c.type;
    EXPECT_STREQ(Rules::KillFocusText("FF", 0, 1), "ff") << "a hexadecimal text is only lower-cased";
}

TEST(BarGraphRangeRulesTest, SetActiveTrimsTheBaseValuesFractionFirst)
{
    EXPECT_STREQ(Rules::SetActiveText(Rules::kBase, "150.500", 0, 0), "150.5");
    EXPECT_STREQ(Rules::SetActiveText(Rules::kMinimum, "150.500", 0, 0), "150.500");
    EXPECT_STREQ(Rules::SetActiveText(Rules::kMinimum, "", 6, 0), "0.0000e+000");
    EXPECT_STREQ(Rules::SetActiveText(Rules::kMaximum, "1e5", 6, 0), "1e5")
        << "a text that breaks the rule stays";
}

TEST(BarGraphRangeRulesTest, TheSpinStepsWithinTheRange)
{
    const struct
    {
        const char* text;
        int delta;
        bool hubTakes;
        int type;
        int hex;
        const char* shown;
    } cases[] = {
        {"", -1, false, 1, 0, "-32768"},     {"10", -1, true, 0, 0, "11"},
        {"10", 1, true, 0, 0, "9"},          {"65535", -1, true, 0, 0, "65535"},
        {"0", 1, true, 0, 0, "0"},           {"1.5", -1, false, 0, 0, "0"},
        {"-32768", 1, true, 1, 0, "-32768"}, {"4294967295", -1, true, 2, 0, "4294967295"},
        {"ff", -1, false, 0, 1, "100"},      {"FFFF", -1, false, 0, 1, "FFFF"},
        {"zz", -1, false, 0, 1, "0"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(Rules::SpinText(c.text, c.delta, RangeOf(c.type), c.hubTakes, c.type, c.hex), c.shown)
            << c.text << " by " << c.delta << " type " << c.type;
}

TEST(BarGraphRangeRulesTest, TheConstantCheckPerDataType)
{
    const struct
    {
        Rules::Value value;
        const char* text;
        int type;
        int hex;
        bool passes;
    } cases[] = {
        {Rules::kMinimum, "65536", 0, 0, false},
        {Rules::kMinimum, "65535", 0, 0, true},
        {Rules::kBase, "65535.5", 0, 0, false},
        {Rules::kMinimum, "65535.5", 0, 0, true},
        {Rules::kMinimum, "-1", 0, 0, false},
        {Rules::kMaximum, "-32768", 1, 0, true},
        {Rules::kMaximum, "-32769", 1, 0, false},
        {Rules::kMaximum, "4294967295", 2, 0, true},
        {Rules::kBase, "-1000", 4, 0, false},
        {Rules::kBase, "12x", 0, 0, false},
        {Rules::kBase, "", 0, 0, false},
        {Rules::kMaximum, "1e5", 0, 0, false},
        {Rules::kMaximum, "1e+39", 6, 0, false},
        {Rules::kMaximum, "1e-39", 6, 0, false},
        {Rules::kMinimum, "0", 6, 0, true},
        {Rules::kMinimum, "-3.4e+38", 6, 0, true},
        {Rules::kMinimum, "", 6, 0, false},
        {Rules::kBase, "1.18e-38", 6, 0, true},
        // hexadecimal texts: their digits and their value in base 16
        {Rules::kMaximum, "FFFF", 0, 1, true},
        {Rules::kMaximum, "10000", 0, 1, false},
        {Rules::kMaximum, "a0", 0, 1, true},
        {Rules::kMaximum, "12.5", 0, 1, false},
        {Rules::kMaximum, "-5", 1, 1, false},
        {Rules::kMinimum, "FFFFFFFFFFFF8000", 1, 1, true},
        {Rules::kBase, "G1", 0, 1, false},
        {Rules::kBase, "7FFF", 1, 1, true},
        {Rules::kBase, "8000", 1, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rules::CheckConstant(c.value, c.text, c.type, c.hex, RangeOf(c.type)), c.passes)
            << c.value << " \"" << c.text << "\" type " << c.type << " hex " << c.hex;
    EXPECT_EQ(Rules::RefusalOf(Rules::kBase), 124);
    EXPECT_EQ(Rules::RefusalOf(Rules::kMinimum), 125);
    EXPECT_EQ(Rules::RefusalOf(Rules::kMaximum), 126);
}

TEST(BarGraphRangeRulesTest, TheOrderChecksByTheSources)
{
    const struct
    {
        const char* base;
        const char* minimum;
        const char* maximum;
        int sources[3];
        int hex;
        int message;
        Rules::Value refused;
    } cases[] = {
        {"0", "10", "10", {0, 0, 0}, 0, TXT_MSG_UPPER_LIMIT_NOT_ABOVE_LOWER, Rules::kMinimum},
        {"150", "0", "100", {0, 0, 0}, 0, 259, Rules::kBase},
        {"150", "0", "", {0, 0, 1}, 0, 0, Rules::kBase},
        {"-5", "0", "", {0, 0, 1}, 0, 259, Rules::kBase},
        {"150", "", "100", {0, 1, 0}, 0, 259, Rules::kBase},
        {"", "0", "100", {1, 0, 0}, 0, 0, Rules::kBase},
        {"50", "0", "100", {0, 0, 0}, 0, 0, Rules::kBase},
        {"0", "100", "10", {1, 1, 1}, 0, 0, Rules::kBase},
        // "10" is sixteen, above "F"
        {"F", "F", "10", {0, 0, 0}, 1, 0, Rules::kBase},
        {"11", "F", "10", {0, 0, 0}, 1, 259, Rules::kBase},
    };
    for (const auto& c : cases)
    {
        const CString texts[3] = {c.base, c.minimum, c.maximum};
        Rules::Value refused = Rules::kBase;
        EXPECT_EQ(Rules::CheckOrder(texts, c.sources, 0, c.hex, refused), c.message)
            << c.base << " " << c.minimum << " " << c.maximum;
        if (c.message != 0)
        {
            EXPECT_EQ(refused, c.refused) << c.base << " " << c.minimum << " " << c.maximum;
        }
    }
}

TEST(BarGraphRangeRulesTest, TheRecordReadsEachTextInItsBase)
{
    const struct
    {
        const char* text;
        int type;
        int hex;
        double stored;
    } cases[] = {{"12.5", 0, 0, 12.0},
                 {"-300", 1, 0, -300.0},
                 {"10", 0, 1, 16.0},
                 {"ff", 0, 1, 255.0},
                 {"2.5e+3", 6, 0, 2500.0},
                 {"10", 6, 1, 10.0},
                 {"FFFFFFFFFFFFFFFF", 1, 1, -1.0},
                 {"xyz", 0, 1, 0.0}};
    for (const auto& c : cases)
        EXPECT_EQ(Rules::ReadConstant(c.text, c.type, c.hex), c.stored) << c.text << " type " << c.type;
}

TEST(BarGraphRangeRulesTest, TheRangeDigitCountOfTheConstants)
{
    const struct
    {
        const char* minimum;
        const char* maximum;
        int minimumSource;
        int maximumSource;
        int hex;
        int digits;
    } cases[] = {{"0", "100", 0, 0, 0, 3},     {"-32768", "100", 0, 0, 0, 5}, {"0", "100", 1, 0, 0, 3},
                 {"12345", "100", 0, 1, 0, 5}, {"0", "100", 1, 1, 0, 0},      {"0", "0", 0, 0, 0, 1},
                 {"0", "FFFF", 0, 0, 1, 5},
                 // an unsigned 32-bit bound keeps all its digits, and an address text counts as 0
                 {"0", "4294967295", 0, 0, 0, 10}, {"D100", "-2147483648", 0, 0, 0, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(Rules::RangeDigitCount(c.minimum, c.maximum, c.minimumSource, c.maximumSource, 0, c.hex),
                  c.digits)
            << c.minimum << " " << c.maximum;
}
