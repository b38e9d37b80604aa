/*
 * Turns limit constants into edit texts and typed texts back into numbers, keeping no state
 * between calls. Loaded builds the text of a stored constant and mostly sends it through
 * AfterEditing, the step a typed text takes too, which hands real numbers of type 6 to Normalised.
 * On the way back Read parses a text, InRange compares the reading with bounds such as those from
 * RangeOf, and StoredValue gives the number to keep. StoredValue does not look at the reading's
 * valid flag, so a text has to be checked before it is stored.
 */
#include "CommonPages/LimitTexts.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
struct TypeRange
{
    uint32_t type;
    LimitTexts::Range range;
};
// Both bounds are inclusive. The row of type 6 holds integer bounds that InRange does not use,
// since it tests that type against the single-precision limits.
constexpr TypeRange kRanges[] = {
    {0, {0, 65535}},
    {1, {-32768, 32767}},
    {2, {0, 4294967295LL}},
    {3, {-2147483648LL, 2147483647LL}},
    {4, {-999, 9999}},
    {5, {-9999999, 99999999}},
    {6, {-9999999, 99999999}},
    {7, {0, 9999}},
    {8, {0, 99999999}},
    {9, {-999, 9999}},
    {10, {-9999999, 99999999}},
};
constexpr int kLongText = 7;
constexpr int kExponentDigits = 3;
constexpr int kHexDigits = 16;
// 2 to the power 63. INT64_MAX itself has no exact double, so Truncate64 compares with this value
// and uses >= for the upper side.
constexpr double kInt64Limit = 9223372036854775808.0;

CString Lower(const CString& text)
{
    CString lower = text;
    lower.MakeLower();
    return lower;
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// The truncation to 32 bits of the panels' tools: values beyond the range give the lowest integer.
int32_t Truncate32(double value)
{
    // The negated test also catches NaN, which fails both comparisons. A cast of a value outside
    // the range would be undefined.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

int64_t Truncate64(double value)
{
    if (value >= kInt64Limit)
        return INT64_MAX;
    if (value <= -kInt64Limit)
        return INT64_MIN;
    return static_cast<int64_t>(value);
}

bool OutsideFloat(double value)
{
    // Zero is allowed although it lies below the smallest magnitude; 1e-39 counts as outside, and
    // so does 1e+39.
    return value < -LimitTexts::kFloatMaximum || value > LimitTexts::kFloatMaximum ||
           (value != 0.0 && std::fabs(value) < LimitTexts::kFloatSmallest);
}

// The decimals after the point, up to the exponent.
int DecimalsOf(const CString& text)
{
    const int point = text.Find('.');
    if (point < 0)
        return 0;
    int count = 0;
    while (IsDigit(text[point + 1 + count]))
        ++count;
    return count;
}

int DecimalsWithoutTrailingZeros(const CString& text)
{
    // For "1.500" the count goes from 3 to 1: the two zeros are dropped and the 5 stops the loop.
    // For "2.00" it reaches 0.
    const int point = text.Find('.');
    int count = DecimalsOf(text);
    while (count > 0 && text[point + count] == '0')
        --count;
    return count;
}
} // namespace

bool LimitTexts::RangeOf(uint32_t dataType, Range& range)
{
    for (const TypeRange& entry : kRanges)
        if (entry.type == dataType)
        {
            range = entry.range;
            return true;
        }
    return false;
}

CString LimitTexts::Exponent(double value, int precision)
{
    char text[64] = {};
    std::snprintf(text, sizeof text, "%.*e", precision, value);
    CString result = text;
    const int mark = result.Find('e');
    if (mark < 0)
        return result;
    // Skips the 'e' and its sign, so that only the digits are padded: "1.5e+05" becomes
    // "1.5e+005". A text without 'e', as for infinity, was returned above.
    CString digits = result.Mid(mark + 2);
    while (digits.GetLength() < kExponentDigits)
        digits = "0" + digits;
    return result.Left(mark + 2) + digits;
}

CString LimitTexts::Fixed(double value, int precision)
{
    // Wide enough for the largest double, which has 309 digits before the point, at the small
    // precisions used here.
    char text[400] = {};
    std::snprintf(text, sizeof text, "%.*f", precision, value);
    return text;
}

CString LimitTexts::Hex(uint64_t value)
{
    static const char kDigits[] = "0123456789ABCDEF";
    char text[kHexDigits + 1] = {};
    int index = kHexDigits;
    // The digits are written from the end of the buffer backwards: 0x1A puts 'A' last and '1'
    // before it, and the result starts at that '1'. The body runs once even for 0, which gives "0"
    // and not an empty text.
    do
    {
        text[--index] = kDigits[value & 0xF];
        value >>= 4;
    } while (value != 0);
    return CString(text + index);
}

bool LimitTexts::ApplyZeroForm(double value, CString& text)
{
    if (value != 0.0)
        return false;
    text = Exponent(value, 4);
    return true;
}

bool LimitTexts::ApplyHundredForm(double value, CString& text)
{
    if (value != 100.0)
        return false;
    text = "100.0";
    return true;
}

CString LimitTexts::Normalised(const CString& text)
{
    CString lower = Lower(text);
    const double value = std::strtod(lower, nullptr);
    if (ApplyZeroForm(value, lower))
        return lower;
    // The length counts the sign and the point as well: "1234567" becomes "1.2346e+006".
    if (text.GetLength() >= kLongText)
        return Exponent(value, 4);
    // Holds for whole numbers within 32 bits, so "5" becomes "5.0". "1e+10" truncates to
    // INT32_MIN, fails the test and is returned as typed below.
    if (value - Truncate32(value) == 0.0)
        return Fixed(value, 1);
    // Keeps short exponent texts such as "1.5e-3" as typed; printing that one with its single
    // decimal would give "0.0".
    if (DecimalsOf(lower) <= 1)
        return lower;
    const float single = std::strtof(lower, nullptr);
    return Fixed(single, DecimalsWithoutTrailingZeros(lower));
}

// Only a lower-case 'e' counts as the exponent mark, so callers lower the text first. The sign
// after it is required: "1e+3" passes, "1e3" does not. A lone "-" or "." fails for lack of a
// digit.
bool LimitTexts::IsRealNumberText(const CString& text)
{
    int index = text[0] == '-' ? 1 : 0;
    int digits = 0;
    bool point = false;
    for (; index < text.GetLength() && text[index] != 'e'; ++index)
    {
        if (text[index] == '.' && !point)
            point = true;
        else if (IsDigit(text[index]))
            ++digits;
        else
            return false;
    }
    if (index == text.GetLength())
        return digits > 0 || text.IsEmpty();
    if (digits == 0 || (text[index + 1] != '+' && text[index + 1] != '-'))
        return false;
    int exponentDigits = 0;
    for (index += 2; index < text.GetLength(); ++index, ++exponentDigits)
        if (!IsDigit(text[index]))
            return false;
    return exponentDigits > 0;
}

CString LimitTexts::AfterEditing(const CString& text, uint32_t dataType)
{
    const CString lower = Lower(text);
    if (dataType != kFloatType || lower.IsEmpty() || !IsRealNumberText(lower))
        return lower;
    // Only exponent texts are tested against the single-precision limits here. One outside them
    // comes back with the case it was typed in, unlike the other results.
    if (lower.Find('e') >= 0 && OutsideFloat(std::strtod(lower, nullptr)))
        return text;
    return Normalised(lower);
}

CString LimitTexts::Loaded(double constant, uint32_t numberFormat, uint32_t dataType, bool upper)
{
    CString text;
    if (dataType == kFloatType)
    {
        text = Exponent(constant, 6);
        if (upper)
            ApplyHundredForm(constant, text);
        else
            ApplyZeroForm(constant, text);
    }
    else if (numberFormat == kDecimal)
        text = Fixed(constant, 0);
    else if (numberFormat == kHexadecimal)
        text = Hex(static_cast<uint64_t>(Truncate64(constant)));
    else
        return text;
    const bool endsInDecimal = text.GetLength() >= 2 && text.Right(2) == CString(".0");
    // This brings type 6 from six decimals to the edit's form: 12.5 goes from "1.250000e+001" to
    // "1.2500e+001". For the other types it only lowers the letters, so 255 in hexadecimal is
    // shown as "ff".
    if ((numberFormat == kDecimal || numberFormat == kHexadecimal) && !endsInDecimal)
        text = AfterEditing(text, dataType);
    return text;
}

CString LimitTexts::OffText(uint32_t numberFormat, bool upper)
{
    if (!upper)
        return "0";
    // Hexadecimal 64 is 100.
    return numberFormat == kHexadecimal ? "64" : "100";
}

CString LimitTexts::DefaultText(uint32_t numberFormat, uint32_t dataType, bool upper)
{
    if (!upper)
        return dataType == kFloatType ? Exponent(0.0, 6) : CString("0");
    // The format is tested before the type, so type 6 in hexadecimal also gets "64".
    if (numberFormat == kHexadecimal)
        return "64";
    return dataType == kFloatType ? "100.0" : "100";
}

bool LimitTexts::IsHexText(const CString& text)
{
    if (text.IsEmpty() || text.GetLength() > kHexDigits)
        return false;
    return text.SpanIncluding("0123456789abcdefABCDEF").GetLength() == text.GetLength();
}

LimitTexts::Reading LimitTexts::Read(const CString& text, uint32_t numberFormat, uint32_t dataType)
{
    Reading reading;
    const CString lower = Lower(text);
    if (lower.IsEmpty())
        return reading;
    if (numberFormat == kHexadecimal)
    {
        reading.valid = IsHexText(lower);
        // The 64 bits are taken over as a signed number, so sixteen 'f' digits read as -1. The
        // numbers are filled in even when valid is false.
        reading.integer = static_cast<int64_t>(std::strtoull(lower, nullptr, 16));
        reading.real = static_cast<double>(reading.integer);
        return reading;
    }
    if (numberFormat != kDecimal)
        return reading;
    reading.real = std::strtod(lower, nullptr);
    reading.integer = Truncate64(reading.real);
    const CString body = reading.real < 0 && lower[0] == '-' ? lower.Mid(1) : lower;
    // Integer types refuse a point but accept an exponent: "1e+3" is valid and reads as 1000,
    // "1.5e+3" is not valid.
    reading.valid = IsRealNumberText(body) && (dataType == kFloatType || body.Find('.') < 0);
    return reading;
}

bool LimitTexts::InRange(const Reading& reading, uint32_t dataType, const Range& range)
{
    if (dataType == kFloatType)
        return !OutsideFloat(reading.real);
    return reading.integer >= range.minimum && reading.integer <= range.maximum;
}

double LimitTexts::StoredValue(const CString& text, uint32_t numberFormat, uint32_t dataType)
{
    // An empty text yields the default reading and is therefore stored as 0.
    const Reading reading = Read(text, numberFormat, dataType);
    if (dataType == kFloatType && numberFormat != kHexadecimal)
        return reading.real;
    return static_cast<double>(reading.integer);
}

CString LimitTexts::StepText(int64_t value, uint32_t numberFormat)
{
    // The cut to 32 bits gives -1 as "FFFFFFFF" instead of sixteen digits.
    if (numberFormat == kHexadecimal)
        return Hex(static_cast<uint32_t>(value));
    return Fixed(static_cast<double>(value), 0);
}
