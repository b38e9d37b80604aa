#include "Recipes/RecipeValueRules.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace
{
struct Range
{
    int64_t low;
    int64_t high;
};
constexpr Range kRanges[6] = {{0, 65535},           {-32768, 32767}, {0, 4294967295LL},
                              {-2147483648LL, 2147483647LL}, {-999, 9999}, {-9999999, 99999999}};
constexpr double kFloatSmallest = 1.18e-38;
constexpr double kFloatLargest = 3.4e38;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The whole text as an integer of the display format; false for anything else or another format.
bool ReadWhole(const char* text, uint32_t format, int64_t& value)
{
    if (format == 1)
    {
        // Hexadecimal digits only: no sign, no "0x", at most eight digits.
        const size_t length = std::strlen(text);
        if (length == 0 || length > 8 || std::strspn(text, "0123456789abcdefABCDEF") != length)
            return false;
        value = static_cast<int64_t>(std::strtoul(text, nullptr, 16));
        return true;
    }
    if (format != 0)
        return false;
    const char* digits = text[0] == '-' ? text + 1 : text;
    if (!IsDigit(digits[0]))
        return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return errno == 0 && *end == '\0';
}
} // namespace

int RecipeValueRules::LargestCount(uint32_t type)
{
    return type == 0 || type == 1 || type == 4 ? 8192 : 4096;
}

bool RecipeValueRules::HasNumericForm(const CString& text)
{
    const int length = text.GetLength();
    int exponent = text.Find("E+");
    if (exponent < 0)
        exponent = text.Find("E-");
    bool point = false;
    for (int i = 0; i < length; ++i)
    {
        if (i == exponent && i > 0)
        {
            ++i;
            continue;
        }
        const char c = text[i];
        if (IsDigit(c) || (c == '-' && i == 0))
            continue;
        if (c == '.' && !point)
        {
            point = true;
            continue;
        }
        return false;
    }
    return true;
}

bool RecipeValueRules::IsValue(const CString& text, uint32_t type, uint32_t format)
{
    if (text.IsEmpty())
        return false;
    const char* chars = text;
    if (type < kFloatType)
    {
        int64_t value = 0;
        if (format == 1 && !AllowsHex(type))
            return false;
        return ReadWhole(chars, format, value) && value >= kRanges[type].low && value <= kRanges[type].high;
    }
    if (type != kFloatType || format != 0 || !HasNumericForm(text))
        return false;
    const char* digits = chars[0] == '-' ? chars + 1 : chars;
    if (!IsDigit(digits[0]))
        return false;
    const double value = std::strtod(chars, nullptr);
    const double magnitude = value < 0 ? -value : value;
    return value == 0.0 || (magnitude >= kFloatSmallest && magnitude <= kFloatLargest);
}

CString RecipeValueRules::FloatDisplayForm(float value)
{
    CString scientific;
    scientific.Format("%1.6E", static_cast<double>(value));
    const int mark = scientific.Find('E');
    if (mark < 0) // an infinity or no number: shown as the runtime writes it
        return scientific;
    const int exponent = std::atoi(static_cast<LPCSTR>(scientific) + mark + 1);
    CString mantissa = scientific.Left(mark);
    int zeros = 0;
    while (zeros < 6 && mantissa[mantissa.GetLength() - 1 - zeros] == '0')
        ++zeros;
    if (exponent > 6 || exponent < -zeros)
    {
        mantissa = mantissa.Left(mantissa.GetLength() - zeros);
        if (mantissa[mantissa.GetLength() - 1] == '.')
            mantissa = mantissa.Left(mantissa.GetLength() - 1);
        CString power;
        power.Format("E%+d", exponent);
        return mantissa + power;
    }
    CString fixed;
    fixed.Format("%f", static_cast<double>(value));
    for (int dropped = 0; dropped < 6 && fixed.GetLength() > 0 && fixed[fixed.GetLength() - 1] == '0'; ++dropped)
        fixed = fixed.Left(fixed.GetLength() - 1);
    int digits = 0;
    for (int i = 0; i < fixed.GetLength(); ++i)
        if (IsDigit(fixed[i]) && ++digits == 8)
        {
            fixed = fixed.Left(i);
            break;
        }
    if (fixed.GetLength() > 0 && fixed[fixed.GetLength() - 1] == '.')
        fixed = fixed.Left(fixed.GetLength() - 1);
    return fixed;
}
