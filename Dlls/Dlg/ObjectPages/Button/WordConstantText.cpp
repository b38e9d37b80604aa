#include "ObjectPages/Button/WordConstantText.h"

#include <cstdlib>

#include <algorithm>

#include "Contracts/Hub/HubMessages.h"
#include "SlotTable.h"
#include "ObjectPages/Button/WordOperationTable.h"

namespace
{
constexpr double kLargestFloat = 3.4e38;

int64_t ReadInteger(const CString& text, bool hexadecimal)
{
    if (hexadecimal)
        return static_cast<int64_t>(std::strtoull(text, nullptr, 16));
    return std::strtoll(text, nullptr, 10);
}

bool InFloatRange(double value)
{
    const double magnitude = value < 0 ? -value : value;
    return value == 0 || (magnitude >= WordOperationTable::kSmallestFloat && magnitude <= kLargestFloat);
}
} // namespace

bool WordConstantText::HubAccepts(unsigned message, const CString& text)
{
    CString copy = text;
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, message, reinterpret_cast<WPARAM>(&copy), reinterpret_cast<LPARAM>(&valid));
    return valid == 1;
}

bool WordConstantText::IsFloatSyntax(const CString& text)
{
    CString lower = text;
    lower.MakeLower();
    int mark = lower.Find("e+");
    if (mark < 0)
        mark = lower.Find("e-");
    bool point = false;
    for (int i = 0; i < lower.GetLength(); ++i)
    {
        const char c = lower[i];
        if (i == mark)
            ++i;
        else if (c == '-' && i == 0)
            continue;
        else if (c == '.' && !point)
            point = true;
        else if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool WordConstantText::IsValid(const CString& typed, int type, bool hexadecimal, bool editEnabled)
{
    CString text = typed;
    text.TrimRight();
    if (text.IsEmpty())
        return false;
    if (type == WordOperationTable::kFloatType)
        return IsFloatSyntax(text) && InFloatRange(std::strtod(text, nullptr));
    double minimum = 0, maximum = 0;
    WordOperationTable::Range(type, minimum, maximum);
    if (hexadecimal)
    {
        const double value = static_cast<double>(ReadInteger(text, true));
        return HubAccepts(WM_HUB_VALIDATE_HEX, text) && value >= minimum && value <= maximum;
    }
    if (text == "-")
        return false;
    if (!editEnabled)
        return true;
    const double value = static_cast<double>(ReadInteger(text, false));
    return HubAccepts(WM_HUB_VALIDATE_INTEGER, text) && value >= minimum && value <= maximum;
}

double WordConstantText::ValueOf(const CString& text, bool hexadecimal)
{
    if (hexadecimal)
        return static_cast<double>(ReadInteger(text, true));
    return std::strtod(text, nullptr);
}

CString WordConstantText::FloatForm(double value)
{
    CString text;
    text.Format("%e", value);
    return text;
}

CString WordConstantText::IntegerForm(int64_t value, bool hexadecimal)
{
    CString text;
    text.Format(hexadecimal ? "%I64X" : "%I64d", value);
    return text;
}

CString WordConstantText::TextOf(double value, int type, bool hexadecimal)
{
    if (type == WordOperationTable::kFloatType)
        return FloatForm(value);
    return IntegerForm(static_cast<int64_t>(value), hexadecimal);
}

CString WordConstantText::Stepped(const CString& text, int delta, double minimum, double maximum, bool hexadecimal)
{
    double value = minimum;
    if (!text.IsEmpty())
        value = static_cast<double>(ReadInteger(text, hexadecimal)) - delta;
    value = std::min(std::max(value, minimum), maximum);
    CString stepped = IntegerForm(static_cast<int64_t>(value), hexadecimal);
    stepped.MakeUpper();
    return stepped;
}
