// Part layouts: where each component of a complex design lies inside a placed part, built from the
// design, scaled to the part's rectangle, or built from area rectangles a project file stored. The
// layouts are kept per placed object, keyed by its reference number.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "CComplexDesign.h"
#include "CRepresentationWnd.h"
#include "DesignRecordFields.h"
#include "PartLayoutMath.h"
#include "Records/ScreenObjects/DesignRectList.h"
#include "Records/ScreenObjects/PartsRecord.h"

using PartLayoutMath::AreaKeysInOrder;
using PartLayoutMath::Clamp;
using PartLayoutMath::Factor;
using PartLayoutMath::Truncate;

namespace
{
// The list layer, then the key design of every filled slot in slot order.
std::vector<const CPartDesign*> ComponentsOf(const CComplexDesign& design)
{
    // The first entry is the list layer unchecked, so a caller must pass a design that has one.
    // LayoutDesign returns no other kind.
    std::vector<const CPartDesign*> components{design.ListLayer()};
    for (int slot = 0; slot < design.ItemCapacity(); ++slot)
        if (const CSwitchShape* item = design.ItemAt(slot))
            if (item->KeyDesign() != nullptr)
                components.push_back(item->KeyDesign());
    return components;
}

DesignAreaRect AreaRectOf(const RECT& rect)
{
    return DesignAreaRect{rect.left, rect.top, rect.right, rect.bottom};
}

// Gives the area at design size: the area and design rectangles start equal, and the anchor is the
// design rectangle's top left corner. The scale and offset fields keep their initial values.
DesignAreaLayout MakeArea(const CPartDesign& component)
{
    DesignAreaLayout area;
    area.AreaRect = AreaRectOf(component.GetExtent(0));
    area.DesignRect = area.AreaRect;
    area.IdPointX = component.IdPointX();
    area.IdPointY = component.IdPointY();
    area.AnchorX = area.DesignRect.left;
    area.AnchorY = area.DesignRect.top;
    return area;
}

// The areas are keyed by component number, so of two components with the same number the later one
// in slot order stays. Clearing the map first keeps a refill from holding areas of a previous
// design. Nothing is scaled to the part here; only the origin comes from the record.
void FillLayout(CPartLayout& layout, const CComplexDesign& design, const PartsRecord& record)
{
    RECT part = RectOf(record);
    layout.DesignNumber = design.Number();
    layout.LayoutRect = AreaRectOf(design.GetExtent());
    layout.OriginX = part.left;
    layout.OriginY = part.top;
    layout.Areas.RemoveAll();
    for (const CPartDesign* component : ComponentsOf(design))
        layout.Areas.SetAt(static_cast<uint32_t>(component->Number()), MakeArea(*component));
}

int32_t ScaleTruncated(int32_t value, float factor)
{
    return Truncate(static_cast<float>(value) * factor);
}

// The layout rectangle alone is rounded up by 0.05 before the cut, after the product in single
// precision.
int32_t ScaleLayoutCorner(int32_t value, float factor)
{
    float product = static_cast<float>(value) * factor;
    // With 119 and a factor of 0.84 the product is 99.96; adding 0.05 gives 100.01 and the corner
    // lands on 100, where ScaleTruncated would give 99.
    return Truncate(static_cast<double>(product) + 0.05);
}

// Works on the area's present values, not on the design's, so successive calls multiply up: a
// factor of 2 followed by 1.5 leaves ScaleX three times its first value. DesignRect and the anchor
// stay in design units.
void ScaleArea(DesignAreaLayout& area, float sx, float sy)
{
    DesignAreaRect& rect = area.AreaRect;
    float scaled[4] = {static_cast<float>(rect.left) * sx, static_cast<float>(rect.top) * sy,
                       static_cast<float>(rect.right) * sx, static_cast<float>(rect.bottom) * sy};
    // The products are kept uncut here beside the whole-number rectangle, which loses their
    // fractions.
    for (int i = 0; i < 4; ++i)
        area.ScaledRect[i] = scaled[i];
    rect = DesignAreaRect{Truncate(scaled[0]), Truncate(scaled[1]), Truncate(scaled[2]), Truncate(scaled[3])};
    area.ScaledOffsetX *= sx;
    area.OffsetX = ScaleTruncated(area.OffsetX, sx);
    area.ScaledOffsetY *= sy;
    area.OffsetY = ScaleTruncated(area.OffsetY, sy);
    area.ScaleX *= sx;
    area.ScaleY *= sy;
}

// The first entry with the number wins. The pointer leads into the caller's list and is good only
// while that list is unchanged.
const DesignRectItem* FindRectItem(const DesignRectList& list, int32_t areaNumber)
{
    for (int i = 0; i < list.m_Items.GetSize(); ++i)
        if (list.m_Items[i].m_ElementNumber == areaNumber)
            return &list.m_Items[i];
    return nullptr;
}

// A stored area rectangle: the given one relative to the union's corner, the design scaled and moved
// into it where the two differ.
DesignAreaLayout AreaFromRect(const CPartDesign& component, const DesignRectItem& item, int32_t minLeft,
                              int32_t minTop)
{
    DesignAreaLayout area = MakeArea(component);
    // The differences are taken in 64 bits and then clamped, since subtracting two 32-bit
    // coordinates can overflow.
    area.AreaRect =
        DesignAreaRect{Clamp(int64_t{item.m_Left} - minLeft), Clamp(int64_t{item.m_Top} - minTop),
                       Clamp(int64_t{item.m_Right} - minLeft), Clamp(int64_t{item.m_Bottom} - minTop)};
    const DesignAreaRect& given = area.AreaRect;
    const DesignAreaRect& design = area.DesignRect;
    if (given.left == design.left && given.top == design.top && given.right == design.right &&
        given.bottom == design.bottom)
        return area;
    // A design spanning 10 to 60 and a given rectangle spanning 30 to 130 give a factor of 100 /
    // 50 = 2. The anchor 10 scales to 20, so the offset is 30 - 20 = 10, which brings the scaled
    // design's left edge to 30.
    area.ScaleX = Factor(double(given.right) - given.left, double(design.right) - design.left);
    area.ScaleY = Factor(double(given.bottom) - given.top, double(design.bottom) - design.top);
    area.OffsetX = Clamp(int64_t{given.left} - ScaleTruncated(area.AnchorX, area.ScaleX));
    area.OffsetY = Clamp(int64_t{given.top} - ScaleTruncated(area.AnchorY, area.ScaleY));
    return area;
}

const PartsRecord* PartAt(LPARAM lParam)
{
    return reinterpret_cast<const PartsRecord*>(lParam);
}
} // namespace

// Null stands for a plain design as well as for a complex one without a list layer, so callers may
// hand the result to ComponentsOf without testing the layer again.
CComplexDesign* CRepresentationWnd::LayoutDesign(const PartsRecord& record)
{
    CPartDesign* design = ShownDesign(record);
    if (design == nullptr || !design->IsComplex())
        return nullptr;
    auto* complex = static_cast<CComplexDesign*>(design);
    return complex->ListLayer() != nullptr ? complex : nullptr;
}

// TRUE says only that the reference has an entry; the stored pointer itself may be null.
// ScaleLayout and OnRebuildLayout tell the two apart, answering 0 for no entry and 1 for a null
// one.
BOOL CRepresentationWnd::LookupPartLayout(const PartsRecord& record, CPartLayout*& layout) const
{
    layout = nullptr;
    return m_partLayouts.Lookup(ObjectReferenceOf(record), layout);
}

// The map owns its layouts: the one replaced is deleted here. The pointer comparison keeps a
// layout stored again under its own reference from being deleted while still in the map.
void CRepresentationWnd::StorePartLayout(uint32_t reference, CPartLayout* layout)
{
    CPartLayout* replaced = nullptr;
    if (m_partLayouts.Lookup(reference, replaced) && replaced != layout)
        delete replaced;
    m_partLayouts.SetAt(reference, layout);
}

LRESULT CRepresentationWnd::ScaleLayout(const PartsRecord& record)
{
    CPartLayout* layout = nullptr;
    if (!LookupPartLayout(record, layout))
        return 0;
    if (layout == nullptr)
        return 1;
    // This is a reference to the layout's own rectangle, so the factors must be worked out before
    // that rectangle is replaced below.
    const DesignAreaRect& extent = layout->LayoutRect;
    RECT part = RectOf(record);
    // The factor is the part's size over the layout's present size. A layout 100 wide in a part
    // from 50 to 250 gives 2 and becomes 200 wide, so the next call for the same part gives 1. The
    // absolute values let swapped corners count as a positive size.
    float sx = Factor(std::abs(double(part.left) - part.right), std::abs(double(extent.left) - extent.right));
    float sy = Factor(std::abs(double(part.top) - part.bottom), std::abs(double(extent.top) - extent.bottom));
    layout->OriginX = part.left;
    layout->OriginY = part.top;
    for (uint32_t key : AreaKeysInOrder(layout->Areas))
    {
        // An area keyed 0 ends the scaling with answer 0, and LayoutRect then keeps its old size.
        if (key == 0)
            return 0;
        ScaleArea(layout->Areas[key], sx, sy);
    }
    // All four corners are computed into a temporary before the assignment, which matters because
    // extent is the rectangle being overwritten.
    layout->LayoutRect =
        DesignAreaRect{ScaleLayoutCorner(extent.left, sx), ScaleLayoutCorner(extent.top, sy),
                       ScaleLayoutCorner(extent.right, sx), ScaleLayoutCorner(extent.bottom, sy)};
    return 1;
}

// Stores the layout at design size, in place of any earlier one for the object; fitting it to the
// part is left to the scaling message.
LRESULT CRepresentationWnd::OnBuildPartLayout(WPARAM, LPARAM lParam)
{
    const PartsRecord* record = PartAt(lParam);
    CComplexDesign* design = record != nullptr ? LayoutDesign(*record) : nullptr;
    if (design == nullptr)
        return 0;
    auto* layout = new CPartLayout;
    FillLayout(*layout, *design, *record);
    StorePartLayout(ObjectReferenceOf(*record), layout);
    return 1;
}

LRESULT CRepresentationWnd::OnScaleLayout(WPARAM, LPARAM lParam)
{
    const PartsRecord* record = PartAt(lParam);
    return record != nullptr ? ScaleLayout(*record) : 0;
}

LRESULT CRepresentationWnd::OnRebuildLayout(WPARAM, LPARAM lParam)
{
    const PartsRecord* record = PartAt(lParam);
    CPartLayout* layout = nullptr;
    if (record == nullptr || !LookupPartLayout(*record, layout))
        return 0;
    if (layout == nullptr)
        return 1;
    CComplexDesign* design = LayoutDesign(*record);
    if (design == nullptr)
        return 0;
    // Refilled in place, so the map entry stays as it is. Starting again from the design means the
    // fractions cut by earlier scalings do not add up.
    FillLayout(*layout, *design, *record);
    return ScaleLayout(*record);
}

LRESULT CRepresentationWnd::OnBuildLayoutFromRects(WPARAM wParam, LPARAM lParam)
{
    const auto* rects = reinterpret_cast<const DesignRectList*>(wParam);
    auto* record = reinterpret_cast<PartsRecord*>(lParam);
    if (rects == nullptr || record == nullptr || rects->m_Items.GetSize() == 0)
        return 0;
    // The start values bound the union: left and top never exceed 32500, right and bottom never
    // fall below 0. Rectangles (10, 20, 60, 80) and (40, 5, 90, 50) give (10, 5, 90, 80).
    RECT bounds = {32500, 32500, 0, 0};
    for (int i = 0; i < rects->m_Items.GetSize(); ++i)
    {
        const DesignRectItem& item = rects->m_Items[i];
        bounds.left = std::min<LONG>(bounds.left, item.m_Left);
        bounds.top = std::min<LONG>(bounds.top, item.m_Top);
        bounds.right = std::max<LONG>(bounds.right, item.m_Right);
        bounds.bottom = std::max<LONG>(bounds.bottom, item.m_Bottom);
    }
    // The record takes the union as its own rectangle here and keeps it even if a later step
    // answers 0.
    SetRectOf(*record, bounds);
    CComplexDesign* design = LayoutDesign(*record);
    if (design == nullptr)
        return 0;
    auto* layout = new CPartLayout;
    layout->DesignNumber = SecondDesignNumberOf(*record);
    layout->LayoutRect = DesignAreaRect{0, 0, Clamp(std::abs(int64_t{bounds.left} - bounds.right)),
                                        Clamp(std::abs(int64_t{bounds.top} - bounds.bottom))};
    layout->OriginX = bounds.left;
    layout->OriginY = bounds.top;
    for (const CPartDesign* component : ComponentsOf(*design))
    {
        const DesignRectItem* item = FindRectItem(*rects, component->Number());
        // Every component needs a stored rectangle. The layout is not in the map yet, so it is
        // deleted here, and a layout stored earlier for the object remains.
        if (item == nullptr)
        {
            delete layout;
            return 0;
        }
        layout->Areas.SetAt(static_cast<uint32_t>(component->Number()),
                            AreaFromRect(*component, *item, bounds.left, bounds.top));
    }
    StorePartLayout(ObjectReferenceOf(*record), layout);
    return 1;
}
