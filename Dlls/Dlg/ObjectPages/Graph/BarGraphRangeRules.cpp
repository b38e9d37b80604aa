/*
 * Holds the rules by which a bar graph's base value, minimum and maximum are shown, edited,
 * checked and read, all as texts. DefaultText and InitialText produce a text, KillFocusText,
 * SetActiveText and SpinText reshape it, CheckConstant and CheckOrder judge it, and ReadConstant
 * turns it into a number. Nearly every routine first settles which of three notations applies:
 * real, hexadecimal or decimal integer. The one piece of outside state is the bound series'
 * realNumberLimits flag, so the same text can be treated differently from one series to another.
 */
#include "ObjectPages/Graph/BarGraphRangeRules.h"

#include <cmath>
#include <cstdlib>

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"

namespace
{
// The data type number is the index, so the order of the pairs must stay: the first is type 0, the
// last type 10. The upper bound of type 2 does not fit a signed 32-bit integer, hence the 64-bit
// fields.
constexpr BarGraphRangeRules::IntegerRange kRanges[BarGraphRangeRules::kTypeCount] = {
    {0, 65535},   {-32768, 32767},      {0, 4294967295LL},    {-2147483648LL, 2147483647LL},
    {-999, 9999}, {-9999999, 99999999}, {-9999999, 99999999}, // the real type's spin range; its constants
                                                              // meet the real limits
    {0, 9999},    {0, 99999999},        {-999, 9999},         {-9999999, 99999999},
};

constexpr double kRealSmallest = 1.18e-38;
constexpr double kRealLargest = 3.4e38;
// the texts of a new constant: 0 for the base value and the minimum, 100 for the maximum
constexpr double kDefaults[BarGraphRangeRules::kValueCount] = {0.0, 0.0, 100.0};
constexpr int kMaximumHexDigits = 16;

CString Formatted(LPCSTR format, double value)
{
    CString text;
    text.Format(format, value);
    return text;
}

// A negative value takes all sixteen digits whatever its data type: -1 becomes sixteen F, which
// ReadHexadecimal turns back into -1.
CString Hexadecimal(int64_t value)
{
    CString text;
    text.Format("%I64X", value);
    return text;
}

CString Lower(const CString& text)
{
    CString lower = text;
    lower.MakeLower();
    return lower;
}

bool HasExponent(const CString& text)
{
    // Finds the marker in lower case and after the first character, so a capital E has to be
    // lowered or refused before a text gets here.
    return text.Find("e+") > 0 || text.Find("e-") > 0;
}

// The 64-bit integer a C reading takes from the text: digits after an optional sign, up to the first
// other character.
int64_t LeadingInteger(const CString& text)
{
    return _atoi64(text);
}

bool IsWhole(double value)
{
    // The bound keeps large values out of the plain form: 1e+10 is whole but not below 2147483648,
    // so Normalise leaves it as 1e+10 instead of writing out its digits.
    return std::fabs(value) < 2147483648.0 && value == std::trunc(value);
}
} // namespace

bool BarGraphRangeRules::RangeOf(int dataType, IntegerRange& range)
{
    if (dataType < 0 || dataType >= kTypeCount)
        return false;
    range = kRanges[dataType];
    return true;
}

bool BarGraphRangeRules::TakesRealLimits(int dataType)
{
    return dataType == kRealType && DialogLibraryState::Series().realNumberLimits;
}

int BarGraphRangeRules::OfferedType(int storedType)
{
    return OfferedType(storedType, kOfferedTypes);
}

int BarGraphRangeRules::OfferedType(int storedType, int offeredTypes)
{
    return storedType >= 1 && storedType < offeredTypes ? storedType : 0;
}

bool BarGraphRangeRules::PassesDecimalRule(const CString& text)
{
    const int length = text.GetLength();
    int exponent = text.Find("e+", 1);
    if (exponent < 0)
        exponent = text.Find("e-", 1);
    bool point = false;
    for (int i = 0; i < length; ++i)
    {
        const char ch = text[i];
        // In 1.5e+3 the marker is at 3; the loop steps over both of its characters and goes on
        // with the last digit. A second marker is refused, since its e is no digit.
        if (i == exponent)
        {
            ++i; // the marker's sign
            continue;
        }
        if (ch >= '0' && ch <= '9')
            continue;
        if (ch == '-' && i == 0)
            continue;
        if (ch == '.' && !point)
        {
            point = true;
            continue;
        }
        return false;
    }
    return true;
}

bool BarGraphRangeRules::WithinRealLimits(double value)
{
    const double magnitude = std::fabs(value);
    // Zero needs its own test because its magnitude lies below the smallest limit.
    return value == 0.0 || (magnitude >= kRealSmallest && magnitude <= kRealLargest);
}

CString BarGraphRangeRules::DefaultText(Value value, int dataType, int hexNotation)
{
    // The maximum's 100 starts as 64 in hexadecimal, as 100.0 with real limits and as 100
    // otherwise.
    if (IsHexadecimal(dataType, hexNotation))
        return Hexadecimal(static_cast<int64_t>(kDefaults[value]));
    if (TakesRealLimits(dataType))
        return Formatted(value == kMaximum ? "%.1f" : "%e", kDefaults[value]);
    return Formatted("%.0f", kDefaults[value]);
}

CString BarGraphRangeRules::InitialText(Value value, double constant, int dataType, int hexNotation)
{
    if (TakesRealLimits(dataType))
    {
        // Real constants open in exponent form with six decimals. A minimum of 0 gets four, and a
        // maximum equal to 100 in 32-bit precision opens as 100.0.
        CString text = Formatted("%e", constant);
        if (WithinRealLimits(constant))
        {
            if (value == kMinimum && constant == 0.0)
                text = Formatted("%.4e", constant);
            else if (value == kMaximum && static_cast<float>(constant) == 100.0f)
                text = Formatted("%.1f", constant);
        }
        return text;
    }
    if (IsHexadecimal(dataType, hexNotation))
        return Hexadecimal(static_cast<int64_t>(constant));
    return Formatted("%.0f", constant);
}

CString BarGraphRangeRules::TrimFractionZeros(const CString& text)
{
    const int point = text.Find('.');
    if (point < 0 || HasExponent(text) || text.GetLength() - point - 1 <= 1)
        return text;
    int end = text.GetLength();
    // At least one digit stays after the point: 1.500 becomes 1.5 and 2.000 becomes 2.0.
    while (end > point + 2 && text[end - 1] == '0')
        --end;
    const int digits = end - point - 1;
    if (digits == text.GetLength() - point - 1)
        return text;
    CString format;
    // The doubled percent sign survives this step, so 2 digits give the format "%.2f" for the next
    // one.
    format.Format("%%.%df", digits);
    return Formatted(format, static_cast<float>(std::atof(text)));
}

CString BarGraphRangeRules::Normalise(const CString& text, int dataType)
{
    const CString lower = Lower(text);
    if (!TakesRealLimits(dataType))
        return lower;
    const double value = std::atof(lower);
    // The order of these tests decides the form. Zero, or a value too small for a 32-bit float,
    // takes the exponent form first; then length counts, so 1234.56 with 7 characters becomes
    // 1.2346e+03; a shorter whole number such as 150 becomes 150.0, and 1234.5 stays.
    if (static_cast<float>(value) == 0.0f)
        return Formatted("%.4e", value);
    if (lower.GetLength() >= 7)
        return Formatted("%.4e", value);
    if (IsWhole(value))
        return Formatted("%.1f", value);
    return TrimFractionZeros(lower);
}

// A series of whole-number limits keeps every text as typed.
CString BarGraphRangeRules::KillFocusText(const CString& text, int dataType, int hexNotation)
{
    if (!DialogLibraryState::Series().realNumberLimits)
        return text;
    const CString lower = Lower(text);
    // A text that breaks the rule must not reach Normalise, whose atof stops at the first bad
    // character: with real limits 12x would turn into 12.0 and the typing error would be lost.
    if (IsHexadecimal(dataType, hexNotation) || !PassesDecimalRule(lower))
        return lower;
    if (HasExponent(lower) && !WithinRealLimits(std::atof(lower)))
        return lower;
    return Normalise(lower, dataType);
}

CString BarGraphRangeRules::SetActiveText(Value value, const CString& text, int dataType, int hexNotation)
{
    if (IsHexadecimal(dataType, hexNotation) || !PassesDecimalRule(text))
        return text;
    CString shown = text;
    // Trimming has to come first, because Normalise goes by length: with real limits a base of
    // 1.50000 becomes 1.5 and stays so, while a minimum with the same text becomes 1.5000e+00.
    if (value == kBase)
        shown = TrimFractionZeros(shown);
    return Normalise(shown, dataType);
}

CString BarGraphRangeRules::SpinText(const CString& text, int delta, const IntegerRange& range,
                                     bool hubTakesInteger, int dataType, int hexNotation)
{
    // This start value stands when the text is empty, is no integer or cannot be read as
    // hexadecimal; the delta is then not applied.
    int64_t result = range.lowest;
    if (IsHexadecimal(dataType, hexNotation))
    {
        int64_t value = 0;
        if (ReadHexadecimal(Lower(text), value))
            result = value - delta;
    }
    else if (!text.IsEmpty() && hubTakesInteger)
        result = LeadingInteger(text) - delta;
    // The delta is subtracted, so -1 counts up: 65535 of type 0 gives 65536 and is brought back to
    // 65535.
    if (result > range.highest)
        result = range.highest;
    if (result < range.lowest)
        result = range.lowest;
    if (IsHexadecimal(dataType, hexNotation))
        return Hexadecimal(result);
    return Formatted("%.0f", static_cast<double>(result));
}

bool BarGraphRangeRules::ReadHexadecimal(const CString& text, int64_t& value)
{
    const int length = text.GetLength();
    // Sixteen digits fill 64 bits, so the conversion below cannot overflow. On refusal the value
    // is left untouched.
    if (length == 0 || length > kMaximumHexDigits)
        return false;
    for (int i = 0; i < length; ++i)
    {
        const char ch = text[i];
        // Each character is checked beforehand because strtoull would also accept leading spaces,
        // a sign or a 0x prefix, and would stop silently at a bad character.
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F')))
            return false;
    }
    // sixteen digits are the two's complement pattern "%I64X" shows a negative value with
    value = static_cast<int64_t>(std::strtoull(text, nullptr, 16));
    return true;
}

bool BarGraphRangeRules::CheckConstant(Value value, const CString& text, int dataType, int hexNotation,
                                       const IntegerRange& range)
{
    const CString lower = Lower(text);
    if (lower.IsEmpty())
        return false;
    if (IsHexadecimal(dataType, hexNotation))
    {
        int64_t read = 0;
        // The pattern is read in 64 bits, not in the width of the type: FFFF is 65535 and is
        // refused for type 1, whose -1 takes sixteen F.
        return ReadHexadecimal(lower, read) && read >= range.lowest && read <= range.highest;
    }
    // The minus is cut off when the integer part is negative, so -5 is tested as 5. The integer
    // part of -0.5 is 0, so it is tested whole, and the rule accepts its leading minus.
    const CString unsignedPart = LeadingInteger(lower) < 0 ? lower.Mid(1) : lower;
    if (!PassesDecimalRule(unsignedPart))
        return false;
    if (TakesRealLimits(dataType))
        return WithinRealLimits(std::atof(lower));
    // The base value is compared with its fraction, the other two by their integer part: against 0
    // to 9999, 9999.5 is refused as a base but counts as 9999 for a maximum.
    if (value == kBase)
    {
        const double read = std::atof(lower);
        return read >= static_cast<double>(range.lowest) && read <= static_cast<double>(range.highest);
    }
    const int64_t read = LeadingInteger(lower);
    return read >= range.lowest && read <= range.highest;
}

int BarGraphRangeRules::RefusalOf(Value value)
{
    static const int kMessages[kValueCount] = {124, 125, 126};
    return kMessages[value];
}

double BarGraphRangeRules::OrderValue(const CString& text, int dataType, int hexNotation)
{
    if (IsHexadecimal(dataType, hexNotation))
        return ReadConstant(text, dataType, hexNotation);
    // Unlike ReadConstant, this keeps the fraction for integer types too, so 1.2 and 1.9 compare
    // as different values and not both as 1.
    return std::atof(text);
}

int BarGraphRangeRules::CheckOrder(const CString (&texts)[kValueCount], const int (&sources)[kValueCount],
                                   int dataType, int hexNotation, Value& refused)
{
    const bool baseConstant = sources[kBase] == 0;
    const bool minimumConstant = sources[kMinimum] == 0;
    const bool maximumConstant = sources[kMaximum] == 0;
    const double base = OrderValue(texts[kBase], dataType, hexNotation);
    const double minimum = OrderValue(texts[kMinimum], dataType, hexNotation);
    const double maximum = OrderValue(texts[kMaximum], dataType, hexNotation);
    // Limits that come from a device have no value to compare here, so both must be constants.
    // Equal limits are refused as well.
    if (minimumConstant && maximumConstant && !(maximum > minimum))
    {
        refused = kMinimum;
        return TXT_MSG_UPPER_LIMIT_NOT_ABOVE_LOWER;
    }
    bool outside = false;
    // The base is held against whichever limits are constants and may equal either of them. With
    // no constant limit, or a base that is not constant, nothing is compared.
    if (baseConstant && minimumConstant && maximumConstant)
        outside = base < minimum || base > maximum;
    else if (baseConstant && minimumConstant)
        outside = base < minimum;
    else if (baseConstant && maximumConstant)
        outside = base > maximum;
    if (outside)
    {
        refused = kBase;
        return 259;
    }
    return 0;
}

double BarGraphRangeRules::ReadConstant(const CString& text, int dataType, int hexNotation)
{
    if (TakesRealLimits(dataType))
        return std::atof(text);
    if (IsHexadecimal(dataType, hexNotation))
    {
        int64_t value = 0;
        return ReadHexadecimal(text, value) ? static_cast<double>(value) : 0.0;
    }
    // The reading stops at the first character that is no digit, so 12.9 is kept as 12.
    return static_cast<double>(LeadingInteger(text));
}

int BarGraphRangeRules::IntegerDigitCount(const CString& text, int dataType, int hexNotation)
{
    // The sign and the fraction do not count: -123 gives 3, and a real 0.5 gives 1 for its 0. A
    // hexadecimal text is counted by its decimal digits, so FF, being 255, gives 3.
    const double whole = std::trunc(std::fabs(ReadConstant(text, dataType, hexNotation)));
    return Formatted("%.0f", whole).GetLength();
}

int BarGraphRangeRules::RangeDigitCount(const CString& minimum, const CString& maximum, int minimumSource,
                                        int maximumSource, int dataType, int hexNotation)
{
    const int low = minimumSource == 0 ? IntegerDigitCount(minimum, dataType, hexNotation) : 0;
    const int high = maximumSource == 0 ? IntegerDigitCount(maximum, dataType, hexNotation) : 0;
    // A minimum of -1000 and a maximum of 50 give 4, so the minimum can be the one that decides.
    return low > high ? low : high;
}
