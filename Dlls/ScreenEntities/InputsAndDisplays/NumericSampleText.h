// The made-up value a numeric part shows in the editor: it has the shape the panel gives the real
// value (sign, integer digits, separator, decimals, masking). The input and the display differ in
// three details, chosen by the format's kind.
#pragma once
#include <cstdint>

#include "CString.h"

class CDC;

struct NumericFormat
{
    bool isDisplay = false;
    int32_t dataType = 0;
    int32_t digitCount = 5;
    int32_t decimalFlag = 0;
    int32_t decimalCount = 1;
    int32_t unsignedFlag = 0;
    int32_t masking = 0; // the input only
};

// Data types that show a minus sign unless unsigned (4 to 6) or always (1, 3).
bool ShowsMinusSign(const NumericFormat& format);
// projectOption: the digit count of the BCD and float types counts the integer digits alone.
CString BuildNumericSample(const NumericFormat& format, bool projectOption, const CString& separator);
// The characters the panel keeps for the value.
int NumericCharacterCount(const NumericFormat& format, bool projectOption, int labelWidth);
