// The conversions between the texts of device values and their decimal, hexadecimal and binary
// forms for the seven data types of a panel (MonitorDataTypes.h). No window is involved; the monitors,
// their value grids and the list control's stepping call these as they are.
#pragma once
#include <windows.h>
#include <cstdint>

#include "CString.h"
#include "CStringArray.h"

class MonitorValueFormat
{
public:
    // The value of a decimal text: for the real type a real-number text truncated toward zero,
    // otherwise the text read as a signed 64-bit integer (0 when it holds none).
    static int64_t DecimalValue(int dataType, LPCSTR decimalText);

    // The binary digits of the value, padded and cut by the type, in groups of two, each after a
    // blank (" 00 00 ... 01 01"). Answers the length of the result.
    static int ToBinaryText(int dataType, LPCSTR decimalText, CString& binaryText);
    // The hexadecimal form with a trailing "H", in capitals, cut by the type. Answers the length.
    static int ToHexText(int dataType, LPCSTR decimalText, CString& hexText);

    // Reads a text typed in a display mode into value. Answers the number of values read, 0 when the
    // text is refused (decimal and binary integers must pass the hub's integer check).
    static int ParseValueText(double& value, LPCSTR text, int dataType, int displayMode);

    // Whether a text is a real number: digits with one optional point, a minus sign only at the
    // start and one exponent marker "e+" or "e-" after the first character. A number needs a digit,
    // so "" and "-" are refused (either would write 0 to the panel).
    static BOOL IsFloatText(LPCSTR text);

    // The index 0 to 6 of the type whose name equals the text, ignoring case; -1 when none.
    static int DataTypeFromName(const CStringArray& typeNames, LPCSTR name);

    // The edit text of a value stepped up or down in a display mode, held within the bounds
    // (compared as real numbers): decimal as a signed integer, hexadecimal as digits with "H",
    // binary as digits zero-padded to 16.
    static CString StepValueText(LPCSTR text, int displayMode, int step, double minimum, double maximum);

private:
    static CString Digits(uint64_t value, int base);
    static CString PadAndCut(const CString& digits, int width, bool cut);
    static BOOL PassesIntegerCheck(LPCSTR text);
};
