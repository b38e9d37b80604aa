// How the layout of a placed part drawn from a complex design is made and kept in step with the
// part's rectangle: one area per component (the list layer, then each item's key design), built
// from the design or from stored area rectangles, and scaled by the ratio of the part's size to
// the size the layout reached last.
#pragma once
#include "CComplexDesign.h"
#include "Records/Designs/CPartLayout.h"
#include "Records/ScreenObjects/DesignRectList.h"
#include "Records/ScreenObjects/PartsRecord.h"

class PartLayoutBuilder
{
public:
    // A new layout of the design for the part, its areas at the components' own extents.
    static CPartLayout* Build(const CComplexDesign& design, const PartsRecord& record);
    // The layout refilled from another design, under the same key.
    static void Refill(CPartLayout& layout, const CComplexDesign& design, const PartsRecord& record);
    // 0 at an area numbered 0 (those before it stay scaled); else 1.
    static int Scale(CPartLayout& layout, const PartsRecord& record);
    // The union of stored area rectangles (screen units), which a stored part's rectangle becomes.
    static RECT UnionOf(const DesignRectList& rects);
    // A new layout from stored rectangles around their union, for a part showing the design number;
    // null when a component has no rectangle.
    static CPartLayout* FromRects(const CComplexDesign& design, const DesignRectList& rects,
                                  int32_t designNumber);

private:
    static std::vector<const CPartDesign*> Components(const CComplexDesign& design);
    static DesignAreaLayout MakeArea(const CPartDesign& component);
};
