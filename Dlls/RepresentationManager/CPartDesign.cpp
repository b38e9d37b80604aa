/*
 * Builds, copies, measures, scales and draws a design made of two layers of shapes that it owns. A
 * layer is opened with its slot count by BeginOnLayer or BeginOffLayer, and AddShape then fills
 * the slots in order. FitToRect and FitToSize leave their result in the scale statics of
 * CDesignShape, which RenderPart reads later, so a fit has to precede the rendering with no other
 * fit between them. The layer to draw is class-wide state too: drawing layer 0 selects the ON
 * shapes and 1 the OFF shapes. Rendering transforms the shapes in place; RenderBitmap restores
 * them afterwards, RenderPart does not.
 */
#include "CPartDesign.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "CEllShape.h"
#include "CFanShape.h"
#include "CLineShape.h"
#include "CPartCanvas.h"
#include "CPlineShape.h"
#include "DesignLibraryContext.h"
#include "DesignMessages.h"
#include "DesignRecordFields.h"
#include "Records/Editor/EditorViewOptions.h"

namespace
{
// More slots than any design holds: a larger count in a file is damage, refused like a failed
// allocation.
constexpr int32_t kMaxLayerSlots = 32767;

// Leaves the layer with count null slots, or empty on a refused count: 32767 is accepted, 32768
// and -1 are not. Clearing drops the pointers without deleting the shapes, so an owner must call
// DeleteLayer first.
BOOL MakeLayer(std::vector<CDesignShape*>& layer, int32_t count)
{
    layer.clear();
    if (count < 0 || count > kMaxLayerSlots)
        return FALSE;
    try
    {
        layer.assign(static_cast<size_t>(count), nullptr);
    }
    catch (const std::bad_alloc&)
    {
        return FALSE;
    }
    return TRUE;
}

// Unfilled slots are null, which delete ignores. The layer ends empty, so a second call frees
// nothing twice.
void DeleteLayer(std::vector<CDesignShape*>& layer)
{
    for (CDesignShape* shape : layer)
        delete shape;
    layer.clear();
}
} // namespace

CPartDesign::CPartDesign(const CPartDesign& source)
{
    CopyFrom(source);
}

CPartDesign& CPartDesign::operator=(const CPartDesign& source)
{
    // Assigning a design to itself would free its shapes before they could be copied.
    if (this != &source)
    {
        Release();
        CopyFrom(source);
    }
    return *this;
}

CPartDesign::~CPartDesign()
{
    Release();
}

// Capacities and counts keep their old values here, so a release must be followed by CopyFrom or
// by destruction.
void CPartDesign::Release()
{
    delete m_actArea;
    m_actArea = nullptr;
    DeleteLayer(m_onShapes);
    DeleteLayer(m_offShapes);
}

// Overwrites the owned pointers without freeing them; the design must be newly constructed or just
// released.
void CPartDesign::CopyFrom(const CPartDesign& source)
{
    m_complex = source.m_complex;
    m_groupName = source.m_groupName;
    m_number = source.m_number;
    m_width = source.m_width;
    m_height = source.m_height;
    m_idPointX = source.m_idPointX;
    m_idPointY = source.m_idPointY;
    m_onColors = source.m_onColors;
    m_offColors = source.m_offColors;
    m_name = source.m_name;
    m_charValue = source.m_charValue;
    m_flangeColors = source.m_flangeColors;
    m_plateColors = source.m_plateColors;
    m_knobColors = source.m_knobColors;
    m_defaultFrame = source.m_defaultFrame;
    m_buildLayer = source.m_buildLayer;
    m_onCapacity = source.m_onCapacity;
    m_offCapacity = source.m_offCapacity;
    m_offCount = source.m_offCount;
    m_onCount = source.m_onCount;
    m_keySuppressed = source.m_keySuppressed;
    m_refRect = source.m_refRect;
    m_textColor = source.m_textColor;
    m_offPicture = source.m_offPicture;
    m_onPicture = source.m_onPicture;
    m_actArea = source.m_actArea != nullptr ? new (std::nothrow) CBoxShape(*source.m_actArea) : nullptr;
    CopyLayer(source.m_offShapes, m_offShapes, source);
    CopyLayer(source.m_onShapes, m_onShapes, source);
}

// Slots are filled from the front, so the first null ends the copy. A layer of 5 slots holding 3
// shapes becomes 5 slots again, with 3 copies and 2 nulls that can still be filled.
void CPartDesign::CopyLayer(const ShapeLayer& source, ShapeLayer& target, const CPartDesign& sourceDesign)
{
    if (!MakeLayer(target, static_cast<int32_t>(source.size())))
        return;
    for (size_t slot = 0; slot < source.size() && source[slot] != nullptr; ++slot)
        target[slot] = CopyShape(*source[slot], sourceDesign);
}

// The type tag decides which class the reference is cast to, so a shape's tag must match its real
// class. A new kind of shape needs a case here, or its copies become empty slots with a message
// shown.
CDesignShape* CPartDesign::CopyShape(const CDesignShape& shape, const CPartDesign& sourceDesign)
{
    switch (shape.ShapeType())
    {
    case SHAPE_BOX:
        return new (std::nothrow) CBoxShape(static_cast<const CBoxShape&>(shape));
    case SHAPE_ELLIPSE:
        return new (std::nothrow) CEllShape(static_cast<const CEllShape&>(shape));
    case SHAPE_LINE:
        return new (std::nothrow) CLineShape(static_cast<const CLineShape&>(shape));
    case SHAPE_POLYGON:
        return new (std::nothrow) CPlineShape(static_cast<const CPlineShape&>(shape));
    case SHAPE_FAN:
    {
        // A copied fan is also fitted to the design it came from, not to the one being filled.
        auto* fan = new (std::nothrow) CFanShape(static_cast<const CFanShape&>(shape));
        if (fan != nullptr)
            fan->FitToDesign(&sourceDesign);
        return fan;
    }
    default:
        ShowDesignMessage(TXT_MSG_DESIGN_SHAPE_NOT_COPIED);
        return nullptr;
    }
}

// Discards the previous ON shapes and directs AddShape to this layer. The result is 0 even when
// the count is refused; the refusal shows as a capacity of 0, which makes AddShape turn down every
// shape.
int CPartDesign::BeginOnLayer(int32_t count)
{
    DeleteLayer(m_onShapes);
    m_onCapacity = MakeLayer(m_onShapes, count) ? count : 0;
    m_onCount = 0;
    m_buildLayer = 0;
    return 0;
}

// The OFF counterpart of BeginOnLayer. The ON layer keeps its shapes, but AddShape no longer adds
// to it.
int CPartDesign::BeginOffLayer(int32_t count)
{
    DeleteLayer(m_offShapes);
    m_offCapacity = MakeLayer(m_offShapes, count) ? count : 0;
    m_offCount = 0;
    m_buildLayer = 1;
    return 0;
}

// Both layers bind the plate, knob and flange sets; beyond these, an ON shape gets the second set
// of the ON pair and an OFF shape that of the OFF pair. With a capacity of 3, slots 0 to 2 are
// filled and the fourth shape is refused.
BOOL CPartDesign::AddShape(CDesignShape* shape)
{
    if (shape == nullptr)
        return FALSE;
    if (m_buildLayer == 0 && m_onCount < m_onCapacity)
    {
        shape->BindPlateColors(m_plateColors);
        shape->BindKnobColors(m_knobColors);
        shape->BindOnColors(m_onColors.second);
        shape->BindFlangeColors(m_flangeColors.second);
        m_onShapes[static_cast<size_t>(m_onCount++)] = shape;
        return TRUE;
    }
    if (m_buildLayer == 1 && m_offCount < m_offCapacity)
    {
        shape->BindPlateColors(m_plateColors);
        shape->BindKnobColors(m_knobColors);
        shape->BindFlangeColors(m_flangeColors.second);
        shape->BindOffColors(m_offColors.second);
        m_offShapes[static_cast<size_t>(m_offCount++)] = shape;
        return TRUE;
    }
    return FALSE;
}

// Takes ownership of the area. Passing the one already held must not delete it, and passing null
// just drops the old one.
void CPartDesign::SetActArea(CBoxShape* area)
{
    if (area != m_actArea)
        delete m_actArea;
    m_actArea = area;
}

void CPartDesign::SetSize(int32_t width, int32_t height)
{
    m_width = width;
    m_height = height;
}

void CPartDesign::SetIdPoint(int32_t x, int32_t y)
{
    m_idPointX = x;
    m_idPointY = y;
}

// Skips the null slots of a layer that is not full. The method is const, yet visitors may change
// the shapes, because the layer holds plain pointers to them.
template <class Visit> void CPartDesign::ForEachShape(const ShapeLayer& layer, Visit visit) const
{
    for (CDesignShape* shape : layer)
        if (shape != nullptr)
            visit(*shape);
}

// Rebinds the shapes only: m_plateColors stays as it was, and shapes added later are bound to that
// stored set.
void CPartDesign::BindPlateColors(const ShapeColorSet& set)
{
    auto bind = [&set](CDesignShape& shape) { shape.BindPlateColors(set); };
    ForEachShape(m_onShapes, bind);
    ForEachShape(m_offShapes, bind);
}

void CPartDesign::BindFlangeColors(const ShapeColorSet& set)
{
    auto bind = [&set](CDesignShape& shape) { shape.BindFlangeColors(set); };
    ForEachShape(m_onShapes, bind);
    ForEachShape(m_offShapes, bind);
}

// Unlike AddShape, this gives the ON set to the shapes of the OFF layer as well.
void CPartDesign::BindOnColors(const ShapeColorSet& set)
{
    auto bind = [&set](CDesignShape& shape) { shape.BindOnColors(set); };
    ForEachShape(m_onShapes, bind);
    ForEachShape(m_offShapes, bind);
}

// Pairs shapes by slot number, not by kind. Where one design has more slots, or a slot is null on
// either side, the shape here keeps its colours.
void CPartDesign::CopyShapeColors(const CPartDesign& source)
{
    for (size_t slot = 0; slot < m_onShapes.size() && slot < source.m_onShapes.size(); ++slot)
        if (m_onShapes[slot] != nullptr && source.m_onShapes[slot] != nullptr)
            m_onShapes[slot]->SetColorSet(source.m_onShapes[slot]->GetColorSet());
    for (size_t slot = 0; slot < m_offShapes.size() && slot < source.m_offShapes.size(); ++slot)
        if (m_offShapes[slot] != nullptr && source.m_offShapes[slot] != nullptr)
            m_offShapes[slot]->SetColorSet(source.m_offShapes[slot]->GetColorSet());
    m_textColor = source.m_textColor;
}

const CDesignShape* CPartDesign::OnShapeAt(int slot) const
{
    return slot >= 0 && slot < static_cast<int>(m_onShapes.size()) ? m_onShapes[static_cast<size_t>(slot)]
                                                                   : nullptr;
}

const CDesignShape* CPartDesign::OffShapeAt(int slot) const
{
    return slot >= 0 && slot < static_cast<int>(m_offShapes.size()) ? m_offShapes[static_cast<size_t>(slot)]
                                                                    : nullptr;
}

// The first shape answers for the whole layer. No slots counts as hidden; slots with nothing in
// the first one count as visible.
BOOL CPartDesign::IsOffLayerHidden() const
{
    if (m_offCapacity == 0)
        return TRUE;
    const CDesignShape* first = OffShapeAt(0);
    return first != nullptr ? first->IsHidden() : FALSE;
}

// The match must start at index 1, after exactly one leading character: "xbtn" qualifies, while
// "btn" at index 0 does not.
BOOL CPartDesign::IsButtonOrLampLibrary(const CString& libraryName)
{
    int at = libraryName.Find("btn");
    if (at < 0)
        at = libraryName.Find("lmp");
    return at == 1;
}

// The zoom is truncated and kept at 1 or more: 2.9 gives 2, and 0.5 gives 1 rather than 0.
int32_t CPartDesign::ZoomPenWidth()
{
    float zoom = CDesignShape::s_drawSettings != nullptr ? CDesignShape::s_drawSettings->m_Zoom : 1.0f;
    return std::max<int32_t>(1, static_cast<int32_t>(zoom));
}

// Collects points from the shapes and takes their minimum and maximum. Only the value 1 for
// includeReference adds the reference rectangle, and a box in the OFF layer prevents it.
RECT CPartDesign::GetExtent(int includeReference) const
{
    BOOL offHasBox = FALSE;
    if (includeReference != 0)
        ForEachShape(m_offShapes, [&offHasBox](const CDesignShape& shape)
                     { offHasBox = offHasBox || shape.ShapeType() == SHAPE_BOX; });
    if (HasNoLayer())
        return m_refRect;
    DesignPointArray points;
    ForEachShape(m_offShapes, [&points](const CDesignShape& shape) { shape.AddExtentPoints(points); });
    if (includeReference == 1 && !offHasBox)
    {
        // Two opposite corners are enough, since only the extremes of the points count.
        points.Add(POINT{m_refRect.left, m_refRect.top});
        points.Add(POINT{m_refRect.right, m_refRect.bottom});
    }
    if (m_offCapacity == 0)
        ForEachShape(m_onShapes, [&points](const CDesignShape& shape) { shape.AddExtentPoints(points); });
    // Layers with slots but no points give an empty rectangle, for which FitToRect keeps a scale
    // of 1.
    if (points.IsEmpty())
        return RECT{0, 0, 0, 0};
    // Starting from the first point rather than from zero keeps the origin out of the box: (5,9)
    // and (2,12) give 2, 9, 5, 12.
    RECT extent = {points[0].x, points[0].y, points[0].x, points[0].y};
    for (int i = 1; i < points.GetSize(); ++i)
    {
        extent.left = std::min<LONG>(extent.left, points[i].x);
        extent.top = std::min<LONG>(extent.top, points[i].y);
        extent.right = std::max<LONG>(extent.right, points[i].x);
        extent.bottom = std::max<LONG>(extent.bottom, points[i].y);
    }
    return extent;
}

// Sets the scale that stretches the measured extent to the rectangle; no shape is changed. An
// extent 50 wide and a rectangle from 10 to 110 give 100 / 50 = 2.
void CPartDesign::FitToRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // Must come before GetExtent, which returns this rectangle for a design without layers; the
    // scale then comes out as 1 in each direction that has a span.
    m_refRect = RECT{left, top, right, bottom};
    RECT extent = GetExtent(0);
    CDesignShape::s_scaleX = 1.0f;
    CDesignShape::s_scaleY = 1.0f;
    float width = static_cast<float>(std::abs(extent.right - extent.left));
    float height = static_cast<float>(std::abs(extent.bottom - extent.top));
    if (width != 0.0f)
        CDesignShape::s_scaleX = static_cast<float>(std::abs(left - right)) / width;
    if (height != 0.0f)
        CDesignShape::s_scaleY = static_cast<float>(std::abs(top - bottom)) / height;
}

// Scales by the declared cell size instead of the shapes' extent. A width of 21 units spans 20, so
// a rectangle from 0 to 40 gives 40 / 20 = 2.
void CPartDesign::FitToSize(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    m_refRect = RECT{left, top, right, bottom};
    // A cell one unit wide or high has no span to divide by, and one of 0 or below (a damaged library)
    // none to scale by: that direction keeps its size.
    CDesignShape::s_scaleX =
        m_width > 1 ? static_cast<float>(std::abs(left - right)) / static_cast<float>(m_width - 1) : 1.0f;
    CDesignShape::s_scaleY =
        m_height > 1 ? static_cast<float>(std::abs(top - bottom)) / static_cast<float>(m_height - 1) : 1.0f;
}

// A polygon saves its points at the start of each move, so RestoreAll takes back the last move
// only, not a series of them.
void CPartDesign::MoveAllBy(POINT offset)
{
    auto move = [offset](CDesignShape& shape) { shape.MoveBy(offset); };
    ForEachShape(m_offShapes, move);
    ForEachShape(m_onShapes, move);
}

void CPartDesign::RestoreAll(POINT unused)
{
    auto restore = [unused](CDesignShape& shape) { shape.RestoreGeometry(unused); };
    ForEachShape(m_offShapes, restore);
    ForEachShape(m_onShapes, restore);
}

// Polygons are zoomed in place without saving their points, so repeated calls multiply: 2 followed
// by 3 enlarges about six times.
void CPartDesign::ZoomAll(float factor)
{
    auto zoom = [&factor](CDesignShape& shape) { shape.Zoom(&factor); };
    ForEachShape(m_onShapes, zoom);
    ForEachShape(m_offShapes, zoom);
}

void CPartDesign::TransformAll(float scaleX, float scaleY, int32_t shiftX, int32_t shiftY)
{
    auto transform = [=](CDesignShape& shape) { shape.Transform(scaleX, scaleY, shiftX, shiftY); };
    ForEachShape(m_onShapes, transform);
    ForEachShape(m_offShapes, transform);
}

// Slot order is painting order: a later shape covers an earlier one.
void CPartDesign::DrawLayer(const ShapeLayer& layer, const PartsRecord& record, CDC* dc)
{
    for (CDesignShape* shape : layer)
        if (shape != nullptr)
            shape->Draw(record, dc);
}

void CPartDesign::Draw(const PartsRecord& record, CDC* dc)
{
    int32_t layer = CDesignShape::DrawingLayer();
    if (layer == 0)
        DrawLayer(m_onShapes, record, dc);
    else if (layer == 1)
        DrawLayer(m_offShapes, record, dc);
    DrawFrames(record, dc);
}

// Draws the OFF shapes while the class-wide drawing layer says 0. The old value goes back before
// the frames are drawn, because DrawFrames chooses its layer by it.
void CPartDesign::DrawKey(const PartsRecord& record, CDC* dc)
{
    int32_t saved = CDesignShape::DrawingLayer();
    CDesignShape::SetDrawingLayer(0);
    DrawLayer(m_offShapes, record, dc);
    CDesignShape::SetDrawingLayer(saved);
    DrawFrames(record, dc);
}

// Draws edges over boxes and ellipses with frame style 1 or 2; other shapes get none. Outside a
// preview the pen follows the zoom: width 1 gives insets 1 and 2, width 3 gives 3 and 3, width 4
// gives 3 and 4.
void CPartDesign::DrawFrames(const PartsRecord& record, CDC* dc)
{
    if (dc == nullptr)
        return;
    const ShapeLayer& layer = CDesignShape::DrawingLayer() == 0 ? m_onShapes : m_offShapes;
    int32_t width = 1;
    int32_t inset = 1;
    int32_t farInset = 2;
    if (PreviewFlagOf(record) == 0)
    {
        width = ZoomPenWidth();
        farInset = width > 1 ? width : 2;
        inset = width == 4 ? 3 : width;
    }
    const COLORREF white = RGB(255, 255, 255);
    const COLORREF black = RGB(0, 0, 0);
    for (CDesignShape* shape : layer)
    {
        if (shape == nullptr || (shape->FrameStyle() != 1 && shape->FrameStyle() != 2))
            continue;
        // The first colour goes to the top and left edges, so style 1 looks raised and style 2
        // sunken.
        COLORREF first = shape->FrameStyle() == 1 ? white : black;
        COLORREF second = shape->FrameStyle() == 1 ? black : white;
        if (shape->ShapeType() == SHAPE_BOX)
            DrawBoxFrame(*shape, dc, width, inset, farInset, first, second);
        else if (shape->ShapeType() == SHAPE_ELLIPSE)
            DrawEllipseFrame(*shape, dc, width, inset, first, second);
    }
}

// LineTo leaves out its end point, so the ends are lengthened by the pen width where a corner is
// to be covered. For bounds 0, 0, 20, 10, width 1 and insets 1 and 2, the top line runs from x 1
// to 19 and paints up to 18, the right edge. With both margins the second colour takes the top
// right and bottom left corners instead.
void CPartDesign::DrawBoxFrame(const CDesignShape& box, CDC* dc, int32_t width, int32_t inset,
                               int32_t farInset, COLORREF first, COLORREF second)
{
    RECT corners = box.GetBounds();
    int32_t left = corners.left + inset;
    int32_t top = corners.top + inset;
    int32_t right = corners.right - farInset;
    int32_t bottom = corners.bottom - farInset;
    BOOL margins = box.HasBothMargins();
    CPen firstPen;
    firstPen.CreatePen(PS_SOLID, width, first);
    HGDIOBJ previous = dc->SelectObject(&firstPen);
    dc->MoveTo(left, top);
    dc->LineTo(margins ? right : right + width, top);
    dc->MoveTo(left, top);
    dc->LineTo(left, margins ? bottom : bottom + width);
    CPen secondPen;
    secondPen.CreatePen(PS_SOLID, width, second);
    dc->SelectObject(&secondPen);
    dc->MoveTo(right, bottom);
    dc->LineTo(right, margins ? top - width : top);
    dc->MoveTo(right, bottom);
    dc->LineTo(margins ? left - width : left, bottom);
    // GDI does not delete a pen that is still selected, so the original pen returns before the
    // local pens are destroyed.
    dc->SelectObject(previous);
}

// Arc runs counterclockwise by default. From top right to bottom left it covers the upper left
// half, and the second call, with the ends swapped, covers the rest.
void CPartDesign::DrawEllipseFrame(const CDesignShape& ellipse, CDC* dc, int32_t width, int32_t inset,
                                   COLORREF first, COLORREF second)
{
    RECT bounds = ellipse.GetBounds();
    int32_t left = bounds.left + inset;
    int32_t top = bounds.top + inset;
    int32_t right = bounds.right - inset;
    int32_t bottom = bounds.bottom - inset;
    CPen firstPen;
    firstPen.CreatePen(PS_SOLID, width, first);
    HGDIOBJ previous = dc->SelectObject(&firstPen);
    dc->Arc(left, top, right, bottom, right, top, left, bottom);
    CPen secondPen;
    secondPen.CreatePen(PS_SOLID, width, second);
    dc->SelectObject(&secondPen);
    dc->Arc(left, top, right, bottom, left, bottom, right, top);
    dc->SelectObject(previous);
}

DesignLibraryContext* DesignLibraryContext::s_current = nullptr;

namespace
{
// Read once, as the library is loaded.
const COLORREF kButtonFace = GetSysColor(COLOR_BTNFACE);
// The part kinds whose OFF layers the shape filter thins out.
constexpr int32_t kPieChartType = 518;
constexpr int32_t kMeterType = 519;
constexpr int32_t kMultiLampType = 534;
} // namespace

// Transform changes the shape itself, so a second pass without a restore scales it again. Shapes
// the filter rejects are transformed too, which keeps the layer's geometry consistent.
void CPartDesign::TransformAndDraw(const ShapeLayer& layer, float scaleX, float scaleY,
                                   const PartsRecord& record, CDC* dc, BOOL filtered)
{
    for (CDesignShape* shape : layer)
        if (shape != nullptr)
        {
            shape->Transform(scaleX, scaleY, 0, 0);
            if (!filtered || PassesShapeFilter(*shape, TypeCodeOf(record)))
                shape->Draw(record, dc);
        }
}

// Applies only while the filter setting is 1. Pie charts and meters lose their hidden shapes; part
// types not named here pass whole.
BOOL CPartDesign::PassesShapeFilter(const CDesignShape& shape, int32_t typeCode) const
{
    if (CDesignShape::s_drawSettings == nullptr || CDesignShape::s_drawSettings->m_ShapeFilter != 1)
        return TRUE;
    if (typeCode == kPieChartType || typeCode == kMeterType)
        return !shape.IsHidden();
    // A multi-lamp's single OFF shape shows only when all its colours follow the part's state.
    if (typeCode == kMultiLampType && m_offCapacity == 1)
        return shape.IsStateBGColor() && shape.IsStateFGColor() && shape.IsStatePattern();
    return TRUE;
}

// The device context should be the target's: a new memory context holds a monochrome bitmap, and
// one made compatible with it would be monochrome too.
CBitmap* CPartDesign::NewCompatibleBitmap(CDC* dc, int32_t width, int32_t height)
{
    auto* bitmap = new (std::nothrow) CBitmap;
    if (bitmap != nullptr && !bitmap->CreateCompatibleBitmap(dc, width, height))
    {
        delete bitmap;
        return nullptr;
    }
    return bitmap;
}

CBitmap* CPartDesign::RenderBitmap(const PartsRecord& record, CDC* dc)
{
    if (dc == nullptr)
        return nullptr;
    const DesignLibraryContext* context = DesignLibraryContext::s_current;
    const CString* library = context != nullptr ? context->CurrentLibraryName() : nullptr;
    std::pair<int32_t, int32_t> size =
        library != nullptr ? context->LookupLibraryExtent(*library) : std::pair<int32_t, int32_t>(0, 0);
    // Button and lamp libraries get half as much room again, with fractions cut off: 33 becomes
    // 49.
    if (library != nullptr && IsButtonOrLampLibrary(*library))
        size = {static_cast<int32_t>(size.first * 1.5), static_cast<int32_t>(size.second * 1.5)};
    CBitmap* bitmap = NewCompatibleBitmap(dc, size.first, size.second);
    if (bitmap == nullptr)
        return nullptr;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    int saved = memory.SaveDC();
    HGDIOBJ previous = memory.SelectObject(bitmap);
    CBrush face;
    face.CreateSolidBrush(kButtonFace);
    RECT area = {0, 0, size.first, size.second};
    memory.FillRect(&area, &face);
    int32_t layer = CDesignShape::DrawingLayer();
    if (layer == 0)
        TransformAndDraw(m_onShapes, 1.0f, 1.0f, record, &memory);
    else if (layer == 1)
        TransformAndDraw(m_offShapes, 1.0f, 1.0f, record, &memory);
    DrawFrames(record, &memory);
    // Undoes the in-place transform, so the design can be rendered again.
    RestoreAll(POINT{0, 0});
    // A bitmap can be selected into only one context at a time, so it is released before the
    // caller gets it.
    memory.SelectObject(previous);
    memory.RestoreDC(saved);
    memory.DeleteDC();
    return bitmap;
}

CBitmap* CPartDesign::RenderPartBitmap(const PartsRecord& record, CDC* dc)
{
    CPartCanvas canvas;
    return RenderPart(record, dc, canvas) ? canvas.DetachBitmap() : nullptr;
}

// Scales by the statics of the last fit, while the zoom sets the canvas size: a part 100 wide at
// zoom 1.5 gets 150. Missing settings or a zoom of 0 leave the size alone.
BOOL CPartDesign::RenderPart(const PartsRecord& record, CDC* dc, CPartCanvas& canvas)
{
    if (dc == nullptr)
        return FALSE;
    RECT rect = RectOf(record);
    int32_t width = std::abs(rect.right - rect.left);
    int32_t height = std::abs(rect.bottom - rect.top);
    float zoom = CDesignShape::s_drawSettings != nullptr ? CDesignShape::s_drawSettings->m_Zoom : 0.0f;
    if (zoom != 0.0f)
    {
        width = static_cast<int32_t>(static_cast<float>(width) * zoom);
        height = static_cast<int32_t>(static_cast<float>(height) * zoom);
    }
    CDC* memory = canvas.Begin(dc, width, height);
    if (memory == nullptr)
        return FALSE;
    int32_t savedLayer = CDesignShape::DrawingLayer();
    // A design without ON slots is drawn from its OFF layer. The switch is class-wide, so it is
    // undone only after DrawFrames, which depends on it as well.
    bool layerChanged = m_onCapacity == 0;
    if (layerChanged)
        CDesignShape::SetDrawingLayer(1);
    memory->BitBlt(0, 0, rect.right - rect.left, rect.bottom - rect.top, dc, rect.left, rect.top, SRCCOPY);
    // Started any earlier, the bounds would take in the background copy and so say nothing about
    // the shapes.
    canvas.StartBounds();
    int32_t layer = CDesignShape::DrawingLayer();
    if (layer == 0)
        TransformAndDraw(m_onShapes, CDesignShape::s_scaleX, CDesignShape::s_scaleY, record, memory);
    else if (layer == 1)
        TransformAndDraw(m_offShapes, CDesignShape::s_scaleX, CDesignShape::s_scaleY, record, memory, TRUE);
    DrawFrames(record, memory);
    if (layerChanged)
        CDesignShape::SetDrawingLayer(savedLayer);
    canvas.End();
    return TRUE;
}
