// Design areas of a placed part: hit tests, area lists and dragged rectangles for the screen objects,
// and copies of the part layouts that follow objects through undo, re-creation and pasting.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "CRepresentationWnd.h"
#include "DesignRecordFields.h"
#include "PartLayoutMath.h"
#include "Records/ScreenObjects/DesignRectList.h"
#include "Records/ScreenObjects/PartsRecord.h"

using PartLayoutMath::Clamp;
using PartLayoutMath::Factor;
using PartLayoutMath::Truncate;

namespace
{
// The hit test reads this through a cast from its wParam, so the sender has to supply exactly two
// 32-bit integers, x before y.
struct AreaPoint
{
    int32_t x;
    int32_t y;
};

// The numbered areas (0 marks none) in the map's order.
std::vector<uint32_t> NumberedAreas(const DesignAreaMap& areas)
{
    std::vector<uint32_t> keys = PartLayoutMath::AreaKeysInOrder(areas);
    keys.erase(std::remove(keys.begin(), keys.end(), 0u), keys.end());
    return keys;
}

// The area rectangle is relative to the part, so the part's corner is added before comparing. Left
// and top count as inside, right and bottom do not: with an origin of 100 and an area from 10 to
// 30, x hits from 110 to 129. The 64-bit origin keeps the sums from overflowing.
BOOL Contains(const DesignAreaRect& rect, int64_t originX, int64_t originY, const AreaPoint& point)
{
    return originX + rect.left <= point.x && point.x < originX + rect.right &&
           originY + rect.top <= point.y && point.y < originY + rect.bottom;
}

void FillRectList(const CPartLayout& layout, DesignRectList& list, BOOL enabledOnly)
{
    for (uint32_t key : NumberedAreas(layout.Areas))
    {
        DesignAreaLayout area;
        layout.Areas.Lookup(key, area);
        // Enabled is the mark the hit test leaves, so the filtered list holds what the last hit
        // test found.
        if (enabledOnly && area.Enabled != 1)
            continue;
        DesignRectItem item;
        // The key travels with the rectangle because OnSetDesignRects finds the area again by this
        // number, not by its position in the list.
        item.m_ElementNumber = static_cast<int32_t>(key);
        item.m_ElementWord1 = area.IdPointX;
        item.m_ElementWord2 = area.IdPointY;
        item.m_Left = area.AreaRect.left;
        item.m_Top = area.AreaRect.top;
        item.m_Right = area.AreaRect.right;
        item.m_Bottom = area.AreaRect.bottom;
        list.m_Items.Add(item);
    }
}

// A dragged rectangle: the design's scale follows the change of size (an area of no width or height
// keeps its scale in that direction), its offset the new corner.
void ApplyDraggedRect(DesignAreaLayout& area, const DesignRectItem& item)
{
    // This is a reference to the stored rectangle, so both factors must be computed before that
    // rectangle is overwritten below.
    const DesignAreaRect& old = area.AreaRect;
    float fx = Factor(std::abs(double(item.m_Left) - item.m_Right), double(old.right) - old.left);
    float fy = Factor(std::abs(double(item.m_Top) - item.m_Bottom), double(old.bottom) - old.top);
    // A factor of 0 is skipped because the scale is only ever multiplied here: once 0, it could
    // not grow again.
    if (fx != 0.0f)
        area.ScaleX *= fx;
    if (fy != 0.0f)
        area.ScaleY *= fy;
    area.AreaRect = DesignAreaRect{item.m_Left, item.m_Top, item.m_Right, item.m_Bottom};
    // The offset is chosen so that the scaled anchor plus the offset lands on the new corner. If a
    // width grows from 40 to 60, a scale of 2.0 becomes 3.0; with an anchor of 10 and a new left
    // of 50 the offset is 50 - 30 = 20.
    area.OffsetX = Clamp(int64_t{item.m_Left} - Truncate(static_cast<float>(area.AnchorX) * area.ScaleX));
    area.OffsetY = Clamp(int64_t{item.m_Top} - Truncate(static_cast<float>(area.AnchorY) * area.ScaleY));
}

// Subtracts the shift, so a positive dx moves the area left. Offset and rectangle move by the same
// amount and the scale stays, which keeps the drawing aligned with its rectangle.
void MoveArea(DesignAreaLayout& area, int32_t dx, int32_t dy)
{
    area.OffsetX = Clamp(int64_t{area.OffsetX} - dx);
    area.OffsetY = Clamp(int64_t{area.OffsetY} - dy);
    area.AreaRect.left = Clamp(int64_t{area.AreaRect.left} - dx);
    area.AreaRect.right = Clamp(int64_t{area.AreaRect.right} - dx);
    area.AreaRect.top = Clamp(int64_t{area.AreaRect.top} - dy);
    area.AreaRect.bottom = Clamp(int64_t{area.AreaRect.bottom} - dy);
    area.ScaledOffsetX = static_cast<float>(area.OffsetX);
    area.ScaledOffsetY = static_cast<float>(area.OffsetY);
}

// The list is part of the record and is not copied, so the pointer is good only as long as the
// record lives. A null record gives null, which callers have to test.
const CObjectGroupList* ObjectsAt(LPARAM pointer)
{
    const auto* record = reinterpret_cast<const ScreenObjectRecord*>(pointer);
    return record != nullptr ? &record->m_Objects : nullptr;
}

// An index the list cannot deliver yields reference 0 instead of an error.
uint32_t ReferenceAt(const CObjectGroupList& list, int index)
{
    CObjectGroupItem item;
    return list.GetAt(index, item) ? item.GetReference() : 0;
}
} // namespace

// Gives the stored layout itself, not a copy, so whatever a handler changes through it takes
// effect at once. The caller must not delete it. Null covers both a null record and a part without
// a layout.
CPartLayout* CRepresentationWnd::PartLayoutOf(LPARAM record) const
{
    CPartLayout* layout = nullptr;
    const auto* part = reinterpret_cast<const PartsRecord*>(record);
    return part != nullptr && LookupPartLayout(*part, layout) ? layout : nullptr;
}

void CRepresentationWnd::CopyPartLayout(const CPartLayout& source, uint32_t target)
{
    CPartLayout* existing = nullptr;
    // An existing layout is overwritten in place, so pointers already taken from the map stay
    // valid and nothing leaks. Only a missing or null entry gets a new object, which the map then
    // holds.
    if (m_partLayouts.Lookup(target, existing) && existing != nullptr)
        *existing = source;
    else
        m_partLayouts.SetAt(target, new CPartLayout(source));
}

// Marks the first numbered area, in map order, that contains the point; where areas overlap, the
// earlier one wins. Null input returns 0 with the marks untouched, whereas a miss also returns 0
// but has cleared them.
LRESULT CRepresentationWnd::OnHitTestDesign(WPARAM wParam, LPARAM lParam)
{
    const auto* point = reinterpret_cast<const AreaPoint*>(wParam);
    CPartLayout* layout = PartLayoutOf(lParam);
    if (layout == nullptr || point == nullptr)
        return 0;
    RECT part = RectOf(*reinterpret_cast<const PartsRecord*>(lParam));
    std::vector<uint32_t> keys = NumberedAreas(layout->Areas);
    // All marks are cleared up front because the search below stops at its first hit and would
    // leave later areas with marks from an earlier test.
    for (uint32_t key : keys)
        layout->Areas[key].Enabled = 0;
    for (uint32_t key : keys)
    {
        DesignAreaLayout& area = layout->Areas[key];
        area.Enabled = Contains(area.AreaRect, part.left, part.top, *point) ? 1 : 0;
        if (area.Enabled == 1)
            return 1;
    }
    return 0;
}

LRESULT CRepresentationWnd::FillDesignRects(WPARAM record, LPARAM list, BOOL enabledOnly) const
{
    auto* rects = reinterpret_cast<DesignRectList*>(list);
    if (rects == nullptr)
        return 0;
    // Emptied before the part is looked up, so a part without a layout leaves an empty list and
    // not the previous part's rectangles.
    rects->m_Items.RemoveAll();
    CPartLayout* layout = PartLayoutOf(static_cast<LPARAM>(record));
    if (layout == nullptr)
        return 0;
    FillRectList(*layout, *rects, enabledOnly);
    return 1;
}

LRESULT CRepresentationWnd::OnGetDesignRects(WPARAM wParam, LPARAM lParam)
{
    return FillDesignRects(wParam, lParam, TRUE);
}

LRESULT CRepresentationWnd::OnGetAllDesignRects(WPARAM wParam, LPARAM lParam)
{
    return FillDesignRects(wParam, lParam, FALSE);
}

// Takes over dragged rectangles, then shifts all numbered areas and refits the part's rectangle
// around them. The part's corner moves opposite to the areas, so areas that were not dragged keep
// their place on the screen.
LRESULT CRepresentationWnd::OnSetDesignRects(WPARAM wParam, LPARAM lParam)
{
    const auto* list = reinterpret_cast<const DesignRectList*>(wParam);
    CPartLayout* layout = PartLayoutOf(lParam);
    if (list == nullptr || list->m_Items.GetSize() == 0 || layout == nullptr)
        return 0;
    int32_t dx = 0;
    int32_t dy = 0;
    for (int i = 0; i < list->m_Items.GetSize(); ++i)
    {
        const DesignRectItem& item = list->m_Items[i];
        const uint32_t key = static_cast<uint32_t>(item.m_ElementNumber);
        DesignAreaLayout unused;
        // The lookup comes first so that the indexing below meets only existing keys; unknown
        // numbers in the list are passed over.
        if (key == 0 || !layout->Areas.Lookup(key, unused))
            continue;
        DesignAreaLayout& area = layout->Areas[key];
        // Measured against the old corner, so this has to precede ApplyDraggedRect. With several
        // items the last one matched decides the shift.
        dx = Clamp(int64_t{item.m_Left} - area.AreaRect.left);
        dy = Clamp(int64_t{item.m_Top} - area.AreaRect.top);
        ApplyDraggedRect(area, item);
    }
    // Together with the minimum taken below, this limits the shift to the leftmost area. Dragging
    // left from 0 to 30 beside an area at 10 gives dx 10; dragging to -15 gives dx -15, and the
    // part grows to the left.
    dx = std::max(dx, 0);
    dy = std::max(dy, 0);
    int32_t maxRight = 0;
    int32_t maxBottom = 0;
    std::vector<uint32_t> keys = NumberedAreas(layout->Areas);
    for (uint32_t key : keys)
    {
        const DesignAreaRect& rect = layout->Areas[key].AreaRect;
        dx = std::min(dx, rect.left);
        dy = std::min(dy, rect.top);
        maxRight = std::max(maxRight, rect.right);
        maxBottom = std::max(maxBottom, rect.bottom);
    }
    // LayoutRect starts at 0, 0 once this method has run, and then the test simply skips a shift
    // of nothing.
    if (dx != layout->LayoutRect.left || dy != layout->LayoutRect.top)
        for (uint32_t key : keys)
            MoveArea(layout->Areas[key], dx, dy);
    auto* record = reinterpret_cast<PartsRecord*>(lParam);
    RECT before = RectOf(*record);
    // The maxima were taken before the areas moved, so they still count from the old corner. With
    // left 100, dx 10 and maxRight 80 the part now spans 110 to 180.
    RECT after = {Clamp(int64_t{before.left} + dx), Clamp(int64_t{before.top} + dy),
                  Clamp(int64_t{before.left} + maxRight), Clamp(int64_t{before.top} + maxBottom)};
    SetRectOf(*record, after);
    layout->OriginX = after.left;
    layout->OriginY = after.top;
    layout->LayoutRect = DesignAreaRect{0, 0, Clamp(std::abs(int64_t{after.left} - after.right)),
                                        Clamp(std::abs(int64_t{after.top} - after.bottom))};
    return 1;
}

LRESULT CRepresentationWnd::OnDisableDesignAreas(WPARAM, LPARAM)
{
    return 1;
}

LRESULT CRepresentationWnd::OnGetPartLayout(WPARAM wParam, LPARAM lParam)
{
    auto* target = reinterpret_cast<CPartLayout*>(wParam);
    CPartLayout* layout = PartLayoutOf(lParam);
    if (layout == nullptr || target == nullptr)
        return 0;
    *target = *layout;
    return 1;
}

// Replaces the content of a layout that already exists; unlike CopyPartLayout it creates none, so
// a part without one returns 0. The source stays with the sender.
LRESULT CRepresentationWnd::OnSetPartLayout(WPARAM wParam, LPARAM lParam)
{
    const auto* source = reinterpret_cast<const CPartLayout*>(wParam);
    CPartLayout* layout = PartLayoutOf(lParam);
    if (layout == nullptr || source == nullptr)
        return 0;
    *layout = *source;
    return 1;
}

LRESULT CRepresentationWnd::OnSavePartLayouts(WPARAM, LPARAM lParam)
{
    // Each save replaces the one before it, even when the record is null and nothing new is
    // stored.
    DeletePartLayouts(m_savedPartLayouts);
    const CObjectGroupList* objects = ObjectsAt(lParam);
    for (int i = 0; objects != nullptr && i < objects->GetItemCount(); ++i)
    {
        uint32_t reference = ReferenceAt(*objects, i);
        CPartLayout* layout = nullptr;
        if (!m_partLayouts.Lookup(reference, layout) || layout == nullptr)
            continue;
        CPartLayout* replaced = nullptr;
        // A reference listed twice would otherwise leak its first copy, because SetAt only
        // overwrites the pointer.
        if (m_savedPartLayouts.Lookup(reference, replaced))
            delete replaced;
        m_savedPartLayouts.SetAt(reference, new CPartLayout(*layout));
    }
    return 1;
}

// wParam is the reference the layout was saved under, lParam the one that receives it; the two may
// differ when an object is created anew. The saved copy is kept, so it can be restored again. The
// result is 1 even if nothing was saved.
LRESULT CRepresentationWnd::OnRestorePartLayout(WPARAM wParam, LPARAM lParam)
{
    CPartLayout* saved = nullptr;
    if (m_savedPartLayouts.Lookup(static_cast<uint32_t>(wParam), saved) && saved != nullptr)
        CopyPartLayout(*saved, static_cast<uint32_t>(lParam));
    return 1;
}

LRESULT CRepresentationWnd::OnCopyPartLayouts(WPARAM wParam, LPARAM lParam)
{
    const CObjectGroupList* sources = ObjectsAt(static_cast<LPARAM>(wParam));
    const CObjectGroupList* targets = ObjectsAt(lParam);
    if (sources == nullptr || targets == nullptr)
        return 1;
    // Objects are paired by position, so both lists must be in the same order; surplus entries of
    // the longer list are ignored.
    int pairs = std::min(sources->GetItemCount(), targets->GetItemCount());
    for (int i = 0; i < pairs; ++i)
    {
        CPartLayout* source = nullptr;
        if (m_partLayouts.Lookup(ReferenceAt(*sources, i), source) && source != nullptr)
            CopyPartLayout(*source, ReferenceAt(*targets, i));
    }
    return 1;
}
