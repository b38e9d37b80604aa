// The data-over limits' texts in-process: the forms a typed or stored limit is shown in, and what the
// checks make of a typed limit, by data type and number format.
#include <gtest/gtest.h>

#include <string>

#include "CommonPages/LimitTexts.h"

namespace
{
constexpr uint32_t kDecimal = LimitTexts::kDecimal;
constexpr uint32_t kHex = LimitTexts::kHexadecimal;
constexpr uint32_t kFloat = LimitTexts::kFloatType;
} // namespace

// A floating-point limit loses the focus: zero in the exponent form, long texts in exponent form with
// four decimals, whole numbers with one decimal, trailing zeros dropped; a text that fails the
// real-number check (an exponent needs its sign) and an exponent outside the single-precision range
// stay as typed. Other types are only lower-cased.
TEST(LimitTextsTest, ATypedLimitIsShownInItsTypesFormWhenTheFieldLosesTheFocus)
{
    const struct
    {
        const char* typed;
        uint32_t type;
        const char* shown;
    } cases[] = {
        {"12.500", kFloat, "12.5"},         {"1234567", kFloat, "1.2346e+006"}, {"0", kFloat, "0.0000e+000"},
        {"0.000", kFloat, "0.0000e+000"},   {"12", kFloat, "12.0"},             {"-3.25", kFloat, "-3.25"},
        {"1.5", kFloat, "1.5"},             {"0.150", kFloat, "0.15"},          {"3.0E+38", kFloat, "3.0000e+038"},
        {"1E-40", kFloat, "1E-40"},         {"3.0e38", kFloat, "3.0e38"},       {"abc", kFloat, "abc"},
        {"1e+5", kFloat, "100000.0"},       {"", kFloat, ""},                   {"FF", 0, "ff"},
        {"12.500", 0, "12.500"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(LimitTexts::AfterEditing(c.typed, c.type)), c.shown) << c.typed << " type " << c.type;
}

// A stored constant opens as its format shows it: floating-point zero and 100 in their display forms,
// other values in the exponent form; decimal without decimals; hexadecimal in its 64 bits (lower-cased
// as a typed text is); a format that is neither shows nothing.
TEST(LimitTextsTest, AStoredConstantOpensInItsFormatsText)
{
    const struct
    {
        double constant;
        uint32_t format;
        uint32_t type;
        bool upper;
        const char* shown;
    } cases[] = {
        {0.0, kDecimal, kFloat, false, "0.0000e+000"}, {100.0, kDecimal, kFloat, true, "100.0"},
        {12.5, kDecimal, kFloat, false, "1.2500e+001"}, {100.0, kDecimal, kFloat, false, "1.0000e+002"},
        {70000.0, kDecimal, 2, true, "70000"},           {-32768.0, kDecimal, 1, false, "-32768"},
        {255.0, kHex, 0, true, "ff"},                    {-1.0, kHex, 1, false, "ffffffffffffffff"},
        {5.0, 2, 0, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(LimitTexts::Loaded(c.constant, c.format, c.type, c.upper)), c.shown)
            << c.constant << " format " << c.format << " type " << c.type;
    EXPECT_EQ(std::string(LimitTexts::OffText(kHex, true)), "64");
    EXPECT_EQ(std::string(LimitTexts::OffText(kDecimal, true)), "100");
    EXPECT_EQ(std::string(LimitTexts::DefaultText(kDecimal, kFloat, false)), "0.000000e+000");
    EXPECT_EQ(std::string(LimitTexts::DefaultText(kDecimal, kFloat, true)), "100.0");
}

// What the checks accept: the type's range (as signed 64-bit integers; type 6 the single-precision
// limits), decimal texts without a point outside type 6, exponents with their sign, hexadecimal digits
// of at most 64 bits; decimal values beyond 64 bits saturate and so fall outside every range.
TEST(LimitTextsTest, ATypedLimitPassesOnlyAsANumberOfItsFormatWithinItsTypesRange)
{
    const struct
    {
        const char* text;
        uint32_t format;
        uint32_t type;
        bool valid;
        bool inRange;
    } cases[] = {
        {"65535", kDecimal, 0, true, true},
        {"70000", kDecimal, 0, true, false},
        {"-1", kDecimal, 0, true, false},
        {"-32768", kDecimal, 1, true, true},
        {"-32769", kDecimal, 1, true, false},
        {"4294967295", kDecimal, 2, true, true},
        {"-2147483648", kDecimal, 3, true, true},
        {"-1000", kDecimal, 4, true, false},
        {"9999", kDecimal, 9, true, true},
        {"99999999", kDecimal, 10, true, true},
        {"10000", kDecimal, 7, true, false},
        {"1.5", kDecimal, 0, false, true},
        {"3.0e+38", kDecimal, kFloat, true, true},
        {"-3.4e+38", kDecimal, kFloat, true, true},
        {"4e+38", kDecimal, kFloat, true, false},
        {"1e-40", kDecimal, kFloat, true, false},
        {"0.0000e+000", kDecimal, kFloat, true, true},
        {"3.0e38", kDecimal, kFloat, false, false},
        {"1e+", kDecimal, kFloat, false, true},
        {"--5", kDecimal, 1, false, true},
        {"-", kDecimal, 1, false, true},
        {"1.2.3", kDecimal, kFloat, false, true},
        {"", kDecimal, 0, false, true},
        {"99999999999999999999", kDecimal, 3, true, false},
        {"FFFF", kHex, 0, true, true},
        {"10000", kHex, 0, true, false},
        {"1G", kHex, 0, false, true},
        {"FFFFFFFFFFFFFFFF", kHex, 1, true, true},
        {"10000000000000000", kHex, 3, false, true},
        {"12", 2, 0, false, true},
    };
    for (const auto& c : cases)
    {
        LimitTexts::Range range = {0, 0};
        ASSERT_TRUE(LimitTexts::RangeOf(c.type, range));
        const LimitTexts::Reading reading = LimitTexts::Read(c.text, c.format, c.type);
        EXPECT_EQ(reading.valid, c.valid) << c.text << " format " << c.format << " type " << c.type;
        if (reading.valid)
        {
            EXPECT_EQ(LimitTexts::InRange(reading, c.type, range), c.inRange) << c.text << " type " << c.type;
        }
    }
    LimitTexts::Range kept = {1, 2};
    EXPECT_FALSE(LimitTexts::RangeOf(11, kept));
    EXPECT_EQ(kept.minimum, 1) << "a type the table lacks keeps the range it had";
}

// The record stores what the checks saw: an exponent text of an integer type is its value, not the
// digits before the 'e'; hexadecimal and floating-point texts their values.
TEST(LimitTextsTest, TheStoredConstantIsTheValueTheChecksRead)
{
    EXPECT_DOUBLE_EQ(LimitTexts::StoredValue("1e+5", kDecimal, 2), 100000.0);
    EXPECT_DOUBLE_EQ(LimitTexts::StoredValue("-250", kDecimal, 1), -250.0);
    EXPECT_DOUBLE_EQ(LimitTexts::StoredValue("ff", kHex, 0), 255.0);
    EXPECT_DOUBLE_EQ(LimitTexts::StoredValue("12.5", kDecimal, kFloat), 12.5);
    EXPECT_EQ(std::string(LimitTexts::StepText(255, kHex)), "FF");
    EXPECT_EQ(std::string(LimitTexts::StepText(-1, kHex)), "FFFFFFFF");
    EXPECT_EQ(std::string(LimitTexts::StepText(-5, kDecimal)), "-5");
}
