#include "MonitorValueFormat.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mbstring.h>

#include "MessageParam.h"
#include "MonitorDataTypes.h"
#include "SlotTable.h"
#include "Contracts/Hub/HubMessages.h"

namespace
{
// "%I64d" as the scanners read it: blanks, an optional sign, digits; false when no digit follows.
bool ReadInt64(LPCSTR text, int64_t& value)
{
    value = 0;
    if (text == nullptr)
        return false;
    char* end = nullptr;
    const long long read = strtoll(text, &end, 10);
    if (end == text)
        return false;
    value = read;
    return true;
}

// "%X" into an unsigned 32-bit value: false when no hexadecimal digit is read.
bool ReadHex32(LPCSTR text, uint32_t& value)
{
    value = 0;
    if (text == nullptr)
        return false;
    char* end = nullptr;
    const unsigned long read = strtoul(text, &end, 16);
    if (end == text)
        return false;
    value = static_cast<uint32_t>(read);
    return true;
}

uint32_t ReadUnsigned(LPCSTR text, int base)
{
    return text == nullptr ? 0 : static_cast<uint32_t>(strtoul(text, nullptr, base));
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}
} // namespace

int64_t MonitorValueFormat::DecimalValue(int dataType, LPCSTR decimalText)
{
    if (dataType == MONITOR_TYPE_REAL && IsFloatText(decimalText))
        return static_cast<int64_t>(atof(decimalText));
    int64_t value = 0;
    ReadInt64(decimalText, value);
    return value;
}

CString MonitorValueFormat::Digits(uint64_t value, int base)
{
    if (value == 0)
        return "0";
    char buffer[65];
    int position = 64;
    buffer[position] = '\0';
    while (value != 0)
    {
        buffer[--position] = "0123456789ABCDEF"[value % base];
        value /= base;
    }
    return CString(buffer + position);
}

CString MonitorValueFormat::PadAndCut(const CString& digits, int width, bool cut)
{
    CString result = digits;
    if (result.GetLength() < width)
        result = CString('0', width - result.GetLength()) + result;
    if (cut && result.GetLength() > width)
        result = result.Right(width);
    return result;
}

int MonitorValueFormat::ToBinaryText(int dataType, LPCSTR decimalText, CString& binaryText)
{
    const MonitorDataTypeRow& type = MonitorDataType(dataType);
    const uint64_t value = static_cast<uint64_t>(DecimalValue(dataType, decimalText));
    const CString digits = PadAndCut(Digits(value, 2), type.m_BinaryDigits, type.m_BinaryCut);
    binaryText.Empty();
    for (int i = 0; i < digits.GetLength(); i += 2)
        binaryText += " " + digits.Mid(i, 2);
    return binaryText.GetLength();
}

int MonitorValueFormat::ToHexText(int dataType, LPCSTR decimalText, CString& hexText)
{
    const MonitorDataTypeRow& type = MonitorDataType(dataType);
    const auto low32 = static_cast<uint32_t>(DecimalValue(dataType, decimalText));
    hexText.Format(type.m_HexDigits == 4 ? "%04X" : "%08X", low32);
    hexText += "H";
    if (type.m_HexCut && hexText.GetLength() > type.m_HexDigits + 1)
        hexText = hexText.Right(type.m_HexDigits + 1);
    hexText.MakeUpper();
    return hexText.GetLength();
}

BOOL MonitorValueFormat::PassesIntegerCheck(LPCSTR text)
{
    CString copy(text == nullptr ? "" : text);
    int32_t valid = 0;
    if (SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_INTEGER, Ptr(copy), Ptr(valid)) == 0)
        return FALSE;
    return valid == 1;
}

int MonitorValueFormat::ParseValueText(double& value, LPCSTR text, int dataType, int displayMode)
{
    switch (displayMode)
    {
    case MONITOR_MODE_DECIMAL:
    {
        if (dataType == MONITOR_TYPE_REAL)
        {
            if (!IsFloatText(text))
                return 0;
            value = atof(text);
            return 1;
        }
        int64_t integer = 0;
        if (!PassesIntegerCheck(text) || !ReadInt64(text, integer))
            return 0;
        value = static_cast<double>(integer);
        return 1;
    }
    case MONITOR_MODE_HEX:
    {
        uint32_t hex = 0;
        if (!ReadHex32(text, hex))
            return 0;
        value = hex;
        return 1;
    }
    case MONITOR_MODE_BINARY:
        if (text == nullptr || *text == '\0' || !PassesIntegerCheck(text))
            return 0;
        value = ReadUnsigned(text, 2);
        return 1;
    default:
        return 0;
    }
}

BOOL MonitorValueFormat::IsFloatText(LPCSTR text)
{
    if (text == nullptr)
        return FALSE;
    CString lower(text);
    lower.MakeLower();
    int exponent = lower.Find("e+");
    if (exponent < 0)
        exponent = lower.Find("e-");
    bool pointSeen = false;
    bool mantissaDigit = false;
    for (int i = 0; i < lower.GetLength(); ++i)
    {
        const char ch = lower[i];
        if (IsDigit(ch))
        {
            if (exponent < 0 || i < exponent)
                mantissaDigit = true;
            continue;
        }
        if (ch == '-' && i == 0)
            continue;
        if (ch == '.' && !pointSeen)
        {
            pointSeen = true;
            continue;
        }
        if (i == exponent && i != 0)
        {
            ++i; // the marker's second character
            continue;
        }
        return FALSE;
    }
    return mantissaDigit ? TRUE : FALSE;
}

int MonitorValueFormat::DataTypeFromName(const CStringArray& typeNames, LPCSTR name)
{
    if (name == nullptr)
        return -1;
    const int count = typeNames.GetSize() < kMonitorDataTypeCount ? typeNames.GetSize() : kMonitorDataTypeCount;
    for (int i = 0; i < count; ++i)
    {
        const CString& typeName = typeNames.GetAt(i);
        if (_mbsicmp(reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(typeName)),
                     reinterpret_cast<const unsigned char*>(name)) == 0)
            return i;
    }
    return -1;
}

CString MonitorValueFormat::StepValueText(LPCSTR text, int displayMode, int step, double minimum, double maximum)
{
    int64_t value = 0;
    if (displayMode == MONITOR_MODE_DECIMAL)
        ReadInt64(text, value);
    else
        value = ReadUnsigned(text, displayMode == MONITOR_MODE_HEX ? 16 : 2);
    value += step;
    if (static_cast<double>(value) < minimum)
        value = static_cast<int64_t>(minimum);
    if (static_cast<double>(value) > maximum)
        value = static_cast<int64_t>(maximum);

    CString result;
    if (displayMode == MONITOR_MODE_DECIMAL)
        result.Format("%I64d", value);
    else if (displayMode == MONITOR_MODE_HEX)
        result = Digits(static_cast<uint64_t>(value), 16) + "H";
    else
        result = PadAndCut(Digits(static_cast<uint64_t>(value), 2), 16, false);
    return result;
}
