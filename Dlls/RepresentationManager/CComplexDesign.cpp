/*
 * Builds a drawing from component designs that it owns and deletes, and renders it into bitmaps.
 * The list layer, the plate and the key designs are bound to this design's colours as they come
 * in. Drawing runs from back to front: base layer, keys, plate. The layout and whole renderings
 * copy the part's area from the device context, then change component geometry in place and draw
 * over the copy, while a thumbnail starts from a plain background. Set the capacity before adding
 * keys, and attach the list layer before them too, since attaching it sets the item count to zero.
 */
#include "CComplexDesign.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "CPartCanvas.h"
#include "DesignLibraryContext.h"
#include "DesignRecordFields.h"
#include "KeyLabelFontSelection.h"

namespace
{
// Item slots beyond any keypad: a larger count in a file is damage, refused like a failed allocation.
constexpr int32_t kMaxItemSlots = 4096;
// An alarm display draws its keys and plate for the flag value 2 with no flag of value 4 or more.
constexpr uint32_t kShowsKeysFlag = 2;
// Covers the flag values 1 and 2; a bit that survives clearing them is worth 4 or more.
constexpr uint32_t kLowFlags = 3;

// The series' rules of the window; without a window no type draws on a list layer or as an alarm
// display.
bool ShowsListLayer(int32_t typeCode)
{
    const DesignLibraryContext* context = DesignLibraryContext::s_current;
    return context != nullptr && UsesListLayer(context->Series(), typeCode);
}

bool IsAlarmDisplay(int32_t typeCode)
{
    const DesignLibraryContext* context = DesignLibraryContext::s_current;
    return context != nullptr && DrawsAsAlarmDisplay(context->Series(), typeCode);
}

// A category's extent in the library looked up last; the library's largest design for code 0.
SIZE ThumbnailSize(uint16_t categoryCode)
{
    const DesignLibraryContext* context = DesignLibraryContext::s_current;
    const CString* library = context != nullptr ? context->CurrentLibraryName() : nullptr;
    if (library == nullptr)
        return SIZE{0, 0};
    if (categoryCode != 0)
        return context->LibraryCategorySize(*library, categoryCode);
    std::pair<int32_t, int32_t> extent = context->LookupLibraryExtent(*library);
    return SIZE{extent.first, extent.second};
}

void Widen(RECT& extent, const RECT& part)
{
    extent.left = std::min(extent.left, part.left);
    extent.top = std::min(extent.top, part.top);
    extent.right = std::max(extent.right, part.right);
    extent.bottom = std::max(extent.bottom, part.bottom);
}

CPartDesign* CopyOf(const CPartDesign* design)
{
    return design != nullptr ? new (std::nothrow) CPartDesign(*design) : nullptr;
}
} // namespace

COLORREF CComplexDesign::s_thumbnailBackground = RGB(255, 255, 255);

CComplexDesign::CComplexDesign()
{
    m_complex = 1;
}

// Copies each component, because both designs delete what they hold and shared pointers would be
// deleted twice. Empty slots stay empty, so a key keeps its slot number.
CComplexDesign::CComplexDesign(const CComplexDesign& source)
    : CPartDesign(source), m_itemCount(source.m_itemCount), m_itemCapacity(source.m_itemCapacity),
      m_plate(CopyOf(source.m_plate)), m_listLayer(CopyOf(source.m_listLayer)),
      m_altListLayer(CopyOf(source.m_altListLayer))
{
    m_items.assign(source.m_items.size(), nullptr);
    for (size_t slot = 0; slot < source.m_items.size(); ++slot)
        if (source.m_items[slot] != nullptr)
            m_items[slot] = new (std::nothrow) CSwitchShape(*source.m_items[slot]);
    m_complex = 1;
}

CComplexDesign::~CComplexDesign()
{
    DeleteItems();
    delete m_plate;
    delete m_listLayer;
    delete m_altListLayer;
}

void CComplexDesign::DeleteItems()
{
    for (CSwitchShape* item : m_items)
        delete item;
    m_items.clear();
}

// Makes room for count keys, with each slot null at first. A count of 4096 is accepted; 4097, a
// negative count or a failed allocation leaves the capacity at 0, and AddItem then refuses every
// key.
void CComplexDesign::SetItemCapacity(int32_t count)
{
    // The items of an earlier capacity go with their array.
    DeleteItems();
    m_itemCount = 0;
    m_itemCapacity = 0;
    if (count < 0 || count > kMaxItemSlots)
        return;
    try
    {
        m_items.assign(static_cast<size_t>(count), nullptr);
        m_itemCapacity = count;
    }
    catch (const std::bad_alloc&)
    {
    }
}

// Takes ownership only on TRUE. The refusals come before the key is placed or bound, so a refused
// key goes back to the caller unchanged.
BOOL CComplexDesign::AddItem(CSwitchShape* item)
{
    if (item == nullptr || m_items.empty() || m_itemCount >= m_itemCapacity)
        return FALSE;
    item->PlaceKeyDesign();
    if (item->KeyDesign() != nullptr)
    {
        item->KeyDesign()->BindPlateColors(PlateColors());
        item->KeyDesign()->BindOnColors(OffColors().second);
    }
    if (m_listLayer != nullptr)
        m_listLayer->BindFlangeColors(FlangeColors().second);
    // A slot that a reset count reaches again gives its earlier key up.
    delete m_items[static_cast<size_t>(m_itemCount)];
    m_items[static_cast<size_t>(m_itemCount++)] = item;
    return TRUE;
}

// Replaces the list layer and restarts the filling of the slots at 0. The keys already stored stay
// in their slots and are still drawn until AddItem reaches each slot again: with three keys
// stored, the next one added displaces the first.
void CComplexDesign::AttachListLayer(int32_t, CPartDesign* design)
{
    m_itemCount = 0;
    // Attaching the layer that is already held must not delete it, as the same pointer is stored
    // again below.
    if (design != m_listLayer)
        delete m_listLayer;
    m_listLayer = design;
    if (m_listLayer == nullptr)
        return;
    m_listLayer->BindOnColors(OffColors().second);
    m_listLayer->BindPlateColors(PlateColors());
    m_listLayer->BindFlangeColors(FlangeColors().second);
}

void CComplexDesign::AttachPlate(CPartDesign* design)
{
    if (design != nullptr)
        design->BindPlateColors(PlateColors());
    if (design != m_plate)
        delete m_plate;
    m_plate = design;
}

// Stores a copy, so the design passed in stays the caller's. Once a copy is held, later calls
// change nothing.
void CComplexDesign::AttachAltListLayer(const CPartDesign* design)
{
    if (m_altListLayer == nullptr)
        m_altListLayer = CopyOf(design);
}

CSwitchShape* CComplexDesign::ItemAt(int slot) const
{
    return slot >= 0 && slot < static_cast<int>(m_items.size()) ? m_items[static_cast<size_t>(slot)]
                                                                : nullptr;
}

// Joins the extents of the keys that are not suppressed, the plate unless its off layer is hidden,
// and the list layer; the alternate list layer is not measured. The start values lose to ordinary
// coordinates: a first part from 10 to 50 gives left 10 and right 50. With nothing to measure, the
// result stays inverted, left 32767 and right 0, and right and bottom never fall below 0.
RECT CComplexDesign::GetExtent() const
{
    RECT extent = {32767, 32767, 0, 0};
    for (CSwitchShape* item : m_items)
        if (item != nullptr && item->KeyDesign() != nullptr && !item->IsKeyDesignSuppressed())
            Widen(extent, item->KeyDesign()->GetExtent(0));
    if (m_plate != nullptr && !m_plate->IsOffLayerHidden())
        Widen(extent, m_plate->GetExtent(0));
    if (m_listLayer != nullptr)
        Widen(extent, m_listLayer->GetExtent(0));
    return extent;
}

// Falls back to the ordinary list layer when one of the conditions fails. That layer may be null
// too, so callers test the result.
CPartDesign* CComplexDesign::BaseLayer(const PartsRecord& record) const
{
    if (m_altListLayer != nullptr && ShowsListLayer(TypeCodeOf(record)) && ListFlagOf(record) != 0 &&
        ListLayerNumberOf(record) > 0)
        return m_altListLayer;
    return m_listLayer;
}

void CComplexDesign::DrawItemsAndPlate(const PartsRecord& record, CDC* dc)
{
    {
        KeyLabelFontSelection fonts(dc);
        for (CSwitchShape* item : m_items)
            if (item != nullptr)
                item->Draw(record, dc, fonts);
    }
    if (m_plate != nullptr)
        m_plate->Draw(record, dc);
}

void CComplexDesign::Draw(const PartsRecord& record, CDC* dc)
{
    if (CPartDesign* base = BaseLayer(record))
        base->Draw(record, dc);
    DrawItemsAndPlate(record, dc);
}

void CComplexDesign::DrawAlarmDesign(const PartsRecord& record, CDC* dc)
{
    if (CPartDesign* base = BaseLayer(record))
    {
        // Unit scale and no shift: the base is drawn at its own size, and RestoreAll then undoes
        // the step so that the base can be drawn again.
        base->TransformAll(1.0f, 1.0f, 0, 0);
        base->Draw(record, dc);
        base->RestoreAll(POINT{0, 0});
    }
    uint32_t flags = FlagWordOf(record);
    // Flag words 2 and 3 pass. 1 lacks the key flag, and 6 leaves 4 after the low flags are
    // cleared.
    if ((flags & kShowsKeysFlag) != 0 && (flags & ~kLowFlags) == 0)
        DrawItemsAndPlate(record, dc);
}

CBitmap* CComplexDesign::RenderThumbnailBitmap(const PartsRecord& record, CDC* dc, uint16_t categoryCode)
{
    if (dc == nullptr)
        return nullptr;
    SIZE size = ThumbnailSize(categoryCode);
    // Made compatible with the caller's device context, not the memory one, since a fresh memory
    // context holds a monochrome bitmap and would yield another.
    CBitmap* bitmap = NewCompatibleBitmap(dc, size.cx, size.cy);
    if (bitmap == nullptr)
        return nullptr;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    // The state is saved before anything is selected, so one RestoreDC later takes out the bitmap,
    // the pen and the brush together.
    int saved = memory.SaveDC();
    // Only records the size with the bitmap for GetBitmapDimensionEx to read; the pixels are not
    // affected.
    SetBitmapDimensionEx(static_cast<HBITMAP>(*bitmap), size.cx, size.cy, nullptr);
    memory.SelectObject(bitmap);
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush white;
    white.CreateSolidBrush(RGB(255, 255, 255));
    memory.SelectObject(&pen);
    memory.SelectObject(&white);
    CBrush background;
    background.CreateSolidBrush(s_thumbnailBackground);
    RECT area = {0, 0, size.cx, size.cy};
    memory.FillRect(&area, &background);
    if (IsAlarmDisplay(TypeCodeOf(record)))
        DrawAlarmDesign(record, &memory);
    else
        Draw(record, &memory);
    // Has to come before the return: a bitmap can be selected into only one device context at a
    // time, and the pen and brush are deleted when this method ends.
    memory.RestoreDC(saved);
    memory.DeleteDC();
    return bitmap;
}

// Moves the part's top left corner to the canvas origin: a part from (100, 50) to (140, 90) gives
// a 40 by 40 canvas filled from (100, 50).
CDC* CComplexDesign::CopyPartArea(const PartsRecord& record, CDC* dc, CPartCanvas& canvas)
{
    RECT rect = RectOf(record);
    int32_t width = rect.right - rect.left;
    int32_t height = rect.bottom - rect.top;
    CDC* memory = canvas.Begin(dc, std::abs(width), std::abs(height));
    if (memory == nullptr)
        return nullptr;
    memory->BitBlt(0, 0, width, height, dc, rect.left, rect.top, SRCCOPY);
    return memory;
}

CBitmap* CComplexDesign::RenderLayoutBitmap(const PartsRecord& record, const DesignAreaMap& areas, CDC* dc)
{
    CPartCanvas canvas;
    return RenderLayout(record, areas, dc, canvas) ? canvas.DetachBitmap() : nullptr;
}

BOOL CComplexDesign::RenderLayout(const PartsRecord& record, const DesignAreaMap& areas, CDC* dc,
                                  CPartCanvas& canvas)
{
    if (dc == nullptr)
        return FALSE;
    CDC* memory = CopyPartArea(record, dc, canvas);
    if (memory == nullptr)
        return FALSE;
    BOOL drawn = DrawThroughLayout(record, areas, memory);
    // Runs after a failed drawing as well, to close what Begin opened in CopyPartArea.
    canvas.End();
    return drawn;
}

// Looks up an area for the list layer and for each key by the design's number. The first one
// without an area ends the drawing with FALSE, and components handled before it keep their new
// geometry. The list layer is used directly here, not the choice made by BaseLayer.
BOOL CComplexDesign::DrawThroughLayout(const PartsRecord& record, const DesignAreaMap& areas, CDC* dc)
{
    DesignAreaLayout area;
    if (m_listLayer != nullptr)
    {
        int32_t savedLayer = CDesignShape::DrawingLayer();
        CDesignShape::SetDrawingLayer(1);
        BOOL found = areas.Lookup(static_cast<uint32_t>(m_listLayer->Number()), area);
        if (found)
        {
            m_listLayer->TransformAll(area.ScaleX, area.ScaleY, area.OffsetX, area.OffsetY);
            m_listLayer->Draw(record, dc);
        }
        // The drawing layer is shared by all shapes, so it is put back before the early return,
        // not only on success.
        CDesignShape::SetDrawingLayer(savedLayer);
        if (!found)
            return FALSE;
    }
    {
        KeyLabelFontSelection fonts(dc);
        for (CSwitchShape* item : m_items)
        {
            if (item == nullptr)
                continue;
            // An empty slot is skipped, but a key without a key design has no number to look up
            // and fails the whole layout.
            if (item->KeyDesign() == nullptr ||
                !areas.Lookup(static_cast<uint32_t>(item->KeyDesign()->Number()), area))
                return FALSE;
            item->Transform(area.ScaleX, area.ScaleY, area.OffsetX, area.OffsetY);
            item->Draw(record, dc, fonts);
        }
    }
    if (m_plate != nullptr)
    {
        // The plate needs no area of its own and is drawn at unit scale without a shift.
        m_plate->TransformAll(1.0f, 1.0f, 0, 0);
        m_plate->Draw(record, dc);
    }
    return TRUE;
}

CBitmap* CComplexDesign::RenderWholeBitmap(const PartsRecord& record, CDC* dc)
{
    CPartCanvas canvas;
    return RenderWhole(record, dc, canvas) ? canvas.DetachBitmap() : nullptr;
}

// Draws the base layer alone, without keys or plate. A missing base layer still counts as success
// and leaves a plain copy of the area.
BOOL CComplexDesign::RenderWhole(const PartsRecord& record, CDC* dc, CPartCanvas& canvas)
{
    if (dc == nullptr)
        return FALSE;
    CDC* memory = CopyPartArea(record, dc, canvas);
    if (memory == nullptr)
        return FALSE;
    // Without a base layer the area is copied and no size recorded.
    canvas.SetRecordedSize(0, 0);
    if (CPartDesign* base = BaseLayer(record))
    {
        int32_t savedLayer = CDesignShape::DrawingLayer();
        CDesignShape::SetDrawingLayer(1);
        RECT rect = RectOf(record);
        // The fit comes first, because the transform below takes its scales from the statics of
        // CDesignShape.
        base->FitToRect(rect.left, rect.top, rect.right, rect.bottom);
        base->TransformAll(CDesignShape::s_scaleX, CDesignShape::s_scaleY, 0, 0);
        // Measured after the transform, so the recorded size is that of the fitted drawing and not
        // the library size.
        RECT extent = base->GetExtent(0);
        canvas.SetRecordedSize(std::abs(extent.right - extent.left), std::abs(extent.bottom - extent.top));
        base->Draw(record, memory);
        CDesignShape::SetDrawingLayer(savedLayer);
    }
    canvas.End();
    return TRUE;
}
