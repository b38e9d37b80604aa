/*
 * Decides a field by walking the type codes in order and letting each object overwrite the result
 * of the one before. A 1 is final and ends the walk, while kUnchanged leaves the earlier result
 * standing. An empty selection, or one of markers alone, gives 0.
 */
#include "GeometryRule.h"

#include <algorithm>

namespace
{
constexpr int32_t kGroupMarker = 15;
constexpr int32_t kTextFigure = 13;
constexpr int32_t kFixedFigure = 6;

bool IsCommandObject(int32_t code)
{
    return (code >= 521 && code <= 524) || code == 530 || code == 531 || code == 536;
}

bool IsShapedFigure(int32_t code)
{
    return code == 3 || code == 4 || code == 5 || code == 7 || code == 8;
}

// Another object than markers and command objects is selected as well.
bool IsMixed(const GeometrySelection& selection)
{
    return std::any_of(selection.typeCodes.begin(), selection.typeCodes.end(),
                       [](int32_t code) { return code != kGroupMarker && !IsCommandObject(code); });
}

// Stays inside the scan: GeometryRuleResult drops it and never returns it.
constexpr int kUnchanged = -1;

int ResultForObject(GeometryField field, int32_t code, const GeometrySelection& selection)
{
    bool position = field == GeometryField::X || field == GeometryField::Y;
    // Markers count here: {15, 3} is not a lone object, so Height without a group selection gives
    // 1, not 2.
    bool only = selection.typeCodes.size() == 1;
    bool group = selection.groupSelection;
    if (IsCommandObject(code))
    {
        // {521} alone gives 1 for X; {521, 13} gives 0, since the 13 makes it mixed and itself
        // changes nothing.
        if (position)
            return IsMixed(selection) ? 0 : 1;
        return IsMixed(selection) && group ? 0 : 1;
    }
    if (position)
        return kUnchanged;
    if (code == kFixedFigure)
        return 1;
    if (code == kTextFigure)
    {
        if (only)
            return selection.textFigureSizing != 1 ? 2 : kUnchanged;
        return group ? 0 : 1;
    }
    if (IsShapedFigure(code) && field == GeometryField::Height)
    {
        if (only)
            return 2;
        return group ? 0 : 1;
    }
    // Several objects outside a group selection forbid the sizes.
    return only || group ? 0 : 1;
}
} // namespace

int GeometryRuleResult(GeometryField field, const GeometrySelection& selection)
{
    int result = 0;
    for (int32_t code : selection.typeCodes)
    {
        if (code == kGroupMarker)
            continue;
        int objectResult = ResultForObject(field, code, selection);
        if (objectResult != kUnchanged)
            result = objectResult;
        if (result == 1)
            break;
    }
    return result;
}
