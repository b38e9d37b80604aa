#include "MonitorValueRules.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "MonitorDataTypes.h"
#include "MonitorValueFormat.h"

namespace
{
LPCSTR const kUnknown = "????";
LPCSTR const kUnknownPair = "????????";

bool IsKnownType(int dataType)
{
    return dataType >= 0 && dataType < kMonitorDataTypeCount;
}

bool IsBcdType(int dataType)
{
    return dataType == MONITOR_TYPE_BCD4 || dataType == MONITOR_TYPE_BCD8;
}

// "??" groups as the binary forms group their digits: a blank before every pair.
CString UnknownBinaryDigits(int digits)
{
    CString text;
    for (int i = 0; i < digits; i += 2)
        text += " ??";
    return text;
}

CString FormatNumber(LPCSTR format, double value)
{
    CString text;
    text.Format(format, value);
    return text;
}

// The number of a BCD digit string, or false when a nibble is no decimal digit. The top byte decides
// the sign (F0 to FF negative, A0 to EF none), the others hold two digits each.
bool DecodeBcdBytes(uint32_t raw, int byteCount, double& value)
{
    const int topShift = (byteCount - 1) * 8;
    const uint32_t top = raw >> topShift & 0xFF;
    if ((top >= 0xA0 && top <= 0xEF) || (top & 0x0F) > 9)
        return false;
    for (int shift = 0; shift < topShift; shift += 4)
        if ((raw >> shift & 0x0F) > 9)
            return false;
    const bool negative = top >= 0xF0;
    double number = 0;
    for (int shift = negative ? topShift : topShift + 4; shift >= 0; shift -= 4)
        number = number * 10 + (raw >> shift & 0x0F);
    value = negative ? -number : number;
    return true;
}

// Both words joined into the 32-bit hexadecimal text the value is read from.
CString JoinedWords(int wordOrder, double first, double second)
{
    CString firstText;
    CString secondText;
    firstText.Format("%04X", static_cast<unsigned>(first));
    secondText.Format("%04X", static_cast<unsigned>(second));
    return wordOrder == MONITOR_WORDS_FIRST_LOW ? secondText + firstText : firstText + secondText;
}

float FloatOfBits(uint32_t bits)
{
    float value = 0;
    memcpy(&value, &bits, sizeof(value));
    return value;
}

// The known part of a half-acquired value text and where the unknown word stands.
struct HalfKnownValue
{
    CString m_Number;
    bool m_UnknownAtEnd = false;
};

HalfKnownValue SplitHalfKnown(const CString& valueText)
{
    HalfKnownValue half;
    half.m_Number = valueText;
    half.m_Number.Remove('?');
    half.m_UnknownAtEnd = valueText.GetLength() >= 4 && valueText.Right(4) == kUnknown;
    return half;
}
} // namespace

int MonitorValueRules::ResolveWordOrder(int wordOrder, int deviceNumber)
{
    if (wordOrder != MONITOR_WORDS_BY_DEVICE)
        return wordOrder;
    const bool firstLow = deviceNumber == 145 || deviceNumber == 154 || deviceNumber <= 133;
    return firstLow ? MONITOR_WORDS_FIRST_LOW : MONITOR_WORDS_FIRST_HIGH;
}

bool MonitorValueRules::IsOneWordType(int dataType)
{
    return IsKnownType(dataType) && MonitorDataType(dataType).m_Width == 16;
}

bool MonitorValueRules::IsValueInRange(int dataType, double value)
{
    if (!IsKnownType(dataType))
        return false;
    const MonitorDataTypeRow& type = MonitorDataType(dataType);
    if (value < type.m_Lowest || value > type.m_Highest)
        return false;
    // A real too small for a normal single-precision number is only accepted as exactly zero.
    if (dataType == MONITOR_TYPE_REAL && value > -1.18e-38 && value < 1.18e-38)
        return value == 0;
    return true;
}

void MonitorValueRules::GetDataTypeLimits(int dataType, double& lower, double& upper)
{
    if (!IsKnownType(dataType))
        return;
    lower = MonitorDataType(dataType).m_Lowest;
    upper = MonitorDataType(dataType).m_Highest;
}

void MonitorValueRules::CastToDataType(int dataType, double& value)
{
    const auto integer = static_cast<int64_t>(value);
    switch (dataType)
    {
    case MONITOR_TYPE_UINT16:
    case MONITOR_TYPE_UINT32:
        value = static_cast<uint32_t>(integer);
        break;
    case MONITOR_TYPE_INT16:
    case MONITOR_TYPE_BCD4:
        value = static_cast<int16_t>(integer);
        break;
    case MONITOR_TYPE_INT32:
    case MONITOR_TYPE_BCD8:
        value = static_cast<int32_t>(integer);
        break;
    default:
        break;
    }
}

bool MonitorValueRules::DecodeBcdValue(int dataType, double& value)
{
    const auto raw = static_cast<uint32_t>(static_cast<int64_t>(value));
    if (dataType == MONITOR_TYPE_BCD4)
        return DecodeBcdBytes(raw & 0xFFFF, 2, value);
    if (dataType == MONITOR_TYPE_BCD8)
        return DecodeBcdBytes(raw, 4, value);
    return true;
}

bool MonitorValueRules::ConvertRawValue(int dataType, double& value)
{
    if (IsBcdType(dataType))
        return DecodeBcdValue(dataType, value) && IsValueInRange(dataType, value);
    if (IsValueInRange(dataType, value))
        return true;
    CastToDataType(dataType, value);
    return IsValueInRange(dataType, value);
}

CString MonitorValueRules::FormatMonitorValue(int dataType, int wordOrder, const MonitorValueRecord& record)
{
    const int order = ResolveWordOrder(wordOrder, record.m_DeviceNumber);
    const bool firstValid = record.m_FirstWordValid == 1;
    const bool secondValid = record.m_SecondWordValid == 1;
    const bool knownOrder = order == MONITOR_WORDS_FIRST_LOW || order == MONITOR_WORDS_FIRST_HIGH;
    CString text = kUnknown;
    bool valid = false;
    if (knownOrder && firstValid != secondValid)
    {
        // One word acquired: its number beside the placeholder of the missing word. A one-word type
        // whose own word is missing has nothing to show.
        double value = firstValid ? record.m_FirstWordValue : record.m_SecondWordValue;
        valid = ConvertRawValue(dataType, value);
        const CString number = FormatNumber("%0.0f", value);
        const bool numberFirst = (order == MONITOR_WORDS_FIRST_HIGH) == firstValid;
        if (firstValid || (IsKnownType(dataType) && !IsOneWordType(dataType)))
            text = numberFirst ? number + kUnknown : kUnknown + number;
    }
    else if (knownOrder && !firstValid)
        text = kUnknownPair;
    else
    {
        double value = record.m_FirstWordValue;
        if (knownOrder && !IsOneWordType(dataType))
        {
            const uint32_t joined =
                strtoul(JoinedWords(order, record.m_FirstWordValue, record.m_SecondWordValue), nullptr, 16);
            value = dataType == MONITOR_TYPE_REAL ? FloatOfBits(joined) : static_cast<double>(joined);
        }
        valid = ConvertRawValue(dataType, value);
        text = FormatNumber(dataType == MONITOR_TYPE_REAL ? "%0.5f" : "%0.0f", value);
    }
    if (knownOrder && !firstValid && !secondValid)
        valid = true;
    const bool bitRow = dataType == -1 && record.m_BitNumber != 255;
    return valid || bitRow ? text : CString(kUnknown);
}

bool MonitorValueRules::IsValidEditText(LPCSTR text, int displayMode)
{
    CString typed(text == nullptr ? "" : text);
    LPCSTR allowed = nullptr;
    switch (displayMode)
    {
    case MONITOR_MODE_DECIMAL:
        return true;
    case MONITOR_MODE_HEX:
        if (!typed.IsEmpty() && typed[typed.GetLength() - 1] == 'H')
            typed = typed.Left(typed.GetLength() - 1);
        allowed = "abcdefABCDEF0123456789";
        break;
    case MONITOR_MODE_BINARY:
        allowed = "01";
        break;
    default:
        return false;
    }
    int digits = 0;
    for (int i = 0; i < typed.GetLength(); ++i)
    {
        const char ch = typed[i];
        if (displayMode == MONITOR_MODE_HEX && static_cast<unsigned char>(ch) < 32)
            continue;
        if (strchr(allowed, ch) == nullptr)
            return false;
        ++digits;
    }
    return digits > 0;
}

CString MonitorValueRules::HexColumnText(LPCSTR valueText, int dataType, int wordOrder,
                                         const MonitorValueRecord* current)
{
    const CString value(valueText == nullptr ? "" : valueText);
    if (!IsKnownType(dataType) || IsBcdType(dataType))
        return "----";
    CString hex;
    if (IsOneWordType(dataType))
    {
        if (value == kUnknown)
            return "????H";
        MonitorValueFormat::ToHexText(dataType, value, hex);
        return hex;
    }
    if (value.Find('?') < 0)
    {
        // A real's column shows its raw bits, not its rounded number.
        if (dataType == MONITOR_TYPE_REAL && current != nullptr)
            return HexColumnText(FormatMonitorValue(MONITOR_TYPE_UINT32, wordOrder, *current), MONITOR_TYPE_UINT32,
                                 wordOrder, nullptr);
        MonitorValueFormat::ToHexText(dataType, value, hex);
        return hex;
    }
    if (value == kUnknown || value == kUnknownPair)
        return "????????H";
    const HalfKnownValue half = SplitHalfKnown(value);
    MonitorValueFormat::ToHexText(MONITOR_TYPE_UINT16, half.m_Number, hex);
    hex.Remove('H');
    return (half.m_UnknownAtEnd ? hex + kUnknown : kUnknown + hex) + "H";
}

CString MonitorValueRules::BinaryColumnText(LPCSTR valueText, int dataType, int wordOrder,
                                            const MonitorValueRecord* current)
{
    const CString value(valueText == nullptr ? "" : valueText);
    if (!IsKnownType(dataType) || IsBcdType(dataType))
        return "----";
    CString binary;
    if (IsOneWordType(dataType))
    {
        if (value == kUnknown)
            return UnknownBinaryDigits(16);
        MonitorValueFormat::ToBinaryText(dataType, value, binary);
        return binary;
    }
    if (value.Find('?') < 0)
    {
        if (dataType == MONITOR_TYPE_REAL && current != nullptr)
            return BinaryColumnText(FormatMonitorValue(MONITOR_TYPE_UINT32, wordOrder, *current), MONITOR_TYPE_UINT32,
                                    wordOrder, nullptr);
        MonitorValueFormat::ToBinaryText(dataType, value, binary);
        return binary;
    }
    if (value == kUnknown || value == kUnknownPair)
        return UnknownBinaryDigits(32);
    const HalfKnownValue half = SplitHalfKnown(value);
    MonitorValueFormat::ToBinaryText(MONITOR_TYPE_UINT16, half.m_Number, binary);
    return half.m_UnknownAtEnd ? binary + UnknownBinaryDigits(16) : UnknownBinaryDigits(16) + binary;
}
