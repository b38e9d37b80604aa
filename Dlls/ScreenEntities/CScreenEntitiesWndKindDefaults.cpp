// The service window's kind-default messages: a part stores its kind's default, takes it, or aligns
// its design words with it.
#include "CScreenEntitiesWnd.h"
#include "Records/DataRecord.h"

LRESULT CScreenEntitiesWnd::OnSetKindDefaults(WPARAM wParam, LPARAM lParam)
{
    auto* record = reinterpret_cast<const DataRecord*>(lParam);
    // Readiness is tested before the record, so a null record stores nothing and merely learns
    // whether the defaults are ready: 1 if so, else 0.
    if (m_kindDefaults.IsReady() == 0)
        return 0;
    return record != nullptr ? m_kindDefaults.StoreDefaults(static_cast<int32_t>(wParam), *record) : 1;
}

LRESULT CScreenEntitiesWnd::OnGetKindDefaults(WPARAM wParam, LPARAM lParam)
{
    auto* record = reinterpret_cast<DataRecord*>(lParam);
    if (m_kindDefaults.IsReady() == 0)
        return 0;
    return record != nullptr ? m_kindDefaults.TakeDefaults(static_cast<int32_t>(wParam), *record) : 1;
}

LRESULT CScreenEntitiesWnd::OnSyncKindDefaults(WPARAM wParam, LPARAM lParam)
{
    // Unlike in the other two messages, wParam is no type code here but an optional pointer to a
    // number that SyncDesignWords receives by reference. When it is null, local takes its place
    // and is dropped.
    auto* changed = reinterpret_cast<int32_t*>(wParam);
    auto* record = reinterpret_cast<DataRecord*>(lParam);
    if (m_kindDefaults.IsReady() == 0)
        return 0;
    if (record == nullptr)
        return 1;
    int32_t local = 0;
    return m_kindDefaults.SyncDesignWords(*record, changed != nullptr ? *changed : local);
}
