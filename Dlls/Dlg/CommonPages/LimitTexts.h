// The texts of the data-over limits as constants: the ranges of the data types, the forms in which a
// limit is shown (decimal, hexadecimal, and the exponent forms of 32-bit floating point, type 6, with
// the three-digit exponents of the C runtime the panels' tools print with), the real-number text
// check, and the reading of a typed limit for the checks and the record.
#pragma once
#include <cstdint>

#include "CString.h"

class LimitTexts
{
public:
    static constexpr uint32_t kFloatType = 6;
    static constexpr uint32_t kDecimal = 0;
    static constexpr uint32_t kHexadecimal = 1;
    static constexpr double kFloatMaximum = 3.4e38;
    static constexpr double kFloatSmallest = 1.18e-38;

    struct Range
    {
        int64_t minimum;
        int64_t maximum;
    };
    // The constant range of a data type; false for a type the table lacks (the caller keeps its range).
    static bool RangeOf(uint32_t dataType, Range& range);

    // "%.<precision>e" with an exponent of at least three digits.
    static CString Exponent(double value, int precision);
    // "%.<precision>f".
    static CString Fixed(double value, int precision);
    // Upper-case hexadecimal digits of the value's 64 bits.
    static CString Hex(uint64_t value);

    // Type 6's display rule: a zero (zero form) becomes "%.4e" text, exactly 100 (hundred form) "100.0";
    // true when the rule changed the text.
    static bool ApplyZeroForm(double value, CString& text);
    static bool ApplyHundredForm(double value, CString& text);
    // Type 6's normalisation of a typed text (zero form first; long texts in exponent form; whole
    // numbers with one decimal; trailing zeros of the decimals dropped).
    static CString Normalised(const CString& text);
    // An optional leading '-', digits with at most one '.', and at most one exponent mark "e+" or "e-"
    // followed by digits; the empty text passes.
    static bool IsRealNumberText(const CString& text);
    // What a limit edit shows when it loses the focus in constant mode.
    static CString AfterEditing(const CString& text, uint32_t dataType);
    // The text a stored constant is loaded with, lower or upper limit.
    static CString Loaded(double constant, uint32_t numberFormat, uint32_t dataType, bool upper);
    // The texts of a limit that is off, and the default texts a limit check sets.
    static CString OffText(uint32_t numberFormat, bool upper);
    static CString DefaultText(uint32_t numberFormat, uint32_t dataType, bool upper);

    // A typed limit read for the checks: valid (the text is a number of the format; hexadecimal texts
    // of at most 16 digits), its integer (truncated; saturated beyond 64 bits) and its floating value.
    struct Reading
    {
        bool valid = false;
        int64_t integer = 0;
        double real = 0.0;
    };
    static Reading Read(const CString& text, uint32_t numberFormat, uint32_t dataType);
    static bool IsHexText(const CString& text);
    // Whether the reading lies in the range (type 6: the single-precision limits).
    static bool InRange(const Reading& reading, uint32_t dataType, const Range& range);
    // The constant the record stores for a typed limit.
    static double StoredValue(const CString& text, uint32_t numberFormat, uint32_t dataType);
    // A value's text for the spin steps: "%X" or "%.0f".
    static CString StepText(int64_t value, uint32_t numberFormat);
};
