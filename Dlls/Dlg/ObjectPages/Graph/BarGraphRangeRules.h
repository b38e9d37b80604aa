// The number rules of the bar graph's three range values (the base value, the minimum and the
// maximum): the integer range of each data type, the texts a constant starts with, shows and is
// normalised to, the checks OK runs on them and their reading into the record. Pure routines over
// texts, so that every rule is tested without a window.
//
// A constant of an integer type is shown and read in one base: hexadecimal while the record's
// hexadecimal notation is 1, decimal otherwise; each text is checked in that same base. The real
// type (6) is always decimal.
#pragma once

#include <cstdint>

#include "CString.h"

class BarGraphRangeRules
{
public:
    enum Value
    {
        kBase = 0,
        kMinimum = 1,
        kMaximum = 2,
    };
    static constexpr int kValueCount = 3;
    static constexpr int kRealType = 6;
    // the data types the page offers (0 to 6); the record may name 7 to 10 too
    static constexpr int kOfferedTypes = 7;
    static constexpr int kTypeCount = 11;

    struct IntegerRange
    {
        int64_t lowest;
        int64_t highest;
    };

    // The range of a data type; false, with the range unchanged, for a type outside 0 to 10.
    static bool RangeOf(int dataType, IntegerRange& range);
    // The type the data-type list shows for a stored type (and writes back): 1 to 6 stay, all else 0;
    // of a shorter list, the types it lists from 1 stay.
    static int OfferedType(int storedType);
    static int OfferedType(int storedType, int offeredTypes);
    // Whether the limits of a data type are real numbers: the real type, where the bound series takes
    // real-number limits; every other limit is a whole number.
    static bool TakesRealLimits(int dataType);
    static bool IsHexadecimal(int dataType, int hexNotation)
    {
        return hexNotation == 1 && dataType != kRealType;
    }

    // Digits, a '-' only first, one '.', and one exponent marker "e+" (or else "e-") after the first
    // character. An empty text passes.
    static bool PassesDecimalRule(const CString& text);
    // Whether a real lies within the 32-bit real's limits: 0, or a magnitude of 1.18e-38 to 3.4e38.
    static bool WithinRealLimits(double value);

    // The text of a constant after a data-type change or a switch to constant.
    static CString DefaultText(Value value, int dataType, int hexNotation);
    // The text a constant opens with.
    static CString InitialText(Value value, double constant, int dataType, int hexNotation);
    // The real type's normal form of a text (lower case); other types' texts are only lower-cased.
    static CString Normalise(const CString& text, int dataType);
    // The digits after a '.' without their trailing zeros (no change to a text with an exponent).
    static CString TrimFractionZeros(const CString& text);
    // The text an edit shows once it loses the focus (a decimal text outside the real limits stays;
    // every text stays in a series without real-number limits).
    static CString KillFocusText(const CString& text, int dataType, int hexNotation);
    // The text a page shows when it becomes active; the base value loses its fraction's zeros first.
    static CString SetActiveText(Value value, const CString& text, int dataType, int hexNotation);
    // A spin step: the text's value minus the delta within the range; an empty text or one that is no
    // integer (the hub's verdict on it without a leading '-') starts at the range's lowest value.
    static CString SpinText(const CString& text, int delta, const IntegerRange& range, bool hubTakesInteger,
                            int dataType, int hexNotation);

    // The check OK runs on a constant; false when it is refused.
    static bool CheckConstant(Value value, const CString& text, int dataType, int hexNotation,
                              const IntegerRange& range);
    // The message of a refused constant: 124, 125 or 126.
    static int RefusalOf(Value value);
    // The order checks over the three texts and their sources (1 device): 0 when they pass, else the
    // message (the maximum not above the minimum, 259 base value outside them) and the refused value.
    static int CheckOrder(const CString (&texts)[kValueCount], const int (&sources)[kValueCount],
                          int dataType, int hexNotation, Value& refused);
    // The value of a constant's text as the record keeps it.
    static double ReadConstant(const CString& text, int dataType, int hexNotation);
    // The larger of the integer digit counts of the minimum and maximum constants (0 with neither).
    static int RangeDigitCount(const CString& minimum, const CString& maximum, int minimumSource,
                               int maximumSource, int dataType, int hexNotation);
    static int IntegerDigitCount(const CString& text, int dataType, int hexNotation);

private:
    static double OrderValue(const CString& text, int dataType, int hexNotation);
    static bool ReadHexadecimal(const CString& text, int64_t& value);
};
