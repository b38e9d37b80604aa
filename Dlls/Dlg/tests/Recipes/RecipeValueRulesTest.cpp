// The recipe values' rules by data type: the range check of whole texts in their display format, the
// numeric form of float texts and the form in which float values are shown.
#include <gtest/gtest.h>

#include "Recipes/RecipeValueRules.h"

TEST(RecipeValueRulesTest, AValueMustBeWhollyANumberOfItsTypeWithinItsRange)
{
    const struct
    {
        const char* text;
        uint32_t type;
        uint32_t format;
        bool accepted;
    } cases[] = {
        {"0", 0, 0, true},           {"65535", 0, 0, true},        {"65536", 0, 0, false},
        {"-1", 0, 0, false},         {"FFFF", 0, 1, true},         {"10000", 0, 1, false},
        {"ffff", 0, 1, true},        {"-32768", 1, 0, true},       {"32768", 1, 0, false},
        {"4294967295", 2, 0, true},  {"4294967296", 2, 0, false},  {"FFFFFFFF", 2, 1, true},
        {"100000000", 2, 1, false},  {"-2147483648", 3, 0, true},  {"2147483648", 3, 0, false},
        {"-999", 4, 0, true},        {"9999", 4, 0, true},         {"-1000", 4, 0, false},
        {"10000", 4, 0, false},      {"12AB", 4, 0, false},        {"12", 4, 1, false},
        {"99999999", 5, 0, true},    {"-9999999", 5, 0, true},     {"-10000000", 5, 0, false},
        {"1E5", 5, 0, false},        {"12 ", 0, 0, false},         {"", 0, 0, false},
        {"-", 1, 0, false},          {"+5", 1, 0, false},          {"99999999999999999999", 3, 0, false},
        {"5", 0, 2, false},          {"5", 7, 0, false},           {"0", 6, 0, true},
        {"1.5", 6, 0, true},         {"-3.4E+38", 6, 0, true},     {"3.5E+38", 6, 0, false},
        {"1E-39", 6, 0, false},      {"1.18E-38", 6, 0, true},     {"1.5e+3", 6, 0, false},
        {".5", 6, 0, false},         {"1.5", 6, 1, false},         {"1.2.3", 6, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecipeValueRules::IsValue(c.text, c.type, c.format), c.accepted)
            << "'" << c.text << "' type " << c.type << " format " << c.format;
}

TEST(RecipeValueRulesTest, TheNumericFormAllowsOneSignFirstOnePointAndOneCapitalExponent)
{
    const struct
    {
        const char* text;
        bool form;
    } cases[] = {{"123", true},   {"-1.5", true},    {"1.5E+3", true}, {"2E-7", true},  {"1-2", false},
                 {"1..2", false}, {"1.5e+3", false}, {"E+3", false},   {"1E3", false},  {"1.5E+3E+3", false},
                 {"", true},      {"--1", false}};
    for (const auto& c : cases)
        EXPECT_EQ(RecipeValueRules::HasNumericForm(c.text), c.form) << "'" << c.text << "'";
}

TEST(RecipeValueRulesTest, AFloatIsShownWithoutTrailingZerosInTheFormItsSizeCalls)
{
    const struct
    {
        float value;
        const char* shown;
    } cases[] = {{1.5e10f, "1.5E+10"}, {0.0001234f, "1.234E-4"}, {0.5f, "0.5"},       {2.0f, "2"},
                 {1.5f, "1.5"},        {12345678.0f, "1.234568E+7"}, {0.0f, "0"},    {-2.25f, "-2.25"},
                 {1234567.0f, "1234567"}, {0.012345f, "0.012345"}, {1000000.0f, "1000000"}};
    for (const auto& c : cases)
        EXPECT_STREQ(RecipeValueRules::FloatDisplayForm(c.value), c.shown) << c.value;
}

TEST(RecipeValueRulesTest, The16BitTypesHoldTwiceTheValuesAndOnlyTheUnsignedOnesShowHex)
{
    const int largest[7] = {8192, 8192, 4096, 4096, 8192, 4096, 4096};
    const bool hex[7] = {true, false, true, false, false, false, false};
    for (uint32_t type = 0; type < 7; ++type)
    {
        EXPECT_EQ(RecipeValueRules::LargestCount(type), largest[type]) << type;
        EXPECT_EQ(RecipeValueRules::AllowsHex(type), hex[type]) << type;
    }
}
