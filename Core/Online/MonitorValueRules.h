// The rules by which the monitors turn the two acquired words of an address into the text of a value
// (word order, BCD decoding, the casts, the "????" placeholders), derive its hexadecimal and binary
// column texts, and check what the user types before it is written. One implementation for every
// monitor; the conversions of single texts are MonitorValueFormat's.
#pragma once
#include <windows.h>
#include <cstdint>

#include "CString.h"

// The two words of one address as the data-acquisition library reports them: raw 16-bit words and
// their states (1 acquired, -1 not available), with the address's device and bit.
struct MonitorWords
{
    double m_First = 0;
    double m_Second = 0;
    int m_FirstState = 1;
    int m_SecondState = 1;
    uint8_t m_DeviceNumber = 0;
    uint16_t m_BitNumber = 255;
};

class MonitorValueRules
{
public:
    // Word-order options (the online window's model byte): 0 the first word is the low word, 1 the
    // high word, 2 by device; anything else: the first word alone is the value.
    static constexpr int kOrderFirstLow = 0;
    static constexpr int kOrderFirstHigh = 1;
    static constexpr int kOrderByDevice = 2;

    // The value text of the words for a data type ("????" per unknown word, "????" when the value
    // does not convert; a bit row, type -1 with a bit, shows its text all the same).
    static CString FormatMonitorValue(int dataType, const MonitorWords& words, int wordOrder);

    // A BCD pattern (types 4 and 5) into its decimal value; false when a digit or sign nibble is
    // not one. Other types are valid and unchanged.
    static bool DecodeBcdValue(int dataType, double& value);
    // Truncates and reinterprets the value in the type's width (unsigned 0 and 2, 16-bit signed 1
    // and 4, 32-bit signed 3 and 5); the real type and other indexes stay.
    static void CastToDataType(int dataType, double& value);
    // Whether the value lies in the type's range (a real number near zero must be zero).
    static bool IsValueInRange(int dataType, double value);
    // The limits of the type; for another index the limits stay as the caller set them.
    static void GetDataTypeLimits(int dataType, double& lowest, double& highest);
    // A raw value converted for the type: BCD decoded, then range-checked, else cast and checked again.
    static bool ConvertRawValue(int dataType, double& value);

    // Whether an edited text may be written in an edit mode: decimal always (the parse decides),
    // hexadecimal digits with an optional final "H", binary digits; never empty.
    static bool IsValidEditText(const CString& text, int editMode);

    // The hexadecimal and binary column texts of a row from its value text; realPattern is the
    // row's value text as type 2, used for the bit pattern of the real type.
    static CString HexColumnText(const CString& valueText, int dataType, const CString& realPattern);
    static CString BinaryColumnText(const CString& valueText, int dataType, const CString& realPattern);

    // The word order of an address: option 2 resolved by the device number.
    static int ResolveWordOrder(int wordOrder, int deviceNumber);

private:
    static CString UnknownDigits(int count);
};
