// The rules a recipe channel's values follow by data type (0 Bin16(+), 1 Bin16(+/-), 2 Bin32(+),
// 3 Bin32(+/-), 4 BCD4, 5 BCD8, 6 Float32): the largest value count, whether hexadecimal display is
// allowed, the range check of a value text, the numeric form of a float text and the form in which a
// float value is shown and stored.
#pragma once
#include <cstdint>

#include "CString.h"

class RecipeValueRules
{
public:
    static constexpr uint32_t kTypes = 7;
    static constexpr uint32_t kFloatType = 6;

    // 8192 for the 16-bit types, 4096 for the 32-bit ones (and an unknown type).
    static int LargestCount(uint32_t type);
    static bool AllowsHex(uint32_t type) { return type == 0 || type == 2; }
    // Whether the text is a value of the type in the display format (1 hexadecimal, 0 decimal). The
    // whole text must be the number: a text with anything after its digits is refused, so "12AB" is
    // no BCD value, and a type without hexadecimal display takes no hexadecimal text.
    static bool IsValue(const CString& text, uint32_t type, uint32_t format);
    // Digits, a "-" only first, at most one ".", and one "E+" (or "E-") after the first character.
    static bool HasNumericForm(const CString& text);
    // "%1.6E" without trailing zeros where the exponent is large or the value small ("1.5E+10",
    // "1.234E-4"); otherwise "%f" without trailing zeros, cut after its seventh digit ("0.5", "2").
    static CString FloatDisplayForm(float value);
};
