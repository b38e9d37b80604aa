#include "ChartsAndGraphs/ScaleNumberText.h"

#include <cmath>

namespace
{
// The count of integer digits of a "%f" text: the place of its point, without a sign.
int IntegerDigitsOf(const CString& text)
{
    int point = text.Find('.');
    if (point < 0)
        point = text.GetLength();
    return text.GetLength() > 0 && text[0] == '-' ? point - 1 : point;
}
} // namespace

CString ScaleNumberText(double value, const ScaleNumberFormat& format, bool roundDownWide)
{
    CString text;
    if (!format.fixedDecimals)
    {
        text.Format("%.f", std::floor(value));
        return text;
    }
    CString plain;
    plain.Format("%f", value);
    const int integerDigits = IntegerDigitsOf(plain);
    if (format.totalDigits < integerDigits)
    {
        text.Format("%.0f", roundDownWide ? std::floor(value) : value);
        return text;
    }
    int decimals = format.decimalDigits;
    while (decimals > 0 && integerDigits + decimals > format.totalDigits)
        --decimals;
    CString pattern;
    pattern.Format("%%.%df", decimals);
    text.Format(pattern, value);
    return text;
}

// A decimal count above the total (a damaged record) has no place for the point: stars only.
CString ScalePlaceholderText(const ScaleNumberFormat& format)
{
    if (!format.fixedDecimals)
        return "***";
    const int total = format.totalDigits == format.decimalDigits ? format.totalDigits + 1 : format.totalDigits;
    if (total < 0)
        return "***";
    CString text('*', total + 1);
    const int point = total - format.decimalDigits; // from 0
    if (point >= 0 && point < text.GetLength())
        text.SetAt(point, '.');
    return text;
}
