// The constant of a word button as its edit shows it: the check of a typed text against the data
// type's range (decimal and hexadecimal integers through the hub's text checks, floats by their own
// syntax), the texts the page writes, and the step of the value spins.
#pragma once
#include <cstdint>

#include "CString.h"

class WordConstantText
{
public:
    // The float syntax: an optional "-" first, digits, one decimal point, and one exponent mark where
    // the first "e+" (else the first "e-") stands; letter case ignored. An empty text passes.
    static bool IsFloatSyntax(const CString& text);
    // Whether the text is a constant of the type: not empty; a float by its syntax and range (0, or
    // a magnitude within 1.18e-38 and 3.4e38); in hexadecimal a hex text whose value lies in the range;
    // else a decimal integer in the range, "-" alone refused. A disabled edit's integer is not read.
    static bool IsValid(const CString& text, int type, bool hexadecimal, bool editEnabled);
    // The value of the text: hexadecimal as a signed 64-bit number, else decimal.
    static double ValueOf(const CString& text, bool hexadecimal);
    // The text of a stored value: the float form for floats, else truncated to a 64-bit integer.
    static CString TextOf(double value, int type, bool hexadecimal);
    static CString FloatForm(double value);
    static CString IntegerForm(int64_t value, bool hexadecimal);
    // The spin's new text: the value minus the delta, clamped to the range; the minimum for an
    // empty text.
    static CString Stepped(const CString& text, int delta, double minimum, double maximum, bool hexadecimal);
    // The hub's decimal-integer and hexadecimal checks; false without a hub.
    static bool HubAccepts(unsigned message, const CString& text);
};
