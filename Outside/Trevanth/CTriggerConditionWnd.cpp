/*
 * Answers three messages from one map keyed by condition number: store copies a record in, get
 * copies it out, release erases it. The record travels as a raw pointer in lParam, so the sender
 * must be in the same process.
 */
#include "CTriggerConditionWnd.h"

#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "SlotTable.h"

BEGIN_MESSAGE_MAP(CTriggerConditionWnd, CComponentWnd)
ON_MESSAGE(WM_TRIG_STORE_CONDITION, OnStoreCondition)
ON_MESSAGE(WM_TRIG_GET_CONDITION, OnGetCondition)
ON_MESSAGE(WM_TRIG_RELEASE_CONDITION, OnReleaseCondition)
END_MESSAGE_MAP()

int CTriggerConditionWnd::Initialize()
{
    if (GetSafeHwnd() != nullptr)
        return 0;
    return Create(SLOT_TRIGGER_CONDITIONS);
}

LRESULT CTriggerConditionWnd::OnStoreCondition(WPARAM wParam, LPARAM lParam)
{
    const auto* record = reinterpret_cast<const FigureTextRecord*>(lParam);
    if (record == nullptr)
        return 0;
    // Storing under a number already held replaces its record.
    m_conditions[static_cast<uint32_t>(wParam)] = *record;
    return 1;
}

LRESULT CTriggerConditionWnd::OnGetCondition(WPARAM wParam, LPARAM lParam)
{
    auto* record = reinterpret_cast<FigureTextRecord*>(lParam);
    const auto found = m_conditions.find(static_cast<uint32_t>(wParam));
    if (record == nullptr || found == m_conditions.end())
        return 0;
    *record = found->second;
    return 1;
}

LRESULT CTriggerConditionWnd::OnReleaseCondition(WPARAM wParam, LPARAM)
{
    // The erase returns how many entries went, so releasing the same number twice gives 1, then 0.
    return m_conditions.erase(static_cast<uint32_t>(wParam)) != 0 ? 1 : 0;
}
