// The condition constants' texts: the float test, the float form that reads back as the value in
// single precision, the data types' ranges and the reading of typed constants.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Triggers/ConditionValueText.h"

// An exponent needs its sign, so "1.5e+3" passes and "1e5" does not. Empty text passes, while a
// leading space is refused.
TEST(ConditionValueTextTest, TheFloatTestTakesOneExponentMarkerAndOnePoint)
{
    const struct
    {
        const char* text;
        bool accepted;
    } cases[] = {
        {"", true},        {"12", true},      {"-1.5", true},    {"1.5e+3", true}, {"1.5E-3", true},
        {"2e-5", true},    {"1.5.3", false},  {"1e5", false},    {"e+5", false},   {"1-", false},
        {"1e+5e+5", false}, {"1.5x", false},  {" 1", false},     {"--1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConditionValueText::IsFloatText(c.text), c.accepted) << '"' << c.text << '"';
}

TEST(ConditionValueTextTest, TheFloatFormReadsBackAsTheSingleValue)
{
    const struct
    {
        double value;
        const char* form;
    } cases[] = {
        {0, "0.0000e+000"}, {1500, "1500.0"}, {-2, "-2.0"}, {0.25, "0.25"},
        {0.1, "0.1"},       {123.456, "123.456"}, {3.4e38, "3.4000e+038"}, {1.18e-38, "1.1800e-038"},
    };
    // These rows fix the exact spelling as well as the value read back.
    for (const auto& c : cases)
    {
        const CString form = ConditionValueText::FloatForm(c.value);
        EXPECT_STREQ(form, c.form) << c.value;
        EXPECT_TRUE(ConditionValueText::IsFloatText(form)) << form;
        // Both sides are narrowed to float, because the form only has to keep single precision.
        EXPECT_EQ(static_cast<float>(atof(form)), static_cast<float>(c.value)) << form;
    }
    // Only the round trip counts for these values, not the spelling. 16777217 is one more than 2
    // to the 24th, which a float cannot hold, so both sides round to 16777216.
    for (double value : {12345678.0, 0.000123456, 16777217.0, 3.14159265, -98765.4321})
    {
        const CString form = ConditionValueText::FloatForm(value);
        EXPECT_TRUE(ConditionValueText::IsFloatText(form)) << form;
        EXPECT_EQ(static_cast<float>(atof(form)), static_cast<float>(value)) << form;
    }
}

TEST(ConditionValueTextTest, ConstantsAreReadByTheirType)
{
    const struct
    {
        int type;
        const char* text;
        bool read;
        double value;
    } cases[] = {
        {3, "12abc", true, 12},     {3, "  -40", true, -40}, {3, "abc", false, 0}, {3, "-", false, 0},
        {2, "4294967295", true, 4294967295.0}, {6, "1.5e+3", true, 1500}, {6, "1e5", false, 0},
        {77, "9", true, 9},
    };
    for (const auto& c : cases)
    {
        // No row expects -1, so a Read that reports success without storing a value fails the
        // comparison below.
        double value = -1;
        EXPECT_EQ(ConditionValueText::Read(c.text, c.type, value), c.read) << c.text;
        // On a refusal only the return value is checked; what Read leaves in the value is not
        // pinned down.
        if (c.read)
        {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
    // Type 77 still gets a usable range, which fits the row above where it reads "9".
    EXPECT_EQ(ConditionValueText::RangeOf(77).maximum, 65535) << "a type outside the table";
    // The limit is 2 to the 32nd minus 1, beyond a signed 32-bit integer, hence the LL constant.
    EXPECT_EQ(ConditionValueText::RangeOf(2).maximum, 4294967295LL);
    EXPECT_TRUE(ConditionValueText::RangeOf(6).floating);
}
