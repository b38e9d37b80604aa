#include "OnlineValueText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Records/Monitor/MonitorValueRecord.h"

namespace
{
constexpr char kUnknownWord[] = "????";
constexpr char kUnknownLong[] = "????????";
constexpr uint16_t kWordAddress = 255;

struct TypeRange
{
    double low;
    double high;
};

// The valid range of the integer and BCD types 0 to 5.
constexpr TypeRange kRanges[] = {{0, 65535},       {-32768, 32767},        {0, 4294967295.0},
                                 {-2147483648.0, 2147483647.0}, {-999, 9999}, {-9999999, 99999999}};

bool TakesTwoWords(int32_t dataType)
{
    return dataType == 2 || dataType == 3 || dataType == 5 || dataType == 6;
}

bool IsBcd(int32_t dataType)
{
    return dataType == 4 || dataType == 5;
}

// Word order 0 takes the second word as the high half, 1 the first; 2 decides by the device kind.
bool FirstWordIsHigh(uint8_t wordOrder, const MonitorValueRecord& item)
{
    if (wordOrder == 1)
        return true;
    if (wordOrder == 2)
    {
        const uint8_t kind = item.m_DeviceNumber;
        return !(kind <= 133 || kind == 145 || kind == 154);
    }
    return false;
}

CString Hex4(double word)
{
    CString text;
    text.Format("%04X", static_cast<unsigned>(static_cast<int64_t>(word)) & 0xFFFFu);
    return text;
}

CString FormatValue(int32_t dataType, double value)
{
    CString text;
    text.Format(dataType == 6 ? "%0.5f" : "%0.0f", value);
    return text;
}

bool CheckValue(int32_t dataType, double& value)
{
    using namespace OnlineValueText;
    if (IsBcd(dataType))
        return DecodeBcdValue(dataType, value) != 0 && IsValueInRange(dataType, value) != 0;
    if (IsValueInRange(dataType, value))
        return true;
    WrapToDataType(dataType, value);
    return IsValueInRange(dataType, value) != 0;
}

double FromBits(uint32_t bits, int32_t dataType)
{
    if (dataType != 6)
        return static_cast<double>(bits);
    float single = 0;
    static_assert(sizeof single == sizeof bits, "a single is 32 bits");
    memcpy(&single, &bits, sizeof single);
    return single;
}

// Both words acquired: the words joined by the word order and read by the type.
bool BothWords(int32_t dataType, const MonitorValueRecord& item, uint8_t wordOrder, CString& text)
{
    const CString first = Hex4(item.m_FirstWordValue);
    const CString second = Hex4(item.m_SecondWordValue);
    const CString joined = FirstWordIsHigh(wordOrder, item) ? first + second : second + first;
    double value = 0;
    if (dataType == 0 || dataType == 1 || dataType == 4)
        value = static_cast<double>(strtoul(first, nullptr, 16));
    else
        value = FromBits(static_cast<uint32_t>(strtoul(joined, nullptr, 16)), dataType);
    const bool valid = CheckValue(dataType, value);
    text = FormatValue(dataType, value);
    return valid;
}

bool ByStatuses(int32_t dataType, const MonitorValueRecord& item, uint8_t wordOrder, CString& text)
{
    const int32_t s1 = item.m_FirstWordValid;
    const int32_t s2 = item.m_SecondWordValid;
    text = kUnknownWord;
    if (s1 == 1 && s2 == 1)
        return BothWords(dataType, item, wordOrder, text);
    if (s1 == 1 && s2 == -1)
    {
        double value = item.m_FirstWordValue;
        const bool valid = CheckValue(dataType, value);
        text.Format("????%0.0f", value);
        return valid;
    }
    if (s1 == -1 && s2 == 1)
    {
        // Only the second word came: its value is what is known.
        double value = item.m_SecondWordValue;
        const bool valid = CheckValue(dataType, value);
        if (TakesTwoWords(dataType))
            text.Format("%0.0f????", value);
        return valid;
    }
    if (s1 == -1 && s2 == -1)
        text = kUnknownLong;
    return true;
}
} // namespace

namespace OnlineValueText
{
CString FormatOnlineValue(int32_t dataType, const MonitorValueRecord& item, uint8_t wordOrder)
{
    CString text;
    bool valid = true;
    if (wordOrder <= 2)
        valid = ByStatuses(dataType, item, wordOrder, text);
    else
    {
        double value = item.m_FirstWordValue;
        valid = CheckValue(dataType, value);
        text = FormatValue(dataType, value);
    }
    if (valid || (dataType == -1 && item.m_BitNumber != kWordAddress))
        return text;
    return kUnknownWord;
}

void AppendRawHex(int32_t dataType, CString& text, const MonitorValueRecord& item, uint8_t wordOrder)
{
    CString raw;
    if (IsBcd(dataType) || dataType < 0 || dataType > 6)
        raw = "----";
    else if (dataType == 0 || dataType == 1)
    {
        if (text.Compare(kUnknownWord) == 0)
            raw = "????H";
        else
            FormatRawHex(dataType, text, raw);
    }
    else if (text.Find('?') >= 0)
    {
        if (text.Compare(kUnknownWord) == 0 || text.Compare(kUnknownLong) == 0)
            raw = "????????H";
        else
        {
            CString digits = text;
            digits.Remove('?');
            CString hex;
            FormatRawHex(0, digits, hex);
            if (text.Find('?') == 0)
                raw = CString(kUnknownWord) + hex;
            else
                raw = hex.Left(hex.GetLength() - 1) + kUnknownWord + "H";
        }
    }
    else if (dataType == 2 || dataType == 3)
        FormatRawHex(dataType, text, raw);
    else
        FormatRawHex(2, FormatOnlineValue(2, item, wordOrder), raw);
    text += " (" + raw + "), ";
}

int FormatRawHex(int32_t dataType, const CString& text, CString& out)
{
    const int64_t value = _strtoi64(text, nullptr, 10);
    const auto low = static_cast<uint32_t>(value);
    out.Empty();
    if (dataType == 0 || dataType == 1)
    {
        CString hex;
        hex.Format("%04XH", low);
        out = hex.Right(5);
    }
    else if (dataType == 2)
        out.Format("%08XH", low);
    else if (dataType == 3)
    {
        CString hex;
        hex.Format("%08XH", low);
        out = hex.Right(9);
    }
    out.MakeUpper();
    return out.GetLength();
}

int DecodeBcdValue(int32_t dataType, double& value)
{
    if (!IsBcd(dataType))
        return 1;
    const auto bits = static_cast<uint64_t>(static_cast<int64_t>(value));
    const int digits = dataType == 4 ? 4 : 8;
    int nibbles[8] = {};
    for (int index = 0; index < digits; ++index)
        nibbles[index] = static_cast<int>(bits >> (4 * (digits - 1 - index)) & 0xF);
    const bool negative = nibbles[0] == 0xF;
    if (!negative && nibbles[0] > 9)
        return 0;
    for (int index = 1; index < digits; ++index)
        if (nibbles[index] > 9)
            return 0;
    int64_t decoded = 0;
    for (int index = negative ? 1 : 0; index < digits; ++index)
        decoded = decoded * 10 + nibbles[index];
    value = static_cast<double>(negative ? -decoded : decoded);
    return 1;
}

int IsValueInRange(int32_t dataType, double value)
{
    if (dataType >= 0 && dataType <= 5)
        return value >= kRanges[dataType].low && value <= kRanges[dataType].high ? 1 : 0;
    if (dataType != 6)
        return 0;
    const double magnitude = std::fabs(value);
    return value == 0 || (magnitude >= 1.18e-38 && magnitude <= 3.4e38) ? 1 : 0;
}

void WrapToDataType(int32_t dataType, double& value)
{
    const auto whole = static_cast<int64_t>(value);
    if (dataType == 0 || dataType == 2)
        value = static_cast<double>(static_cast<uint32_t>(whole));
    else if (dataType == 1 || dataType == 4)
        value = static_cast<double>(static_cast<int16_t>(whole));
    else if (dataType == 3 || dataType == 5)
        value = static_cast<double>(static_cast<int32_t>(whole));
}
} // namespace OnlineValueText
