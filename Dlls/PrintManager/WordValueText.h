// The text of a word operation's value: the value truncated to a 64-bit integer, in decimal, or in
// hexadecimal (its low 32 bits). A value beyond the 64-bit range is held at its end and a value that
// is not a number counts as 0, where a plain conversion would be undefined.
#pragma once

#include <cstdint>

#include "CString.h"

class WordValueText
{
public:
    static CString Decimal(double value);
    static CString Hexadecimal(double value);
    // Hexadecimal for flag 1, decimal otherwise.
    static CString Of(double value, int32_t hexadecimalFlag);
};
