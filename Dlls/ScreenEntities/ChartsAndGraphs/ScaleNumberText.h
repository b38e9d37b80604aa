// The numbers on the scales of the graph parts (meter, trend chart, bar graph): a float scale with
// fixed decimals fits its total digit count, every other scale shows whole numbers rounded down; a
// scale end read from a device word shows a placeholder of the same shape.
#pragma once
#include "CString.h"

struct ScaleNumberFormat
{
    bool fixedDecimals = false; // a float value shown with the digit counts below
    int totalDigits = 6;
    int decimalDigits = 3;
};

// The text of a value. A value with more integer digits than the total shows no decimals, rounded
// down unless roundDownWide is false.
CString ScaleNumberText(double value, const ScaleNumberFormat& format, bool roundDownWide = true);
// "***" for whole numbers; for fixed decimals stars with the point where the number's would stand.
CString ScalePlaceholderText(const ScaleNumberFormat& format);
