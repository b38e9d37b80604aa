// The area requests of the layouts kept for placed parts: enabling, hit-testing, listing and
// storing their areas.
#include "CRepresentationWnd.h"
#include "PartLayoutAreas.h"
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
