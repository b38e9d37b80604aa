#include "SystemSettingsFormats.h"

namespace SystemSettingsFormats
{
namespace
{
CString RadixText(uint32_t value, uint32_t radix, bool octalPrefix)
{
    CString text;
    if (radix == 8)
        text.Format(octalPrefix ? "0%o" : "%o", value);
    else if (radix == 10)
        text.Format("%d", static_cast<int32_t>(value));
    else if (radix == 16)
        text.Format("0x%04X", value);
    return text;
}

constexpr CodeTextEntry kPortUseEntries[] = {{0, 207}, {1, 214},  {2, 208},  {4, 209},  {8, 213},
                                             {16, 210}, {32, 211}, {64, 212}, {256, 279}};
constexpr CodeTextEntry kBaudRateEntries[] = {{1200, 156},  {2400, 157},  {4800, 158},  {9600, 159},
                                              {19200, 160}, {38400, 161}, {57600, 162}, {115200, 163}};
constexpr CodeTextEntry kDataBitsEntries[] = {{7, 164}, {8, 165}};
constexpr CodeTextEntry kStopBitsEntries[] = {{0, 166}, {2, 167}};
constexpr CodeTextEntry kParityEntries[] = {{0, 25}, {1, 26}, {2, 27}};
constexpr CodeTextEntry kFlowControlEntries[] = {{0, 25}, {1, 29}};
constexpr CodeTextEntry kLineTypeEntries[] = {{0, 97}, {1, 98}, {2, 99}};
} // namespace

const CodeTextTable kPortUse = MakeCodeTextTable(kPortUseEntries, 0);
const CodeTextTable kBaudRate = MakeCodeTextTable(kBaudRateEntries, 0);
const CodeTextTable kDataBits = MakeCodeTextTable(kDataBitsEntries, 0);
const CodeTextTable kStopBits = MakeCodeTextTable(kStopBitsEntries, 0);
const CodeTextTable kParity = MakeCodeTextTable(kParityEntries, 0);
const CodeTextTable kFlowControl = MakeCodeTextTable(kFlowControlEntries, 0);
const CodeTextTable kLineType = MakeCodeTextTable(kLineTypeEntries, 0);

CString SignedByRadix(int16_t value, uint32_t radix)
{
    return RadixText(static_cast<uint32_t>(static_cast<int32_t>(value)), radix, true);
}

CString UnsignedByRadix(uint16_t value, uint32_t radix)
{
    return RadixText(value, radix, false);
}

CString Ipv4Text(uint32_t address)
{
    CString text;
    text.Format("%d.%d.%d.%d", static_cast<int>(address & 0xFF), static_cast<int>((address >> 8) & 0xFF),
                static_cast<int>((address >> 16) & 0xFF), static_cast<int>(address >> 24));
    return text;
}

CString ParameterLabel(const CString& entry)
{
    CString label = entry;
    const int comma = label.Find(',');
    if (comma >= 0)
        label = label.Mid(comma + 1);
    label.Remove('&');
    label.Trim();
    const int further = label.Find(',');
    if (further >= 0)
    {
        label = label.Left(further);
        label.TrimRight();
    }
    return label;
}
} // namespace SystemSettingsFormats
