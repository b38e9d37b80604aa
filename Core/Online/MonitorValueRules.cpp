#include "MonitorValueRules.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "MonitorDataTypes.h"
#include "MonitorValueFormat.h"

namespace
{
constexpr double kSmallestRealMagnitude = 1.18e-38;
const char* const kUnknownWord = "????";
const char* const kUnknownValue = "????????";
const char* const kNotApplicable = "----";

bool IsNarrowType(int dataType)
{
    return dataType == MONITOR_TYPE_UINT16 || dataType == MONITOR_TYPE_INT16 || dataType == MONITOR_TYPE_BCD4;
}

CString Hex4(double word)
{
    CString text;
    text.Format("%04X", static_cast<unsigned>(static_cast<int64_t>(word)) & 0xFFFFu);
    return text;
}

CString NumberText(double value, int dataType)
{
    CString text;
    text.Format(dataType == MONITOR_TYPE_REAL ? "%0.5f" : "%0.0f", value);
    return text;
}

// The value of both words: the first word alone for 16-bit types, the joined pattern as a real
// number or as an unsigned 32-bit number otherwise.
double JoinedValue(int dataType, const CString& joinedHex, double firstWord)
{
    if (IsNarrowType(dataType))
        return static_cast<double>(static_cast<int64_t>(firstWord) & 0xFFFF);
    const uint32_t pattern = static_cast<uint32_t>(strtoul(joinedHex, nullptr, 16));
    if (dataType == MONITOR_TYPE_REAL)
    {
        float real = 0;
        memcpy(&real, &pattern, sizeof(real));
        return static_cast<double>(real);
    }
    return static_cast<double>(pattern);
}

// The BCD digits of the low bytes, most significant first; false on a nibble above 9 (the sign
// nibble F excepted) and on a sign nibble A to E.
bool BcdDigits(uint32_t pattern, int bytes, double& value)
{
    const int digits = bytes * 2;
    const uint32_t top = (pattern >> ((digits - 1) * 4)) & 0xF;
    const bool negative = top == 0xF;
    if (top >= 0xA && !negative)
        return false;
    int64_t number = 0;
    for (int digit = digits - 1; digit >= 0; --digit)
    {
        const uint32_t nibble = (pattern >> (digit * 4)) & 0xF;
        if (digit == digits - 1 && negative)
            continue;
        if (nibble > 9)
            return false;
        number = number * 10 + nibble;
    }
    value = static_cast<double>(negative ? -number : number);
    return true;
}

// A text of 2 x n "?" in the binary column's grouping.
CString GroupedUnknown(int digits)
{
    CString text;
    for (int i = 0; i < digits / 2; ++i)
        text += " ??";
    return text;
}

// A half-known value ("????123" or "123????"): the known number, and whether the "?" stood first.
bool SplitHalfKnown(const CString& valueText, CString& number, bool& unknownFirst)
{
    if (valueText.Find('?') < 0 || valueText == kUnknownWord || valueText == kUnknownValue)
        return false;
    unknownFirst = valueText.Left(1) == "?";
    number = valueText;
    number.Replace("?", "");
    return true;
}
} // namespace

int MonitorValueRules::ResolveWordOrder(int wordOrder, int deviceNumber)
{
    if (wordOrder != kOrderByDevice)
        return wordOrder;
    return (deviceNumber == 145 || deviceNumber == 154 || deviceNumber <= 133) ? kOrderFirstLow : kOrderFirstHigh;
}

void MonitorValueRules::GetDataTypeLimits(int dataType, double& lowest, double& highest)
{
    if (dataType < 0 || dataType >= kMonitorDataTypeCount)
        return;
    lowest = MonitorDataType(dataType).m_Lowest;
    highest = MonitorDataType(dataType).m_Highest;
}

bool MonitorValueRules::IsValueInRange(int dataType, double value)
{
    if (dataType < 0 || dataType >= kMonitorDataTypeCount)
        return false;
    double lowest = 0;
    double highest = 0;
    GetDataTypeLimits(dataType, lowest, highest);
    if (!(value >= lowest && value <= highest))
        return false;
    if (dataType == MONITOR_TYPE_REAL && value != 0 && std::fabs(value) < kSmallestRealMagnitude)
        return false;
    return true;
}

void MonitorValueRules::CastToDataType(int dataType, double& value)
{
    if (dataType < 0 || dataType == MONITOR_TYPE_REAL || dataType >= kMonitorDataTypeCount || !std::isfinite(value))
        return;
    const int64_t whole = static_cast<int64_t>(value);
    if (dataType == MONITOR_TYPE_UINT16 || dataType == MONITOR_TYPE_UINT32)
        value = static_cast<double>(static_cast<uint32_t>(whole));
    else if (dataType == MONITOR_TYPE_INT16 || dataType == MONITOR_TYPE_BCD4)
        value = static_cast<double>(static_cast<int16_t>(whole));
    else
        value = static_cast<double>(static_cast<int32_t>(whole));
}

bool MonitorValueRules::DecodeBcdValue(int dataType, double& value)
{
    if (dataType != MONITOR_TYPE_BCD4 && dataType != MONITOR_TYPE_BCD8)
        return true;
    const uint32_t pattern = static_cast<uint32_t>(static_cast<int64_t>(value));
    return BcdDigits(dataType == MONITOR_TYPE_BCD4 ? (pattern & 0xFFFF) : pattern,
                     dataType == MONITOR_TYPE_BCD4 ? 2 : 4, value);
}

bool MonitorValueRules::ConvertRawValue(int dataType, double& value)
{
    if (dataType == MONITOR_TYPE_BCD4 || dataType == MONITOR_TYPE_BCD8)
        return DecodeBcdValue(dataType, value) && IsValueInRange(dataType, value);
    if (IsValueInRange(dataType, value))
        return true;
    CastToDataType(dataType, value);
    return IsValueInRange(dataType, value);
}

CString MonitorValueRules::FormatMonitorValue(int dataType, const MonitorWords& words, int wordOrder)
{
    const int order = ResolveWordOrder(wordOrder, words.m_DeviceNumber);
    const bool firstKnown = words.m_FirstState == 1;
    const bool secondKnown = words.m_SecondState == 1;
    CString text = kUnknownWord;
    double value = words.m_First;
    bool valid = true;
    if (order != kOrderFirstLow && order != kOrderFirstHigh)
    {
        valid = ConvertRawValue(dataType, value);
        text = NumberText(value, dataType);
    }
    else if (firstKnown && secondKnown)
    {
        const CString joined = order == kOrderFirstLow ? Hex4(words.m_Second) + Hex4(words.m_First)
                                                       : Hex4(words.m_First) + Hex4(words.m_Second);
        value = JoinedValue(dataType, joined, words.m_First);
        valid = ConvertRawValue(dataType, value);
        text = NumberText(value, dataType);
    }
    else if (firstKnown)
    {
        valid = ConvertRawValue(dataType, value);
        text = NumberText(value, MONITOR_TYPE_UINT16);
        text = order == kOrderFirstLow ? kUnknownWord + text : text + kUnknownWord;
    }
    else if (secondKnown)
    {
        valid = ConvertRawValue(dataType, value);
        if (!IsNarrowType(dataType) && dataType >= 0)
        {
            text = NumberText(value, MONITOR_TYPE_UINT16);
            text = order == kOrderFirstLow ? text + kUnknownWord : kUnknownWord + text;
        }
    }
    else
        text = kUnknownValue;
    const bool bitRow = dataType < 0 && words.m_BitNumber != 255;
    return valid || bitRow ? text : CString(kUnknownWord);
}

bool MonitorValueRules::IsValidEditText(const CString& text, int editMode)
{
    CString checked;
    for (int i = 0; i < text.GetLength(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 32)
            checked += text[i];
    if (editMode == MONITOR_MODE_DECIMAL)
        return true;
    if (editMode == MONITOR_MODE_HEX)
    {
        if (checked.Right(1) == "H")
            checked = checked.Left(checked.GetLength() - 1);
        if (checked.IsEmpty())
            return false;
        for (int i = 0; i < checked.GetLength(); ++i)
            if (strchr("abcdefABCDEF0123456789", checked[i]) == nullptr)
                return false;
        return true;
    }
    if (editMode == MONITOR_MODE_BINARY)
    {
        if (checked.IsEmpty())
            return false;
        for (int i = 0; i < checked.GetLength(); ++i)
            if (checked[i] != '0' && checked[i] != '1')
                return false;
        return true;
    }
    return false;
}

CString MonitorValueRules::UnknownDigits(int count)
{
    CString text;
    for (int i = 0; i < count; ++i)
        text += "?";
    return text;
}

CString MonitorValueRules::HexColumnText(const CString& valueText, int dataType, const CString& realPattern)
{
    if (dataType < 0 || dataType >= kMonitorDataTypeCount || dataType == MONITOR_TYPE_BCD4 ||
        dataType == MONITOR_TYPE_BCD8)
        return kNotApplicable;
    CString hex;
    if (dataType == MONITOR_TYPE_UINT16 || dataType == MONITOR_TYPE_INT16)
    {
        if (valueText == kUnknownWord)
            return UnknownDigits(4) + "H";
        MonitorValueFormat::ToHexText(dataType, valueText, hex);
        return hex;
    }
    if (valueText.Find('?') < 0)
    {
        if (dataType == MONITOR_TYPE_REAL)
            MonitorValueFormat::ToHexText(MONITOR_TYPE_UINT32, realPattern, hex);
        else
            MonitorValueFormat::ToHexText(dataType, valueText, hex);
        return hex;
    }
    CString number;
    bool unknownFirst = false;
    if (!SplitHalfKnown(valueText, number, unknownFirst))
        return UnknownDigits(8) + "H";
    MonitorValueFormat::ToHexText(MONITOR_TYPE_UINT16, number, hex);
    if (unknownFirst)
        return UnknownDigits(4) + hex;
    return hex.Left(hex.GetLength() - 1) + UnknownDigits(4) + "H";
}

CString MonitorValueRules::BinaryColumnText(const CString& valueText, int dataType, const CString& realPattern)
{
    if (dataType < 0 || dataType >= kMonitorDataTypeCount || dataType == MONITOR_TYPE_BCD4 ||
        dataType == MONITOR_TYPE_BCD8)
        return kNotApplicable;
    CString binary;
    if (dataType == MONITOR_TYPE_UINT16 || dataType == MONITOR_TYPE_INT16)
    {
        if (valueText == kUnknownWord)
            return GroupedUnknown(16);
        MonitorValueFormat::ToBinaryText(dataType, valueText, binary);
        return binary;
    }
    if (valueText.Find('?') < 0)
    {
        if (dataType == MONITOR_TYPE_REAL)
            MonitorValueFormat::ToBinaryText(MONITOR_TYPE_UINT32, realPattern, binary);
        else
            MonitorValueFormat::ToBinaryText(dataType, valueText, binary);
        return binary;
    }
    CString number;
    bool unknownFirst = false;
    if (!SplitHalfKnown(valueText, number, unknownFirst))
        return GroupedUnknown(32);
    MonitorValueFormat::ToBinaryText(MONITOR_TYPE_UINT16, number, binary);
    return unknownFirst ? GroupedUnknown(16) + binary : binary + GroupedUnknown(16);
}
