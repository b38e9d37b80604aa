// Layout rectangles: where a design's active area falls when the design is stretched into a part's
// rectangle, the stored area rectangles of a placed part's layout, and the plate shape's rectangle
// under the current scale. The alternate list layer of an alarm log is looked up per request from the
// record's own list-layer number, so two logs with different list layers never share one.
#include <cstdlib>
#include <vector>

#include "CComplexDesign.h"
#include "CRepresentationWnd.h"
#include "DesignRecordFields.h"
#include "PartLayoutMath.h"
#include "Records/ScreenObjects/PartsRecord.h"

using PartLayoutMath::Factor;
using PartLayoutMath::Truncate;

namespace
{
constexpr int32_t kSelectorSwitchType = 505;
constexpr int32_t kPieChartType = 518;
constexpr int32_t kMeterType = 519;

struct FloatScale
{
    float x;
    float y;
};

const PartsRecord* PartAt(WPARAM wParam)
{
    return reinterpret_cast<const PartsRecord*>(wParam);
}

// A design without an active area gives an empty rectangle at the origin, which the callers lay
// out like any other.
RECT ActiveAreaOf(const CPartDesign& design)
{
    return design.ActArea() != nullptr ? design.ActArea()->GetBounds() : RECT{0, 0, 0, 0};
}

// A design extent of no width or height keeps the factor 1.0 in that direction.
FloatScale ScaleInto(const RECT& extent, const RECT& rect)
{
    // An extent from 0 to 99 in a rectangle from 50 to 248 gives 198 / 99 = 2. Only sizes enter,
    // not the rectangle's position.
    return FloatScale{Factor(double(rect.right) - rect.left, double(extent.right) - extent.left),
                      Factor(double(rect.bottom) - rect.top, double(extent.bottom) - extent.top)};
}

// The product stays uncut so that a caller can add or subtract a gap first and truncate once.
float Scaled(int32_t value, float factor)
{
    return static_cast<float>(value) * factor;
}

// The first OFF shape in the plate colour, or null.
const CDesignShape* FirstPlateShape(const CPartDesign& design)
{
    for (int slot = 0; slot < design.OffCapacity(); ++slot)
        if (const CDesignShape* shape = design.OffShapeAt(slot))
            if (shape->UsesPlateColor())
                return shape;
    return nullptr;
}

void WriteAreaRect(const DesignAreaRect& area, RECT& target)
{
    target = RECT{area.left, area.top, area.right, area.bottom};
}
} // namespace

// The record shows its own list only when the series uses a list layer for the type, the list flag
// is set and the list-layer number is positive. Otherwise ChosenListLayer falls back to the
// design's built-in layer.
BOOL CRepresentationWnd::RecordShowsList(const PartsRecord& record) const
{
    return UsesListLayer(m_series, TypeCodeOf(record)) && ListFlagOf(record) != 0 &&
           ListLayerNumberOf(record) > 0;
}

const CPartDesign* CRepresentationWnd::ChosenListLayer(const PartsRecord& record, const CPartDesign& design)
{
    if (!design.IsComplex())
        return nullptr;
    if (!RecordShowsList(record))
        return static_cast<const CComplexDesign&>(design).ListLayer();
    return RecordDesign(record, ListLayerNumberOf(record));
}

// A series that lays out no list design of the type takes only the alternate list layer the design holds.
const CPartDesign* CRepresentationWnd::LaidOutListLayer(const PartsRecord& record, const CPartDesign& design)
{
    // The result is null when no alternate layer is attached, and LayoutRecordDesign then answers
    // 0.
    if (design.IsComplex() && RecordShowsList(record) && !LaysOutListDesign(m_series, TypeCodeOf(record)))
        return static_cast<const CComplexDesign&>(design).AltListLayer();
    return ChosenListLayer(record, design);
}

// Starts from the record's first design number, whatever design the caller is laying out. On FALSE
// the plate is left untouched, and LayoutDesignInRect relies on that for its preset value.
BOOL CRepresentationWnd::FindStoredPlateRect(const PartsRecord& record, RECT& plate)
{
    const CPartDesign* design = RecordDesign(record, FirstDesignNumberOf(record));
    if (design != nullptr && design->IsComplex())
        design = ChosenListLayer(record, *design);
    const CDesignShape* shape = design != nullptr ? FirstPlateShape(*design) : nullptr;
    if (shape == nullptr)
        return FALSE;
    plate = shape->GetBounds();
    return TRUE;
}

// The answer is relative to the part's top left corner: only the size of rect matters, and its
// position is never added. The types differ in what is stretched: the pie chart keeps a constant
// margin, the selector switch scales its active area, and the others scale the plate and keep the
// gaps around the active area.
RECT CRepresentationWnd::LayoutDesignInRect(const PartsRecord& record, const CPartDesign& design,
                                            const RECT& rect)
{
    const int32_t type = TypeCodeOf(record);
    // In a fixed design mode the fixed box stands for both the design's box and its inner box.
    if (const FixedDesignBox* box = FixedDesignBoxOf(m_series, record.PartAppearanceRecord::m_AppearanceMode, type))
        return LayoutFixedBox(rect, *box);
    RECT extent = design.GetExtent(0);
    // The replacement box ends at width and height less one, the last coordinates inside the
    // design.
    if (type == kMeterType && design.OffShapeAt(0) != nullptr)
        extent = RECT{0, 0, design.Width() - 1, design.Height() - 1};
    const RECT active = ActiveAreaOf(design);
    if (type == kPieChartType)
    {
        // The margin at the right edge serves the bottom too and is not scaled. With the extent
        // ending at 100 and the active area at 90 it is 10, so a part 200 by 150 gives a right
        // edge of 190 and a bottom edge of 140. Left and top stay in design units.
        const int64_t margin = int64_t{extent.right} - active.right;
        return RECT{active.left, active.top, PartLayoutMath::Clamp(int64_t{rect.right} - rect.left - margin),
                    PartLayoutMath::Clamp(int64_t{rect.bottom} - rect.top - margin)};
    }
    const FloatScale scale = ScaleInto(extent, rect);
    if (type == kSelectorSwitchType)
        return RECT{Truncate(Scaled(active.left, scale.x)), Truncate(Scaled(active.top, scale.y)),
                    Truncate(Scaled(active.right, scale.x)), Truncate(Scaled(active.bottom, scale.y))};
    // These presets cover a design without a plate shape: the formula below then scales the active
    // area itself, with no gaps.
    RECT plate = active;
    RECT gap = {0, 0, 0, 0};
    // The gaps keep their design thickness while the plate grows. For a plate from 0 to 100, an
    // active area from 5 to 95 and a factor of 2, the result runs from 0 + 5 = 5 to 200 - 5 = 195;
    // scaling the active area directly would give 10 to 190.
    if (FindStoredPlateRect(record, plate))
        gap = RECT{std::abs(active.left - plate.left), std::abs(active.top - plate.top),
                   std::abs(active.right - plate.right), std::abs(active.bottom - plate.bottom)};
    return RECT{Truncate(double(gap.left) + Scaled(plate.left, scale.x)),
                Truncate(double(gap.top) + Scaled(plate.top, scale.y)),
                Truncate(double(Scaled(plate.right, scale.x)) - gap.right),
                Truncate(double(Scaled(plate.bottom, scale.y)) - gap.bottom)};
}

// Needs a layout already stored for the object; nothing is built here. The caller gets a copy of
// the area, so changing it does not change the stored layout.
BOOL CRepresentationWnd::FindAreaLayout(const PartsRecord& record, int32_t designNumber,
                                        DesignAreaLayout& area) const
{
    CPartLayout* layout = nullptr;
    return LookupPartLayout(record, layout) && layout != nullptr &&
           layout->Areas.Lookup(static_cast<uint32_t>(designNumber), area);
}

// In a fixed design mode the box, corner at (0, 0) and no margins, is scaled into the part rectangle by
// single-precision factors, the products taken in double: where one falls just short, the edge stays one
// unit inside.
RECT CRepresentationWnd::LayoutFixedBox(const RECT& part, const FixedDesignBox& box)
{
    // A box 10 wide in a part 7 wide gets the factor 0.7, held in single precision as about
    // 0.69999999. The product falls just below 7 and is cut to 6.
    const float x = Factor(double(part.right) - part.left, box.width);
    const float y = Factor(double(part.bottom) - part.top, box.height);
    return RECT{0, 0, Truncate(double(box.width) * x), Truncate(double(box.height) * y)};
}

LRESULT CRepresentationWnd::LayoutRecordDesign(WPARAM wParam, LPARAM lParam, BOOL onListLayer)
{
    const PartsRecord* record = PartAt(wParam);
    auto* target = reinterpret_cast<RECT*>(lParam);
    // Only the whole-design request takes this shortcut. With onListLayer set the layer must be
    // found first, though LayoutDesignInRect then applies the fixed box to it as well.
    const FixedDesignBox* box =
        record != nullptr && !onListLayer
            ? FixedDesignBoxOf(m_series, record->PartAppearanceRecord::m_AppearanceMode, TypeCodeOf(*record))
            : nullptr;
    CString* library = nullptr;
    // The box alone gives the answer, so the record's design need not exist, but its type must
    // have an entry in the library map. Without one the request goes on to the normal design
    // lookup.
    if (box != nullptr && target != nullptr && m_designLibraryOfType.Lookup(TypeCodeOf(*record), library))
    {
        *target = LayoutFixedBox(RectOf(*record), *box);
        return 1;
    }
    const CPartDesign* design = record != nullptr && target != nullptr
                                    ? RecordDesign(*record, FirstDesignNumberOf(*record))
                                    : nullptr;
    if (design != nullptr && onListLayer)
        design = LaidOutListLayer(*record, *design);
    if (design == nullptr)
        return 0;
    *target = LayoutDesignInRect(*record, *design, RectOf(*record));
    return 1;
}

LRESULT CRepresentationWnd::OnLayoutDesign(WPARAM wParam, LPARAM lParam)
{
    return LayoutRecordDesign(wParam, lParam, FALSE);
}

LRESULT CRepresentationWnd::OnLayoutDesignLayer(WPARAM wParam, LPARAM lParam)
{
    return LayoutRecordDesign(wParam, lParam, TRUE);
}

// Returns the layer only if its area was found too, so a non-null result also tells the caller
// that area is filled. It takes the design's built-in list layer, not the alternate one a record
// may name.
const CPartDesign* CRepresentationWnd::ListLayerArea(const PartsRecord& record, DesignAreaLayout& area)
{
    const CPartDesign* design = RecordDesign(record, FirstDesignNumberOf(record));
    if (design == nullptr || !design->IsComplex())
        return nullptr;
    const CPartDesign* layer = static_cast<const CComplexDesign*>(design)->ListLayer();
    return layer != nullptr && FindAreaLayout(record, layer->Number(), area) ? layer : nullptr;
}

LRESULT CRepresentationWnd::OnLayoutDesignItems(WPARAM wParam, LPARAM lParam)
{
    const PartsRecord* record = PartAt(wParam);
    auto* target = reinterpret_cast<RECT*>(lParam);
    DesignAreaLayout area;
    const CPartDesign* layer =
        record != nullptr && target != nullptr ? ListLayerArea(*record, area) : nullptr;
    if (layer == nullptr)
        return 0;
    RECT areaRect;
    WriteAreaRect(area.AreaRect, areaRect);
    // The layer is fitted into its stored area as if that were the whole part. Since the result
    // starts from the area's own corner system, the stored offsets are added afterwards, in 64
    // bits and clamped.
    RECT laid = LayoutDesignInRect(*record, *layer, areaRect);
    *target = RECT{PartLayoutMath::Clamp(int64_t{laid.left} + area.OffsetX),
                   PartLayoutMath::Clamp(int64_t{laid.top} + area.OffsetY),
                   PartLayoutMath::Clamp(int64_t{laid.right} + area.OffsetX),
                   PartLayoutMath::Clamp(int64_t{laid.bottom} + area.OffsetY)};
    return 1;
}

LRESULT CRepresentationWnd::OnGetDesignItem(WPARAM wParam, LPARAM lParam)
{
    const PartsRecord* record = PartAt(wParam);
    auto* target = reinterpret_cast<RECT*>(lParam);
    DesignAreaLayout area;
    if (record == nullptr || target == nullptr || ListLayerArea(*record, area) == nullptr)
        return 0;
    // Hands out the stored area as it is, without the active area or the offsets that
    // OnLayoutDesignItems works in.
    WriteAreaRect(area.AreaRect, *target);
    return 1;
}

// Here lParam points to a DesignAreaLayout, not to a RECT as in the other rectangle requests. Only
// its AreaRect is written; the remaining fields keep the sender's values.
LRESULT CRepresentationWnd::ItemAreaRect(WPARAM wParam, LPARAM lParam, const char* itemName)
{
    const PartsRecord* record = PartAt(wParam);
    auto* target = reinterpret_cast<DesignAreaLayout*>(lParam);
    const CPartDesign* design = record != nullptr && target != nullptr ? ShownDesign(*record) : nullptr;
    if (design == nullptr)
        return 0;
    // Stays 0 for a plain design or when no key code matches, and the lookup below is then made
    // with 0.
    int32_t areaNumber = 0;
    const auto* complex = design->IsComplex() ? static_cast<const CComplexDesign*>(design) : nullptr;
    for (int slot = 0; complex != nullptr && slot < complex->ItemCapacity(); ++slot)
    {
        const CSwitchShape* item = complex->ItemAt(slot);
        // The comparison ignores case, and the first matching slot decides.
        if (item == nullptr || item->GetKeyCodeText().CompareNoCase(itemName) != 0)
            continue;
        // A matching item without a key design ends the request; later slots are not tried.
        if (item->KeyDesign() == nullptr)
            return 0;
        areaNumber = item->KeyDesign()->Number();
        break;
    }
    DesignAreaLayout area;
    if (!FindAreaLayout(*record, areaNumber, area))
        return 0;
    target->AreaRect = area.AreaRect;
    return 1;
}

LRESULT CRepresentationWnd::OnGetItemA1Rect(WPARAM wParam, LPARAM lParam)
{
    return ItemAreaRect(wParam, lParam, "A1");
}

LRESULT CRepresentationWnd::OnGetItemA0Rect(WPARAM wParam, LPARAM lParam)
{
    return ItemAreaRect(wParam, lParam, "A0");
}

// The plate shape under the class-wide scale, measured on a working copy so the library's design is
// never left transformed.
LRESULT CRepresentationWnd::OnGetPlateRect(WPARAM wParam, LPARAM lParam)
{
    const PartsRecord* record = PartAt(wParam);
    auto* target = reinterpret_cast<RECT*>(lParam);
    const CPartDesign* design = record != nullptr && target != nullptr
                                    ? RecordDesign(*record, FirstDesignNumberOf(*record))
                                    : nullptr;
    // Tested on the library's design first, which saves the copy when there is no plate and allows
    // the result for the copy to be used without a null test.
    if (design == nullptr || FirstPlateShape(*design) == nullptr)
        return 0;
    CPartDesign copy(*design);
    // The scale is read from the shape class's static fields at the moment of the request. With
    // offsets of 0 the rectangle stays relative to the design's origin.
    copy.TransformAll(CDesignShape::s_scaleX, CDesignShape::s_scaleY, 0, 0);
    *target = FirstPlateShape(copy)->GetBounds();
    return 1;
}

LRESULT CRepresentationWnd::OnEnableDesignAreas(WPARAM, LPARAM lParam)
{
    CPartLayout* layout = PartLayoutOf(lParam);
    if (layout == nullptr)
        return 0;
    for (uint32_t key : PartLayoutMath::AreaKeysInOrder(layout->Areas))
    {
        // As in ScaleLayout, an area keyed 0 ends the run with answer 0; areas already passed stay
        // enabled.
        if (key == 0)
            return 0;
        layout->Areas[key].Enabled = 1;
    }
    return 1;
}
