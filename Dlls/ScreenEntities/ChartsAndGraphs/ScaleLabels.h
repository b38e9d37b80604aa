// The numbers at the major ticks of the graph parts' linear scales. A scale end read from a device
// word has no number: with both ends read every tick shows the placeholder, with one read only the
// tick of the constant end shows its number. Between constant ends the value steps by the range over
// the division count, across zero by the maximum plus the minimum's whole part.
#pragma once
#include <vector>

#include "ChartsAndGraphs/ScaleNumberText.h"

struct ScaleEnds
{
    double minimum = 0;
    double maximum = 100;
    bool minimumFromAddress = false;
    bool maximumFromAddress = false;
};

// How the numbers are written while both ends are constants and while only one is.
struct ScaleLabelRule
{
    ScaleNumberFormat bothConstant;
    bool roundDownBothConstant = true;
    ScaleNumberFormat oneConstant;
    bool roundDownOneConstant = true;
    CString placeholder = "***";
};

// The divisions + 1 labels from the maximum down to the minimum; none below one division.
std::vector<CString> FallingScaleLabels(const ScaleEnds& ends, int divisions, const ScaleLabelRule& rule);
// The divisions + 1 labels from the minimum up to the maximum; none below one division.
std::vector<CString> RisingScaleLabels(const ScaleEnds& ends, int divisions, const ScaleLabelRule& rule);
