// What the property pages ask about a part's size: the smallest size its design allows, from the
// identifier points of the design and its components, and the frame pen width at the current zoom.
#include <algorithm>

#include "CComplexDesign.h"
#include "CRepresentationWnd.h"
#include "Contracts/RepresentationManager/SingleLayerRequest.h"
#include "DesignRecordFields.h"
#include "PartLayoutMath.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace
{
constexpr int32_t kSelectorSwitchType = 505;
constexpr int32_t kPotentiometerType = 506;
constexpr int32_t kAlarmListType = 513;
constexpr int32_t kKeypadType = 525;
// The flag word's bit with which an alarm list shows its keys.
constexpr uint32_t kShowsKeysBit = 2;

struct SizePair
{
    int32_t width;
    int32_t height;
};

void AddListLayerPoint(const CComplexDesign* design, SizePair& size)
{
    if (design == nullptr || design->ListLayer() == nullptr)
        return;
    size.width = PartLayoutMath::Clamp(int64_t{size.width} + design->ListLayer()->IdPointX());
    size.height = PartLayoutMath::Clamp(int64_t{size.height} + design->ListLayer()->IdPointY());
}

void WidenToKeys(const CComplexDesign* design, SizePair& size)
{
    for (int slot = 0; design != nullptr && slot < design->ItemCapacity(); ++slot)
    {
        const CSwitchShape* item = design->ItemAt(slot);
        if (item == nullptr || item->KeyDesign() == nullptr)
            continue;
        size.width = std::max(size.width, item->KeyDesign()->IdPointX());
        size.height = std::max(size.height, item->KeyDesign()->IdPointY());
    }
}
} // namespace

LRESULT CRepresentationWnd::OnGetDesignMinSize(WPARAM wParam, LPARAM lParam)
{
    const auto* record = reinterpret_cast<const PartsRecord*>(wParam);
    auto* size = reinterpret_cast<SizePair*>(lParam);
    const CPartDesign* design = record != nullptr && size != nullptr ? ShownDesign(*record) : nullptr;
    if (design == nullptr)
        return 0;
    const auto* complex = design->IsComplex() ? static_cast<const CComplexDesign*>(design) : nullptr;
    const int32_t type = TypeCodeOf(*record);
    if (type == kPotentiometerType || type == kSelectorSwitchType || type == kAlarmListType)
    {
        AddListLayerPoint(complex, *size);
        if (type != kAlarmListType || (FlagWordOf(*record) & kShowsKeysBit) != 0)
            WidenToKeys(complex, *size);
        return 1;
    }
    // The alarm log, and in the series with a video display that too, adds its list layer's point and
    // leaves the answer to its pages.
    if (UsesListLayer(m_series, type))
    {
        AddListLayerPoint(complex, *size);
        return 0;
    }
    if (type == kKeypadType)
    {
        const CSwitchShape* first = complex != nullptr ? complex->ItemAt(0) : nullptr;
        if (first == nullptr || first->KeyDesign() == nullptr)
            return 0;
        *size = SizePair{first->KeyDesign()->IdPointX(), first->KeyDesign()->IdPointY()};
        return 1;
    }
    *size = SizePair{design->IdPointX(), design->IdPointY()};
    return 1;
}

LRESULT CRepresentationWnd::OnGetZoomPenWidth(WPARAM wParam, LPARAM lParam)
{
    const auto* record = reinterpret_cast<const PartsRecord*>(wParam);
    auto* width = reinterpret_cast<int32_t*>(lParam);
    if (record == nullptr || width == nullptr ||
        RecordDesign(*record, FirstDesignNumberOf(*record)) == nullptr)
        return 0;
    *width = CPartDesign::ZoomPenWidth();
    return 1;
}

LRESULT CRepresentationWnd::OnIsSingleLayerDesign(WPARAM, LPARAM lParam)
{
    auto* request = reinterpret_cast<SingleLayerRequest*>(lParam);
    const CString* library = request != nullptr ? FindTypeLibrary(request->m_TypeCode) : nullptr;
    const CPartDesign* design =
        library != nullptr && m_designLibraries != nullptr
            ? m_designLibraries->FindDesign(*library, static_cast<int32_t>(request->m_SecondDesignNumber))
            : nullptr;
    if (design == nullptr)
        return 0;
    request->m_SingleLayer = design->OnCapacity() == 0 || design->OffCapacity() == 0 ? 1 : 0;
    return 1;
}
