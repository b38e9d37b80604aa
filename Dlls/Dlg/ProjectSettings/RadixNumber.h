// Numbers in a radix of 8, 10 or 16, as the host pages show and read them: shown with "%o", "%d" or
// "0x%04X"; read back, in base 8 and 10, only a text the hub takes as a decimal integer (base 8 with
// the digits 0 to 7 alone), in base 16 the text upper-cased with every "X" made "0" and taken by the
// hub as hexadecimal.
#pragma once
#include "CString.h"

namespace RadixNumber
{
CString Format(int value, int base);
// FALSE for an empty text, one the hub refuses (or no hub), or octal digits 8 and 9.
bool Read(const CString& text, int base, int& value);
// The value of a spin position that holds octal digits read as a decimal number (17 is 15).
int OctalDigitsValue(int position);
} // namespace RadixNumber
