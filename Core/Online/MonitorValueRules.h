// The rules by which the register and screen monitors turn the two words acquired for an address
// into a value text, derive its hexadecimal and binary columns, and check what the user types: one
// implementation both monitors call. The data types and their limits are the rows of
// MonitorDataTypes; the plain text conversions are MonitorValueFormat's.
#pragma once
#include <windows.h>

#include "CString.h"
#include "Records/Monitor/MonitorValueRecord.h"

// How the two words of an address join into one 32-bit value.
constexpr int MONITOR_WORDS_FIRST_LOW = 0;
constexpr int MONITOR_WORDS_FIRST_HIGH = 1;
constexpr int MONITOR_WORDS_BY_DEVICE = 2;

class MonitorValueRules
{
public:
    // The option 0 or 1 in force for a device; option 2 resolved by the device number, any other
    // option kept (the first word alone is then the value).
    static int ResolveWordOrder(int wordOrder, int deviceNumber);

    // The value text of an acquired record shown as a data type (-1: no type, a bit row).
    static CString FormatMonitorValue(int dataType, int wordOrder, const MonitorValueRecord& record);

    // Replaces a 4- or 8-digit BCD value by its number; false when the digits are no BCD.
    static bool DecodeBcdValue(int dataType, double& value);
    // Truncates the value and reinterprets it in the width and sign of the type.
    static void CastToDataType(int dataType, double& value);
    static bool IsValueInRange(int dataType, double value);
    // The limits of the type; for an index outside 0 to 6 the caller's values stay.
    static void GetDataTypeLimits(int dataType, double& lower, double& upper);
    // Whether a typed text may be parsed in a display mode (1 decimal, 2 hexadecimal, 3 binary).
    static bool IsValidEditText(LPCSTR text, int displayMode);

    // The hexadecimal and binary column texts of a row from its value text. For the real type the
    // raw words of the row's current record are shown (as an unsigned 32-bit value).
    static CString HexColumnText(LPCSTR valueText, int dataType, int wordOrder,
                                 const MonitorValueRecord* current);
    static CString BinaryColumnText(LPCSTR valueText, int dataType, int wordOrder,
                                    const MonitorValueRecord* current);

private:
    // A raw value converted for the type: BCD decoded, or cast when out of range. False when the
    // result is still no value of the type.
    static bool ConvertRawValue(int dataType, double& value);
    static bool IsOneWordType(int dataType);
};
