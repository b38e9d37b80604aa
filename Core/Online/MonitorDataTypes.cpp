#include "MonitorDataTypes.h"

#include "Contracts/StringResources/TextNumbers.h"

namespace
{
// clang-format off
const MonitorDataTypeRow kTypes[kMonitorDataTypeCount] = {
    {16, TXT_UI_MONITOR_TYPE_UINT16, 4, true,  16, false, "0123456789",      0,           65535},
    {16, TXT_UI_MONITOR_TYPE_INT16,  4, true,  16, true,  "-+0123456789",    -32768,      32767},
    {32, TXT_UI_MONITOR_TYPE_UINT32, 8, false, 32, false, "0123456789",      0,           4294967295.0},
    {32, TXT_UI_MONITOR_TYPE_INT32,  8, true,  32, true,  "-+0123456789",    -2147483648.0, 2147483647},
    {16, TXT_UI_MONITOR_TYPE_BCD4,   4, true,  16, false, "-+0123456789",    -999,        9999},
    {32, TXT_UI_MONITOR_TYPE_BCD8,   8, false, 16, false, "-+0123456789",    -9999999,    99999999},
    {32, TXT_UI_MONITOR_TYPE_REAL,   8, false, 32, true,  "0123456789+-.Ee", -3.4e38,     3.4e38},
};
const MonitorDataTypeRow kOtherType = {32, 0, 8, false, 16, false, "01", 0, -1};
// clang-format on

LPCSTR const kHexChars = "abcdefABCDEF0123456789";
LPCSTR const kBinaryChars = "01";
} // namespace

const MonitorDataTypeRow& MonitorDataType(int dataType)
{
    if (dataType < 0 || dataType >= kMonitorDataTypeCount)
        return kOtherType;
    return kTypes[dataType];
}

LPCSTR MonitorEditCharacters(int dataType, int displayMode)
{
    switch (displayMode)
    {
    case MONITOR_MODE_DECIMAL:
        return MonitorDataType(dataType).m_DecimalChars;
    case MONITOR_MODE_HEX:
        return kHexChars;
    case MONITOR_MODE_BINARY:
        return kBinaryChars;
    default:
        return nullptr;
    }
}
