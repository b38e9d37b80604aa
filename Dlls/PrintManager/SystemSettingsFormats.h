// The value forms of the system settings rows that are not plain texts.
#pragma once

#include <cstdint>

#include "CString.h"
#include "CodeTextTable.h"

namespace SystemSettingsFormats
{
// A protocol parameter: sign-extended, 8 "0%o", 10 "%d", 16 "0x%04X"; empty for any other radix.
CString SignedByRadix(int16_t value, uint32_t radix);
// A station value: unsigned, 8 "%o", 10 "%d", 16 "0x%04X"; empty for any other radix.
CString UnsignedByRadix(uint16_t value, uint32_t radix);
// Four bytes, the least significant first: "%d.%d.%d.%d".
CString Ipv4Text(uint32_t address);
// The printable part of a protocol parameter label: after the first comma, without "&", trimmed,
// and before a further comma.
CString ParameterLabel(const CString& entry);

extern const CodeTextTable kPortUse;
extern const CodeTextTable kBaudRate;
extern const CodeTextTable kDataBits;
extern const CodeTextTable kStopBits;
extern const CodeTextTable kParity;
extern const CodeTextTable kFlowControl;
extern const CodeTextTable kLineType;
} // namespace SystemSettingsFormats
