#include "Triggers/ConditionValueText.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

ConditionDataRange ConditionValueText::RangeOf(int dataType)
{
    static const ConditionDataRange kRanges[] = {
        {0, 65535, false},
        {-32768, 32767, false},
        {0, 4294967295LL, false},
        {-2147483648LL, 2147483647LL, false},
        {-999, 9999, false},
        {-9999999, 99999999, false},
        {-9999999, 99999999, true},
    };
    if (dataType < 0 || dataType >= static_cast<int>(sizeof kRanges / sizeof kRanges[0]))
        return kRanges[0];
    return kRanges[dataType];
}

bool ConditionValueText::IsFloatText(const char* text)
{
    if (text == nullptr)
        return true;
    std::string rest(text);
    for (char& c : rest)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    size_t marker = rest.find("e+");
    if (marker == std::string::npos)
        marker = rest.find("e-");
    if (marker == 0)
        return false;
    if (marker != std::string::npos)
        rest.erase(marker, 2);
    int points = 0;
    for (size_t i = 0; i < rest.size(); ++i)
    {
        const char c = rest[i];
        if (c == '-' && i == 0)
            continue;
        if (c == '.' && ++points == 1)
            continue;
        if (!isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

namespace
{
bool ReadsBackAs(const CString& text, float single)
{
    return static_cast<float>(atof(text)) == single;
}

// Trailing zeros of the decimals say nothing; one decimal stays.
void TrimDecimals(CString& text)
{
    while (text.GetLength() > 2 && text[text.GetLength() - 1] == '0' && text[text.GetLength() - 2] != '.')
        text = text.Left(text.GetLength() - 1);
}
} // namespace

CString ConditionValueText::FloatForm(double value)
{
    const float single = static_cast<float>(value);
    const double magnitude = std::fabs(static_cast<double>(single));
    CString text;
    if (single == 0)
    {
        text.Format("%.4e", 0.0);
        return text;
    }
    if (magnitude < 1e-4 || magnitude >= 1e7)
    {
        // as few digits as read back as the value, at least the four of the zero's form
        for (int digits = 4; digits <= 8; ++digits)
        {
            text.Format("%.*e", digits, static_cast<double>(single));
            if (ReadsBackAs(text, single))
                break;
        }
        return text;
    }
    if (single == std::floor(single))
    {
        text.Format("%.1f", static_cast<double>(single));
        return text;
    }
    // seven significant digits, more where seven do not read back as the value
    const int whole = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    for (int significant = 7; significant <= 9; ++significant)
    {
        const int decimals = significant - whole;
        text.Format("%.*f", decimals < 1 ? 1 : decimals, static_cast<double>(single));
        TrimDecimals(text);
        if (ReadsBackAs(text, single))
            break;
    }
    return text;
}

CString ConditionValueText::FormOf(double value, int dataType)
{
    if (RangeOf(dataType).floating)
        return FloatForm(value);
    CString text;
    text.Format("%.0f", value);
    return text;
}

bool ConditionValueText::Read(const CString& text, int dataType, double& value)
{
    const char* begin = text;
    if (RangeOf(dataType).floating)
    {
        if (!IsFloatText(begin))
            return false;
        value = atof(begin);
        return true;
    }
    char* end = nullptr;
    const long long number = _strtoi64(begin, &end, 10);
    const char* digits = begin;
    while (isspace(static_cast<unsigned char>(*digits)))
        ++digits;
    if (*digits == '-' || *digits == '+')
        ++digits;
    if (!isdigit(static_cast<unsigned char>(*digits)))
        return false;
    value = static_cast<double>(number);
    return true;
}
