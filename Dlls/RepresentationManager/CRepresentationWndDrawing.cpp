// Drawing a placed part: the design rendered on a working copy in the window's part canvas and
// stretched from its recorded size into the part's zoomed rectangle, the drawing settings swapped in
// around it, and the design's default colour lists for the property pages. An alarm log's list layer is taken per
// request from its own list-layer number, on the working copy, never attached to the library design.
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>

#include "CByteArray.h"
#include "CComplexDesign.h"
#include "CMapStringToPtr.h"
#include "CRepresentationWnd.h"
#include "DesignColourLocks.h"
#include "DesignRecordFields.h"
#include "PartLayoutMath.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace
{
constexpr int32_t kLampType = 509;
constexpr int32_t kMeterType = 519;
// Both bits are tested in the record's flag word when the colour lists are chosen.
constexpr uint32_t kShowsKeysBit = 2;
constexpr uint32_t kOwnColoursBit = 4;

// Each corner times the zoom, cut toward zero; a zoom of 0 (or one that is not a number) leaves the
// rectangle as it is.
RECT ZoomedRect(const PartsRecord& record, float zoom)
{
    RECT rect = RectOf(record);
    if (zoom == 0.0f || std::isnan(zoom))
        return rect;
    // Corners are scaled one by one, not the width, so parts that share an edge still share it
    // when zoomed. At 1.5 the edges 11 and 22 become 16 and 33, a width of 17, though 11 * 1.5
    // alone would cut to 16.
    auto scale = [zoom](LONG value) { return PartLayoutMath::Truncate(static_cast<double>(value * zoom)); };
    return RECT{scale(rect.left), scale(rect.top), scale(rect.right), scale(rect.bottom)};
}

// Returns a new heap list that the caller takes over. It holds one byte for the foreground alone,
// or foreground, background and pattern in that order. Only the low byte of each value is stored,
// so an unset colour of -1 becomes 255.
CByteArray* ColourList(const ShapeColorSet& set, bool foregroundOnly)
{
    auto* list = new CByteArray;
    list->Add(static_cast<BYTE>(set.FGColor & 0xFF));
    if (!foregroundOnly)
    {
        list->Add(static_cast<BYTE>(set.BGColor & 0xFF));
        list->Add(static_cast<BYTE>(set.Pattern & 0xFF));
    }
    return list;
}
} // namespace

// Swaps the settings with the caller's structure, so a second call with the same untouched
// structure puts the earlier ones back. On 0 neither side has changed.
LRESULT CRepresentationWnd::OnExchangeDrawSettings(WPARAM, LPARAM lParam)
{
    auto* given = reinterpret_cast<EditorViewOptions*>(lParam);
    if (given == nullptr || m_drawSettings == nullptr)
        return 0;
    EditorViewOptions previous = *m_drawSettings;
    *m_drawSettings = *given;
    *given = previous;
    return 1;
}

CPartDesign* CRepresentationWnd::DrawnDesign(const PartsRecord& record)
{
    CPartDesign* design = ShownDesign(record);
    // A lamp with no shown design falls back to the design under its first number; any other type
    // stays undrawn.
    if (design == nullptr && TypeCodeOf(record) == kLampType)
        design = RecordDesign(record, FirstDesignNumberOf(record));
    return design;
}

float CRepresentationWnd::CurrentZoom() const
{
    return m_drawSettings != nullptr ? m_drawSettings->m_Zoom : 1.0f;
}

LRESULT CRepresentationWnd::OnDrawPartDesign(WPARAM wParam, LPARAM lParam)
{
    auto* target = reinterpret_cast<CDC*>(wParam);
    const auto* record = reinterpret_cast<const PartsRecord*>(lParam);
    const CPartDesign* design = target != nullptr && record != nullptr ? DrawnDesign(*record) : nullptr;
    if (design == nullptr)
        return 0;
    const RECT zoomed = ZoomedRect(*record, CurrentZoom());
    // The key is built into m_keptPartKey, which the lookup and the Add below both use. A part
    // that can't be kept skips the cache and is rendered straight to the target.
    if (KeptPartKey(*record, *design, target, zoomed, m_keptPartKey))
    {
        PartBitmapCache::Entry* kept = m_keptParts.Find(m_keptPartKey);
        LRESULT answer = 0;
        if (kept == nullptr)
        {
            // On true the part is already on the target, even if the answer is 0, so drawing must
            // stop here. The call may also have dropped the new entry, so no pointer to it is
            // held. False means there was no scratch context and nothing was drawn.
            if (LookAtPartDrawing(m_keptParts.Add(m_keptPartKey), *record, *design, target, zoomed, answer))
                return answer;
        }
        else if (!kept->tested)
            kept = KeepPartDrawing(*kept, *record, *design, target, zoomed);
        else if (!kept->kept || !kept->answers.StillHold())
            kept = nullptr;
        // Testing an entry paints only the scratch bitmap, so the target still needs this copy. A
        // null entry, whether it failed the test, isn't kept or has outdated answers, falls
        // through to a fresh rendering.
        if (kept != nullptr)
            return DrawKeptPart(*kept, target, zoomed);
    }
    return RenderPartDesign(*record, *design, target, zoomed, m_partCanvas) ? 1 : 0;
}

LRESULT CRepresentationWnd::OnBeginPaintPass(WPARAM, LPARAM)
{
    DrawingAnswers::BeginPaintPass();
    return 1;
}

LRESULT CRepresentationWnd::OnEndPaintPass(WPARAM, LPARAM)
{
    return DrawingAnswers::EndPaintPass() ? 1 : 0;
}

// Serves both the real target and the cache's scratch context, so it draws only through the target
// and canvas it is given. The scratch callers shift the window origin to let the same zoomed
// coordinates land on their bitmap.
BOOL CRepresentationWnd::RenderPartDesign(const PartsRecord& record, const CPartDesign& design, CDC* target,
                                          const RECT& zoomed, CPartCanvas& canvas)
{
    BOOL rendered = FALSE;
    if (design.IsComplex())
    {
        CPartLayout* layout = nullptr;
        // The layout is looked up before anything is drawn, so a complex part without one fails
        // with the target untouched.
        if (!LookupPartLayout(record, layout) || layout == nullptr)
            return FALSE;
        CComplexDesign copy(static_cast<const CComplexDesign&>(design));
        rendered = copy.RenderLayout(record, layout->Areas, target, canvas);
    }
    else
    {
        // Fitting changes the design, which is const here and can be shown by other parts at other
        // sizes, hence the copy. It ends with this block; the stretch below needs only the canvas.
        CPartDesign copy(design);
        if (TypeCodeOf(record) == kMeterType)
            copy.FitToSize(zoomed.left, zoomed.top, zoomed.right, zoomed.bottom);
        else
            copy.FitToRect(zoomed.left, zoomed.top, zoomed.right, zoomed.bottom);
        rendered = copy.RenderPart(record, target, canvas);
    }
    return rendered && canvas.StretchTo(target, zoomed);
}

LRESULT CRepresentationWnd::OnDrawComplexDesign(WPARAM wParam, LPARAM lParam)
{
    auto* target = reinterpret_cast<CDC*>(wParam);
    const auto* record = reinterpret_cast<const PartsRecord*>(lParam);
    const CPartDesign* design = target != nullptr && record != nullptr ? ShownDesign(*record) : nullptr;
    if (design == nullptr || !design->IsComplex())
        return 0;
    CComplexDesign copy(static_cast<const CComplexDesign&>(*design));
    // Must come before the rendering. A list layer the copy already carries is kept, and the
    // record's list-layer number is looked up only when there is none.
    if (RecordShowsList(*record) && copy.AltListLayer() == nullptr)
        copy.AttachAltListLayer(RecordDesign(*record, ListLayerNumberOf(*record)));
    if (!copy.RenderWhole(*record, target, m_partCanvas))
        return 0;
    return m_partCanvas.StretchTo(target, ZoomedRect(*record, CurrentZoom())) ? 1 : 0;
}

// Fills the caller's map with raw pointers to new lists, which nothing here frees. SetAt replaces
// a pointer without deleting the old list, so the map should arrive without these keys.
LRESULT CRepresentationWnd::OnGetDesignColorSets(WPARAM wParam, LPARAM lParam)
{
    const auto* record = reinterpret_cast<const PartsRecord*>(wParam);
    auto* lists = reinterpret_cast<CMapStringToPtr*>(lParam);
    const CPartDesign* design = record != nullptr && lists != nullptr ? ShownDesign(*record) : nullptr;
    if (design == nullptr)
        return 0;
    const int32_t type = TypeCodeOf(*record);
    const uint32_t flags = FlagWordOf(*record);
    // Here the list layer's colours replace the whole design's. For an alarm display, flags 0
    // choose the list layer and flags 2 the whole design; flags 4 or 6 choose the list layer for
    // any type. A simple design has no such layer and ends in 0.
    if ((DrawsAsAlarmDisplay(m_series, type) && (flags & kShowsKeysBit) == 0) ||
        (flags & kOwnColoursBit) != 0)
        design = design->IsComplex() ? static_cast<const CComplexDesign*>(design)->ListLayer() : nullptr;
    if (design == nullptr)
        return 0;
    if (design->IsComplex())
    {
        // a complex design's OFF colours are kept in the places of the list layer the part shows, its
        // ON colours there and in its items
        const CPartDesign* layer = ChosenListLayer(*record, *design);
        // A complex design's sets move up one role, as in ApplyDesignColours: the flange set acts
        // as OFF and the OFF set as ON. That is why the list called on is stored under OFF_CMPLX.
        CByteArray* flange = ColourList(design->FlangeColors().first, false);
        LockColoursWithoutPlace(layer, true, *flange);
        CByteArray* on = ColourList(design->OffColors().first, false);
        LockItemColoursWithoutPlace(*design, layer, *on);
        lists->SetAt("FLANGE_CMPLX", flange);
        lists->SetAt("OFF_CMPLX", on);
        lists->SetAt("PLATE", ColourList(design->PlateColors(), true));
        lists->SetAt("KNOB", ColourList(design->KnobColors(), true));
        return 1;
    }
    CByteArray* off = ColourList(design->OffColors().first, false);
    CByteArray* on = ColourList(design->OnColors().first, false);
    CByteArray* flange = ColourList(design->FlangeColors().first, false);
    // The second argument picks the side whose places are checked: true for the OFF colours, false
    // for the ON colours.
    LockColoursWithoutPlace(design, true, *off);
    LockColoursWithoutPlace(design, false, *on);
    // the flange set stands in for the OFF colours of a design without its own
    LockColoursWithoutPlace(design, true, *flange);
    lists->SetAt("OFF", off);
    lists->SetAt("ON", on);
    lists->SetAt("FLANGE", flange);
    // A simple design gets no KNOB entry, so a reader of the map must allow for its absence.
    lists->SetAt("PLATE", ColourList(design->PlateColors(), true));
    return 1;
}
