// The layouts kept for placed parts: building, scaling and rebuilding them, and the area requests
// on them (enabling, hit-testing, listing and storing their areas).
#include "CComplexDesign.h"
#include "CRepresentationWnd.h"
#include "PartLayoutAreas.h"
#include "PartLayoutBuilder.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace
{
template <class T> T* Arg(WPARAM value)
{
    return reinterpret_cast<T*>(value);
}
} // namespace

CPartLayout* CRepresentationWnd::PartLayoutOf(const PartsRecord& record) const
{
    CPartLayout* layout = nullptr;
    m_partLayouts.Lookup(record.m_Objects.GetObjectReference(0), layout);
    return layout;
}

void CRepresentationWnd::KeepPartLayout(uint32_t reference, CPartLayout* layout)
{
    CPartLayout* kept = nullptr;
    if (m_partLayouts.Lookup(reference, kept) && kept != layout)
        delete kept;
    m_partLayouts.SetAt(reference, layout);
}

LRESULT CRepresentationWnd::OnEnableDesignAreas(WPARAM, LPARAM lParam)
{
    auto* record = Arg<PartsRecord>(lParam);
    CPartLayout* layout = record != nullptr ? PartLayoutOf(*record) : nullptr;
    return layout != nullptr ? PartLayoutAreas::EnableAll(*layout) : 0;
}

LRESULT CRepresentationWnd::OnHitTestDesign(WPARAM wParam, LPARAM lParam)
{
    auto* point = Arg<POINT>(wParam);
    auto* record = Arg<PartsRecord>(lParam);
    if (point == nullptr || record == nullptr)
        return 0;
    CPartLayout* layout = PartLayoutOf(*record);
    if (layout == nullptr)
        return 0;
    return PartLayoutAreas::HitTest(*layout, *point, {record->m_StartPoint.x, record->m_StartPoint.y});
}

LRESULT CRepresentationWnd::OnGetDesignRects(WPARAM wParam, LPARAM lParam)
{
    auto* record = Arg<PartsRecord>(wParam);
    auto* list = Arg<DesignRectList>(lParam);
    if (record == nullptr || list == nullptr)
        return 0;
    list->m_Items.RemoveAll();
    CPartLayout* layout = PartLayoutOf(*record);
    if (layout == nullptr)
        return 0;
    PartLayoutAreas::List(*layout, *list, true);
    return 1;
}

LRESULT CRepresentationWnd::OnGetAllDesignRects(WPARAM wParam, LPARAM lParam)
{
    auto* record = Arg<PartsRecord>(wParam);
    auto* list = Arg<DesignRectList>(lParam);
    if (record == nullptr || list == nullptr)
        return 0;
    list->m_Items.RemoveAll();
    CPartLayout* layout = PartLayoutOf(*record);
    if (layout == nullptr)
        return 0;
    PartLayoutAreas::List(*layout, *list, false);
    return 1;
}

LRESULT CRepresentationWnd::OnSetDesignRects(WPARAM wParam, LPARAM lParam)
{
    auto* list = Arg<DesignRectList>(wParam);
    auto* record = Arg<PartsRecord>(lParam);
    if (list == nullptr || record == nullptr)
        return 0;
    CPartLayout* layout = PartLayoutOf(*record);
    return layout != nullptr ? PartLayoutAreas::Store(*layout, *list, *record) : 0;
}

LRESULT CRepresentationWnd::OnDisableDesignAreas(WPARAM, LPARAM)
{
    return 1;
}

CComplexDesign* CRepresentationWnd::LayoutDesignOf(const PartsRecord& record)
{
    auto* design = dynamic_cast<CComplexDesign*>(ShownDesign(record));
    return design != nullptr && design->ListLayer() != nullptr ? design : nullptr;
}

LRESULT CRepresentationWnd::OnBuildPartLayout(WPARAM, LPARAM lParam)
{
    auto* record = Arg<PartsRecord>(lParam);
    CComplexDesign* design = record != nullptr ? LayoutDesignOf(*record) : nullptr;
    if (design == nullptr)
        return 0;
    KeepPartLayout(record->m_Objects.GetObjectReference(0), PartLayoutBuilder::Build(*design, *record));
    return 1;
}

// An entry without a layout has nothing to scale and answers 1.
LRESULT CRepresentationWnd::OnScaleLayout(WPARAM, LPARAM lParam)
{
    auto* record = Arg<PartsRecord>(lParam);
    CPartLayout* layout = nullptr;
    if (record == nullptr || !m_partLayouts.Lookup(record->m_Objects.GetObjectReference(0), layout))
        return 0;
    return layout != nullptr ? PartLayoutBuilder::Scale(*layout, *record) : 1;
}

LRESULT CRepresentationWnd::OnRebuildLayout(WPARAM, LPARAM lParam)
{
    auto* record = Arg<PartsRecord>(lParam);
    CPartLayout* layout = nullptr;
    if (record == nullptr || !m_partLayouts.Lookup(record->m_Objects.GetObjectReference(0), layout))
        return 0;
    if (layout == nullptr)
        return 1;
    CComplexDesign* design = LayoutDesignOf(*record);
    if (design == nullptr)
        return 0;
    PartLayoutBuilder::Refill(*layout, *design, *record);
    return PartLayoutBuilder::Scale(*layout, *record);
}

// The record takes the areas' union before the design is looked up, so a stored part keeps the
// rectangle its areas give even when its layout cannot be made.
LRESULT CRepresentationWnd::OnBuildLayoutFromRects(WPARAM wParam, LPARAM lParam)
{
    auto* rects = Arg<DesignRectList>(wParam);
    auto* record = Arg<PartsRecord>(lParam);
    if (rects == nullptr || record == nullptr || rects->m_Items.GetSize() == 0)
        return 0;
    const RECT all = PartLayoutBuilder::UnionOf(*rects);
    record->m_StartPoint = CPoint(all.left, all.top);
    record->m_EndPoint = CPoint(all.right, all.bottom);
    CComplexDesign* design = LayoutDesignOf(*record);
    CPartLayout* layout =
        design != nullptr ? PartLayoutBuilder::FromRects(*design, *rects,
                                                         static_cast<int32_t>(record->SecondDesignNumber()))
                          : nullptr;
    if (layout == nullptr)
        return 0;
    KeepPartLayout(record->m_Objects.GetObjectReference(0), layout);
    return 1;
}
