// The seven data types of a panel's device values and the three display modes of the monitors, as
// one table each: a type's width, its name text and how its hexadecimal and binary forms are cut; a
// mode's characters for the in-place editor. Every conversion of MonitorValueFormat reads these rows.
#pragma once
#include <windows.h>

// Data types 0 to 6, the index the monitors keep per row and in the data-type drop-down.
constexpr int MONITOR_TYPE_UINT16 = 0;
constexpr int MONITOR_TYPE_INT16 = 1;
constexpr int MONITOR_TYPE_UINT32 = 2;
constexpr int MONITOR_TYPE_INT32 = 3;
constexpr int MONITOR_TYPE_BCD4 = 4;
constexpr int MONITOR_TYPE_BCD8 = 5;
constexpr int MONITOR_TYPE_REAL = 6;
constexpr int kMonitorDataTypeCount = 7;

// Display modes.
constexpr int MONITOR_MODE_DECIMAL = 1;
constexpr int MONITOR_MODE_HEX = 2;
constexpr int MONITOR_MODE_BINARY = 3;

struct MonitorDataTypeRow
{
    int m_Width;             // bits
    UINT m_NameText;         // user-interface text number of the type's name
    int m_HexDigits;         // digits of the hexadecimal form before the "H"
    bool m_HexCut;           // a longer hexadecimal form keeps only its last m_HexDigits digits
    int m_BinaryDigits;      // binary form zero-padded to this many digits
    bool m_BinaryCut;        // a longer binary form keeps only its last m_BinaryDigits digits
    LPCSTR m_DecimalChars;   // what the decimal editor accepts
    double m_Lowest;         // the smallest value of the type
    double m_Highest;        // the largest value of the type
};

// The row of a data type; a type outside 0 to 6 gets the row the conversions use for "any other".
const MonitorDataTypeRow& MonitorDataType(int dataType);

// The characters an editor of a value accepts in a display mode (1 to 3) for a data type; nullptr for
// any other mode.
LPCSTR MonitorEditCharacters(int dataType, int displayMode);
