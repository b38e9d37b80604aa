// Drawing a placed part: the design rendered on a working copy and stretched from the bitmap's
// recorded size into the part's zoomed rectangle, the drawing settings swapped in around it, and the
// design's default colour lists for the property pages. An alarm log's list layer is taken per
// request from its own list-layer number, on the working copy, never attached to the library design.
#include <cmath>
#include <cstdlib>
#include <new>

#include "CByteArray.h"
#include "CComplexDesign.h"
#include "CMapStringToPtr.h"
#include "CRepresentationWnd.h"
#include "DesignRecordFields.h"
#include "PartLayoutMath.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace
{
constexpr int32_t kLampType = 509;
constexpr int32_t kMeterType = 519;
constexpr int32_t kAlarmListType = 513;
constexpr int32_t kAlarmLogType = 514;
constexpr uint32_t kShowsKeysBit = 2;
constexpr uint32_t kOwnColoursBit = 4;

// Each corner times the zoom, cut toward zero; a zoom of 0 (or one that is not a number) leaves the
// rectangle as it is.
RECT ZoomedRect(const PartsRecord& record, float zoom)
{
    RECT rect = RectOf(record);
    if (zoom == 0.0f || std::isnan(zoom))
        return rect;
    auto scale = [zoom](LONG value) { return PartLayoutMath::Truncate(static_cast<double>(value * zoom)); };
    return RECT{scale(rect.left), scale(rect.top), scale(rect.right), scale(rect.bottom)};
}

// Stretches the bitmap from its recorded size into the rectangle and frees it; every path releases
// the memory context.
LRESULT BlitAndFree(CBitmap* bitmap, CDC* target, const RECT& rect)
{
    if (bitmap == nullptr)
        return 0;
    SIZE recorded = {0, 0};
    GetBitmapDimensionEx(static_cast<HBITMAP>(*bitmap), &recorded);
    CDC memory;
    LRESULT drawn = 0;
    if (memory.CreateCompatibleDC(target))
    {
        HGDIOBJ previous = memory.SelectObject(bitmap);
        const int width = PartLayoutMath::Clamp(std::llabs(int64_t{rect.left} - rect.right));
        const int height = PartLayoutMath::Clamp(std::llabs(int64_t{rect.top} - rect.bottom));
        target->StretchBlt(rect.left, rect.top, width, height, &memory, 0, 0, recorded.cx, recorded.cy,
                           SRCCOPY);
        memory.SelectObject(previous);
        memory.DeleteDC();
        drawn = 1;
    }
    bitmap->DeleteObject();
    delete bitmap;
    return drawn;
}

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
    CBitmap* bitmap = nullptr;
    if (design->IsComplex())
    {
        CPartLayout* layout = nullptr;
        if (!LookupPartLayout(*record, layout) || layout == nullptr)
            return 0;
        CComplexDesign copy(static_cast<const CComplexDesign&>(*design));
        bitmap = copy.RenderLayoutBitmap(*record, layout->Areas, target);
    }
    else
    {
        CPartDesign copy(*design);
        if (TypeCodeOf(*record) == kMeterType)
            copy.FitToSize(zoomed.left, zoomed.top, zoomed.right, zoomed.bottom);
        else
            copy.FitToRect(zoomed.left, zoomed.top, zoomed.right, zoomed.bottom);
        bitmap = copy.RenderPartBitmap(*record, target);
    }
    return BlitAndFree(bitmap, target, zoomed);
}

LRESULT CRepresentationWnd::OnDrawComplexDesign(WPARAM wParam, LPARAM lParam)
{
    auto* target = reinterpret_cast<CDC*>(wParam);
    const auto* record = reinterpret_cast<const PartsRecord*>(lParam);
    const CPartDesign* design = target != nullptr && record != nullptr ? ShownDesign(*record) : nullptr;
    if (design == nullptr || !design->IsComplex())
        return 0;
    CComplexDesign copy(static_cast<const CComplexDesign&>(*design));
    if (TypeCodeOf(*record) == kAlarmLogType && RecordShowsList(*record) && copy.AltListLayer() == nullptr)
        copy.AttachAltListLayer(RecordDesign(*record, ListLayerNumberOf(*record)));
    return BlitAndFree(copy.RenderWholeBitmap(*record, target), target, ZoomedRect(*record, CurrentZoom()));
}

LRESULT CRepresentationWnd::OnGetDesignColorSets(WPARAM wParam, LPARAM lParam)
{
    const auto* record = reinterpret_cast<const PartsRecord*>(wParam);
    auto* lists = reinterpret_cast<CMapStringToPtr*>(lParam);
    const CPartDesign* design = record != nullptr && lists != nullptr ? ShownDesign(*record) : nullptr;
    if (design == nullptr)
        return 0;
    const int32_t type = TypeCodeOf(*record);
    const uint32_t flags = FlagWordOf(*record);
    if (((type == kAlarmLogType || type == kAlarmListType) && (flags & kShowsKeysBit) == 0) ||
        (flags & kOwnColoursBit) != 0)
        design = design->IsComplex() ? static_cast<const CComplexDesign*>(design)->ListLayer() : nullptr;
    if (design == nullptr)
        return 0;
    if (design->IsComplex())
    {
        lists->SetAt("FLANGE_CMPLX", ColourList(design->FlangeColors().first, false));
        lists->SetAt("OFF_CMPLX", ColourList(design->OffColors().first, false));
        lists->SetAt("PLATE", ColourList(design->PlateColors(), true));
        lists->SetAt("KNOB", ColourList(design->KnobColors(), true));
        return 1;
    }
    lists->SetAt("OFF", ColourList(design->OffColors().first, false));
    lists->SetAt("ON", ColourList(design->OnColors().first, false));
    lists->SetAt("FLANGE", ColourList(design->FlangeColors().first, false));
    lists->SetAt("PLATE", ColourList(design->PlateColors(), true));
    return 1;
}
