// The area requests on a placed part's layout: which area a point falls in (that area alone stays
// enabled), the areas as a list relative to the part, and the areas the user dragged written back,
// the layout and the part's rectangle then fitted round them. An area numbered 0 takes part in none.
#pragma once
#include <windows.h>

#include "Records/Designs/CPartLayout.h"
#include "Records/ScreenObjects/DesignRectList.h"
#include "Records/ScreenObjects/PartsRecord.h"

class PartLayoutAreas
{
public:
    // 1 when an area of the part at (left, top) holds the point; afterwards only that area is enabled.
    static int HitTest(CPartLayout& layout, POINT point, POINT partOrigin);
    // The areas (or only the enabled ones) in the layout's order, after emptying the list.
    static void List(const CPartLayout& layout, DesignRectList& out, bool enabledOnly);
    // 0 for an empty list; else every listed area takes its new rectangle and the record's rectangle
    // and the layout are fitted round the areas.
    static int Store(CPartLayout& layout, const DesignRectList& areas, PartsRecord& record);
    // Enables every area; 0, with the areas before it enabled, at an area numbered 0.
    static int EnableAll(CPartLayout& layout);

private:
    static void TakeRectangle(DesignAreaLayout& area, const DesignRectItem& item);
    static POINT Normalise(CPartLayout& layout, POINT shift, POINT* extent);
};
