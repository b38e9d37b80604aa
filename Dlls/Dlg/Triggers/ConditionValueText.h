// The constants of a condition: each data type's range (kept as signed 64-bit values) and form, the
// float text test, the float form that reads back as the value in single precision, and the reading
// of a typed constant.
#pragma once
#include <cstdint>

#include "CString.h"

struct ConditionDataRange
{
    int64_t minimum;
    int64_t maximum;
    bool floating; // the float form, and no spin
};

class ConditionValueText
{
public:
    static constexpr int kFloatType = 6;

    // The range of data types 0 to 6; any other type counts as 0 to 65535, whole numbers.
    static ConditionDataRange RangeOf(int dataType);
    // Digits with an optional "-" first, at most one ".", and one exponent marker "e+" (or "e-" when
    // the text has no "e+"), in either case, anywhere but first; an empty text passes.
    static bool IsFloatText(const char* text);
    // A text IsFloatText accepts that reads back as the value rounded to single precision: "%.4e" for
    // zero, the exponent form with the fewest digits that read back for magnitudes outside 1e-4 to
    // 1e7, "%.1f" for whole values, else fixed point with seven significant digits (up to nine where
    // seven do not read back), trailing zeros left out.
    static CString FloatForm(double value);
    // The value as its type shows it: the float form for the float type, else a whole number.
    static CString FormOf(double value, int dataType);
    // A typed constant: for the float type a float text, else a signed 64-bit decimal number (leading
    // blanks and a sign allowed, what follows the digits ignored). False when it cannot be read.
    static bool Read(const CString& text, int dataType, double& value);
};
