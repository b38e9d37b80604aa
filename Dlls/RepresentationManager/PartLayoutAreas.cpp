/*
 * Works on the area map of the layout it is given and keeps no state between calls. The walks read
 * an entry into a local copy, so a change reaches the map only through operator[] or SetAt. Store
 * runs the longest path: TakeRectangle puts a listed rectangle into its area, Normalise shifts the
 * areas to a common corner and measures them, and Store then moves the record's points and the
 * layout's origin to match. Area rectangles are relative to the part's corner, the record's points
 * are not.
 */
#include "PartLayoutAreas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// The right and bottom edges lie outside: where one area ends at x = 10 and the next begins there,
// 10 falls in the second alone.
bool Contains(const DesignAreaRect& r, POINT point)
{
    return r.left <= point.x && point.x < r.right && r.top <= point.y && point.y < r.bottom;
}

// The factor by which a side grows; 0 (no change) for a side of no length, which has no factor.
float Factor(int32_t newLength, int32_t oldLength)
{
    if (oldLength == 0)
        return 0.0f;
    // The new length may come in negative, as TakeRectangle passes left minus right: 10 - 110 =
    // -100 over an old width of 50 gives 2.0.
    return static_cast<float>(static_cast<double>(std::abs(newLength)) / static_cast<double>(oldLength));
}
} // namespace

int PartLayoutAreas::HitTest(CPartLayout& layout, POINT point, POINT partOrigin)
{
    // Everything numbered is switched off before the search, so a miss leaves none of those areas
    // enabled.
    POSITION position = layout.Areas.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t number = 0;
        DesignAreaLayout area;
        layout.Areas.GetNextAssoc(position, number, area);
        if (number != 0)
            layout.Areas[number].Enabled = 0;
    }
    position = layout.Areas.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t number = 0;
        DesignAreaLayout area;
        layout.Areas.GetNextAssoc(position, number, area);
        if (number == 0)
            continue;
        // The point is not relative to the part, so the area is moved out to it: left 20 in a part
        // at 100 is tested as 120.
        const DesignAreaRect placed = {area.AreaRect.left + partOrigin.x, area.AreaRect.top + partOrigin.y,
                                       area.AreaRect.right + partOrigin.x,
                                       area.AreaRect.bottom + partOrigin.y};
        if (Contains(placed, point))
        {
            // Where areas overlap, the first in the map's order wins.
            layout.Areas[number].Enabled = 1;
            return 1;
        }
    }
    return 0;
}

void PartLayoutAreas::List(const CPartLayout& layout, DesignRectList& out, bool enabledOnly)
{
    out.m_Items.RemoveAll();
    POSITION position = layout.Areas.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t number = 0;
        DesignAreaLayout area;
        layout.Areas.GetNextAssoc(position, number, area);
        if (number == 0 || (enabledOnly && area.Enabled != 1))
            continue;
        DesignRectItem item;
        item.m_ElementNumber = static_cast<int32_t>(number);
        item.m_ElementWord1 = area.IdPointX;
        item.m_ElementWord2 = area.IdPointY;
        item.m_Left = area.AreaRect.left;
        item.m_Top = area.AreaRect.top;
        item.m_Right = area.AreaRect.right;
        item.m_Bottom = area.AreaRect.bottom;
        out.m_Items.Add(item);
    }
}

void PartLayoutAreas::TakeRectangle(DesignAreaLayout& area, const DesignRectItem& item)
{
    // Both factors need the old rectangle, so they are taken before it is replaced below. A side
    // dragged to no length also gives 0 and keeps its scale, which would otherwise become 0 for
    // good.
    const float fx = Factor(item.m_Left - item.m_Right, area.AreaRect.right - area.AreaRect.left);
    const float fy = Factor(item.m_Top - item.m_Bottom, area.AreaRect.bottom - area.AreaRect.top);
    if (fx != 0.0f)
        area.ScaleX *= fx;
    if (fy != 0.0f)
        area.ScaleY *= fy;
    area.AreaRect = {item.m_Left, item.m_Top, item.m_Right, item.m_Bottom};
    // Keeps the rule that the offset plus the scaled anchor is the area's left edge: left 50,
    // anchor 20 and scale 2 give 50 - 40 = 10.
    area.OffsetX =
        item.m_Left - static_cast<int32_t>(std::trunc(static_cast<float>(area.AnchorX) * area.ScaleX));
    area.OffsetY =
        item.m_Top - static_cast<int32_t>(std::trunc(static_cast<float>(area.AnchorY) * area.ScaleY));
}

// Moves the areas so that none starts left of or above the layout's corner; answers the shift and
// the areas' right and bottom extent.
POINT PartLayoutAreas::Normalise(CPartLayout& layout, POINT shift, POINT* extent)
{
    // A move to the left or up counts as 0 here; the areas' own edges below decide whether the
    // corner has to go negative.
    shift = {std::max<LONG>(shift.x, 0), std::max<LONG>(shift.y, 0)};
    *extent = {0, 0};
    POSITION position = layout.Areas.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t number = 0;
        DesignAreaLayout area;
        layout.Areas.GetNextAssoc(position, number, area);
        if (number == 0)
            continue;
        // The smallest edge wins: a shift of 5 with areas at -3 and 8 becomes -3, and the areas
        // end up at 0 and 11.
        shift = {std::min<LONG>(shift.x, area.AreaRect.left), std::min<LONG>(shift.y, area.AreaRect.top)};
        *extent = {std::max<LONG>(extent->x, area.AreaRect.right),
                   std::max<LONG>(extent->y, area.AreaRect.bottom)};
    }
    if (shift.x == layout.LayoutRect.left && shift.y == layout.LayoutRect.top)
        return shift;
    position = layout.Areas.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t number = 0;
        DesignAreaLayout area;
        layout.Areas.GetNextAssoc(position, number, area);
        if (number == 0)
            continue;
        DesignAreaLayout& moved = layout.Areas[number];
        moved.OffsetX -= shift.x;
        moved.OffsetY -= shift.y;
        moved.AreaRect = {moved.AreaRect.left - shift.x, moved.AreaRect.top - shift.y,
                          moved.AreaRect.right - shift.x, moved.AreaRect.bottom - shift.y};
        moved.ScaledOffsetX = static_cast<float>(moved.OffsetX);
        moved.ScaledOffsetY = static_cast<float>(moved.OffsetY);
    }
    return shift;
}

int PartLayoutAreas::Store(CPartLayout& layout, const DesignRectList& areas, PartsRecord& record)
{
    if (areas.m_Items.GetSize() == 0)
        return 0;
    POINT shift = {0, 0};
    for (int i = 0; i < areas.m_Items.GetSize(); ++i)
    {
        const DesignRectItem& item = areas.m_Items[i];
        const auto number = static_cast<uint32_t>(item.m_ElementNumber);
        DesignAreaLayout area;
        if (!layout.Areas.Lookup(number, area))
            continue;
        // Measured before TakeRectangle overwrites the old edges; with several listed areas the
        // last one found sets the shift.
        shift = {item.m_Left - area.AreaRect.left, item.m_Top - area.AreaRect.top};
        TakeRectangle(area, item);
        layout.Areas.SetAt(number, area);
    }
    POINT extent = {0, 0};
    shift = Normalise(layout, shift, &extent);
    // The extent was measured before the areas were shifted, so both points build on the old
    // origin: origin 100, shift -3 and extent 60 give 97 to 160, a width of 63.
    const CPoint origin = record.m_StartPoint;
    record.m_StartPoint = CPoint(origin.x + shift.x, origin.y + shift.y);
    record.m_EndPoint = CPoint(origin.x + extent.x, origin.y + extent.y);
    layout.OriginX = record.m_StartPoint.x;
    layout.OriginY = record.m_StartPoint.y;
    layout.LayoutRect = {0, 0, std::abs(record.m_StartPoint.x - record.m_EndPoint.x),
                         std::abs(record.m_StartPoint.y - record.m_EndPoint.y)};
    return 1;
}

int PartLayoutAreas::EnableAll(CPartLayout& layout)
{
    POSITION position = layout.Areas.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t number = 0;
        DesignAreaLayout area;
        layout.Areas.GetNextAssoc(position, number, area);
        if (number == 0)
            return 0;
        layout.Areas[number].Enabled = 1;
    }
    return 1;
}
