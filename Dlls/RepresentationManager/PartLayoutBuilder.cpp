/*
 * Turns a complex design into a layout with one area per component number, and resizes that layout
 * as the part's rectangle changes. Build and Refill leave the areas at design size, so Scale has
 * to follow for them to fit the record. Scale works from the layout's present rectangle and then
 * replaces it, which makes its factors accumulate from call to call. FromRects takes the sizes
 * from stored rectangles instead and works out scales and offsets directly. Layouts returned by
 * Build and FromRects belong to the caller.
 */
#include "PartLayoutBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// Where the left and top of a union start before the minimum is taken; an edge beyond this value
// does not raise them.
constexpr int32_t kUnionStart = 32500;

DesignAreaRect AreaRectOf(const RECT& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

int32_t Truncated(float value)
{
    return static_cast<int32_t>(std::trunc(value));
}

// The factor of a side given its new and its design length; 1 for a design side of no length.
float SideScale(int32_t given, int32_t design)
{
    return design != 0 ? static_cast<float>(given) / static_cast<float>(design) : 1.0f;
}
} // namespace

// Empty slots and items without a key design are passed over. The pointers are borrowed from the
// design and must not outlive it.
std::vector<const CPartDesign*> PartLayoutBuilder::Components(const CComplexDesign& design)
{
    std::vector<const CPartDesign*> components;
    if (design.ListLayer() != nullptr)
        components.push_back(design.ListLayer());
    for (int slot = 0; slot < design.ItemCapacity(); ++slot)
    {
        const CSwitchShape* item = design.ItemAt(slot);
        if (item != nullptr && item->KeyDesign() != nullptr)
            components.push_back(item->KeyDesign());
    }
    return components;
}

// The area rectangle and the design rectangle start equal; later scaling changes only the first,
// so the second keeps the design size. The anchor is the design corner from which offsets are
// worked out.
DesignAreaLayout PartLayoutBuilder::MakeArea(const CPartDesign& component)
{
    DesignAreaLayout area;
    const DesignAreaRect extent = AreaRectOf(component.GetExtent(0));
    area.AreaRect = extent;
    area.DesignRect = extent;
    area.IdPointX = component.IdPointX();
    area.IdPointY = component.IdPointY();
    area.AnchorX = extent.left;
    area.AnchorY = extent.top;
    return area;
}

CPartLayout* PartLayoutBuilder::Build(const CComplexDesign& design, const PartsRecord& record)
{
    auto* layout = new CPartLayout;
    Refill(*layout, design, record);
    return layout;
}

void PartLayoutBuilder::Refill(CPartLayout& layout, const CComplexDesign& design, const PartsRecord& record)
{
    layout.DesignNumber = design.Number();
    layout.LayoutRect = AreaRectOf(design.GetExtent());
    layout.OriginX = record.m_StartPoint.x;
    layout.OriginY = record.m_StartPoint.y;
    // Areas of the former design would otherwise remain beside the new ones. Components sharing a
    // number end as one area, the last one's.
    layout.Areas.RemoveAll();
    for (const CPartDesign* component : Components(design))
        layout.Areas.SetAt(static_cast<uint32_t>(component->Number()), MakeArea(*component));
}

int PartLayoutBuilder::Scale(CPartLayout& layout, const PartsRecord& record)
{
    // Sizes are taken without sign, so a record whose points are swapped scales the same way. A
    // layout 200 wide and a part 300 wide give 1.5.
    const auto dw = static_cast<float>(std::abs(layout.LayoutRect.left - layout.LayoutRect.right));
    const auto dh = static_cast<float>(std::abs(layout.LayoutRect.top - layout.LayoutRect.bottom));
    const auto pw = static_cast<float>(std::abs(record.m_StartPoint.x - record.m_EndPoint.x));
    const auto ph = static_cast<float>(std::abs(record.m_StartPoint.y - record.m_EndPoint.y));
    const float sx = dw != 0.0f ? pw / dw : 1.0f;
    const float sy = dh != 0.0f ? ph / dh : 1.0f;
    layout.OriginX = record.m_StartPoint.x;
    layout.OriginY = record.m_StartPoint.y;
    POSITION position = layout.Areas.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t number = 0;
        DesignAreaLayout area;
        layout.Areas.GetNextAssoc(position, number, area);
        if (number == 0)
            return 0;
        // The products are kept uncut in ScaledRect and cut in AreaRect: a left edge of 33 at 1.5
        // is stored as 49.5 and as 49.
        const float scaled[4] = {
            static_cast<float>(area.AreaRect.left) * sx, static_cast<float>(area.AreaRect.top) * sy,
            static_cast<float>(area.AreaRect.right) * sx, static_cast<float>(area.AreaRect.bottom) * sy};
        std::copy(scaled, scaled + 4, area.ScaledRect);
        area.AreaRect = {Truncated(scaled[0]), Truncated(scaled[1]), Truncated(scaled[2]),
                         Truncated(scaled[3])};
        area.ScaledOffsetX *= sx;
        area.OffsetX = Truncated(static_cast<float>(area.OffsetX) * sx);
        area.ScaledOffsetY *= sy;
        area.OffsetY = Truncated(static_cast<float>(area.OffsetY) * sy);
        area.ScaleX *= sx;
        area.ScaleY *= sy;
        // The entry was changed in a copy, so it has to be written back.
        layout.Areas.SetAt(number, area);
    }
    // Only the layout's own rectangle is rounded up from just below a whole unit.
    const DesignAreaRect r = layout.LayoutRect;
    // Replaced last, since the factors were measured against it; the next call starts from this
    // size. A product of 299.96 becomes 300, one of 299.9 stays 299.
    layout.LayoutRect = {Truncated(static_cast<float>(r.left) * sx + 0.05f),
                         Truncated(static_cast<float>(r.top) * sy + 0.05f),
                         Truncated(static_cast<float>(r.right) * sx + 0.05f),
                         Truncated(static_cast<float>(r.bottom) * sy + 0.05f)};
    return 1;
}

// Right and bottom start at 0, so the union never ends left of or above 0. An empty list gives the
// start values, with left greater than right.
RECT PartLayoutBuilder::UnionOf(const DesignRectList& rects)
{
    RECT all = {kUnionStart, kUnionStart, 0, 0};
    for (int i = 0; i < rects.m_Items.GetSize(); ++i)
    {
        const DesignRectItem& item = rects.m_Items[i];
        all = {std::min<LONG>(all.left, item.m_Left), std::min<LONG>(all.top, item.m_Top),
               std::max<LONG>(all.right, item.m_Right), std::max<LONG>(all.bottom, item.m_Bottom)};
    }
    return all;
}

CPartLayout* PartLayoutBuilder::FromRects(const CComplexDesign& design, const DesignRectList& rects,
                                          int32_t designNumber)
{
    const RECT all = UnionOf(rects);
    const int32_t minLeft = all.left, minTop = all.top, maxRight = all.right, maxBottom = all.bottom;
    auto* layout = new CPartLayout;
    layout->DesignNumber = designNumber;
    layout->LayoutRect = {0, 0, std::abs(minLeft - maxRight), std::abs(minTop - maxBottom)};
    layout->OriginX = minLeft;
    layout->OriginY = minTop;
    for (const CPartDesign* component : Components(design))
    {
        // The first rectangle with the component's number is used; later ones with the same number
        // are ignored.
        const DesignRectItem* given = nullptr;
        for (int i = 0; i < rects.m_Items.GetSize() && given == nullptr; ++i)
            if (rects.m_Items[i].m_ElementNumber == component->Number())
                given = &rects.m_Items[i];
        if (given == nullptr)
        {
            // The unfinished layout has no other owner yet, so it is freed here.
            delete layout;
            return nullptr;
        }
        DesignAreaLayout area = MakeArea(*component);
        // Stored rectangles become relative to the union's corner: a left edge of 120 in a union
        // starting at 100 becomes 20.
        area.AreaRect = {given->m_Left - minLeft, given->m_Top - minTop, given->m_Right - minLeft,
                         given->m_Bottom - minTop};
        const DesignAreaRect& a = area.AreaRect;
        const DesignAreaRect& d = area.DesignRect;
        // An area still at its design rectangle keeps its initial scale and offset. Otherwise a
        // design side from 10 to 60 given as 20 to 120 has scale 2 and offset 20 - 10 * 2 = 0.
        if (a.left != d.left || a.top != d.top || a.right != d.right || a.bottom != d.bottom)
        {
            area.ScaleX = SideScale(a.right - a.left, d.right - d.left);
            area.ScaleY = SideScale(a.bottom - a.top, d.bottom - d.top);
            area.OffsetX = a.left - Truncated(static_cast<float>(area.AnchorX) * area.ScaleX);
            area.OffsetY = a.top - Truncated(static_cast<float>(area.AnchorY) * area.ScaleY);
        }
        layout->Areas.SetAt(static_cast<uint32_t>(component->Number()), area);
    }
    return layout;
}
