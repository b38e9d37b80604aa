/*
 * Turns the ends of a scale and its division count into the texts of its ticks. Both walks carry a
 * running value from one end to the other and leave it to LabelText whether a tick gets its number
 * or the placeholder. The last tick takes the far end itself instead of the running value, so it
 * shows the set limit whatever the steps have added up to.
 */
#include "ChartsAndGraphs/ScaleLabels.h"

#include <cmath>

namespace
{
bool SameSign(const ScaleEnds& ends)
{
    return (ends.minimum >= 0 && ends.maximum >= 0) || (ends.minimum <= 0 && ends.maximum <= 0);
}

bool AcrossZero(const ScaleEnds& ends)
{
    return ends.maximum > 0 && ends.minimum < 0;
}

// The text of one tick; the tick is that of the constant end when the other end is read.
CString LabelText(const ScaleEnds& ends, const ScaleLabelRule& rule, double value, bool atMinimum,
                  bool atMaximum)
{
    if (!ends.minimumFromAddress && !ends.maximumFromAddress)
        return ScaleNumberText(value, rule.bothConstant, rule.roundDownBothConstant);
    if (ends.minimumFromAddress != ends.maximumFromAddress)
    {
        const bool constantEnd = ends.minimumFromAddress ? atMaximum : atMinimum;
        if (constantEnd)
            return ScaleNumberText(value, rule.oneConstant, rule.roundDownOneConstant);
    }
    return rule.placeholder;
}
} // namespace

std::vector<CString> FallingScaleLabels(const ScaleEnds& ends, int divisions, const ScaleLabelRule& rule)
{
    std::vector<CString> labels;
    if (divisions < 1)
        return labels;
    // From 100 down to -50.5 in 4 divisions the step is (100 + 50) / 4 = 37.5, so the values are
    // 100, 62.5, 25 and -12.5, and then -50.5 itself.
    double value = ends.maximum;
    for (int k = 1; k <= divisions + 1; ++k)
    {
        const bool last = k == divisions + 1;
        labels.push_back(LabelText(ends, rule, last ? ends.minimum : value, last, k == 1));
        if (SameSign(ends))
            value -= (ends.maximum - ends.minimum) / divisions;
        else if (AcrossZero(ends))
            value -= (ends.maximum + std::fabs(std::trunc(ends.minimum))) / divisions;
    }
    return labels;
}

std::vector<CString> RisingScaleLabels(const ScaleEnds& ends, int divisions, const ScaleLabelRule& rule)
{
    std::vector<CString> labels;
    if (divisions < 1)
        return labels;
    double value = ends.minimum;
    for (int k = 1; k <= divisions + 1; ++k)
    {
        const bool last = k == divisions + 1;
        labels.push_back(LabelText(ends, rule, last ? ends.maximum : value, k == 1, last));
        // Across zero each value is worked out afresh from the minimum, so rounding does not build
        // up; at k = 1 this is already the value of the second tick.
        if (SameSign(ends))
            value += (ends.maximum - ends.minimum) / divisions;
        else if (AcrossZero(ends))
            value = ends.minimum + k * (ends.maximum - ends.minimum) / divisions;
    }
    return labels;
}
