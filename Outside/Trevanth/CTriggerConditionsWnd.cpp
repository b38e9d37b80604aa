#include "CTriggerConditionsWnd.h"

#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "SlotTable.h"

// clang-format off
BEGIN_MESSAGE_MAP(CTriggerConditionsWnd, CComponentWnd)
    ON_MESSAGE(WM_TRIG_STORE_CONDITION, OnStore)
    ON_MESSAGE(WM_TRIG_STORE_CONDITION_2, OnStore2)
    ON_MESSAGE(WM_TRIG_GET_TEXT, OnGetText)
    ON_MESSAGE(WM_TRIG_GET_TEXT_2, OnGetText2)
    ON_MESSAGE(WM_TRIG_GET_CONDITION, OnGetCondition)
    ON_MESSAGE(WM_TRIG_GET_CONDITION_2, OnGetCondition)
    ON_MESSAGE(WM_TRIG_RELEASE_CONDITION, OnRelease)
    ON_MESSAGE(WM_TRIG_STEP_CONDITION, OnStep)
    ON_MESSAGE(WM_TRIG_PREPARE_CONDITION, OnPrepare)
    ON_MESSAGE(WM_TRIG_PREPARE_CONDITION_2, OnPrepare2)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// No object lives in the lowest 64 KB of a process, so a smaller wParam is a number, a larger one the
// address of a part's trigger block.
constexpr WPARAM kLowestAddress = 0x10000;

uint32_t ConditionNumber(WPARAM wParam, int trigger)
{
    if (wParam < kLowestAddress)
        return static_cast<uint32_t>(wParam);
    const auto* block = reinterpret_cast<const TriggerConditionSetting*>(wParam);
    return block->m_field10[trigger == 2 ? 1 : 0];
}
} // namespace

int CTriggerConditionsWnd::Initialize()
{
    if (GetSafeHwnd() != nullptr)
        return TRUE;
    return Create(SLOT_TRIGGER_CONDITIONS);
}

LRESULT CTriggerConditionsWnd::Store(WPARAM wParam, LPARAM lParam, int trigger)
{
    const auto* condition = reinterpret_cast<const FigureTextRecord*>(lParam);
    if (condition == nullptr)
        return 0;
    return m_conditions.Store(ConditionNumber(wParam, trigger), *condition) ? 1 : 0;
}

LRESULT CTriggerConditionsWnd::OnStore(WPARAM wParam, LPARAM lParam)
{
    return Store(wParam, lParam, 1);
}

LRESULT CTriggerConditionsWnd::OnStore2(WPARAM wParam, LPARAM lParam)
{
    return Store(wParam, lParam, 2);
}

LRESULT CTriggerConditionsWnd::GetText(WPARAM wParam, LPARAM lParam, int trigger) const
{
    auto* text = reinterpret_cast<CString*>(lParam);
    const FigureTextRecord* condition = m_conditions.Find(static_cast<uint32_t>(wParam));
    if (text == nullptr)
        return 0;
    if (condition == nullptr)
    {
        text->Empty();
        return 0;
    }
    *text = trigger == 2 ? condition->m_field3 : condition->m_field1;
    return 1;
}

LRESULT CTriggerConditionsWnd::OnGetText(WPARAM wParam, LPARAM lParam)
{
    return GetText(wParam, lParam, 1);
}

LRESULT CTriggerConditionsWnd::OnGetText2(WPARAM wParam, LPARAM lParam)
{
    return GetText(wParam, lParam, 2);
}

LRESULT CTriggerConditionsWnd::OnGetCondition(WPARAM wParam, LPARAM lParam)
{
    auto* out = reinterpret_cast<FigureTextRecord*>(lParam);
    const FigureTextRecord* condition = m_conditions.Find(static_cast<uint32_t>(wParam));
    if (out == nullptr || condition == nullptr)
        return 0;
    out->CopyFrom(*condition);
    return 1;
}

LRESULT CTriggerConditionsWnd::OnRelease(WPARAM wParam, LPARAM)
{
    return m_conditions.Release(static_cast<uint32_t>(wParam)) ? 1 : 0;
}

// A condition the library evaluates itself keeps its addresses as they are entered; stepping it
// succeeds for every condition the library holds.
LRESULT CTriggerConditionsWnd::OnStep(WPARAM wParam, LPARAM)
{
    return m_conditions.Find(static_cast<uint32_t>(wParam)) != nullptr ? 1 : 0;
}

LRESULT CTriggerConditionsWnd::OnPrepare(WPARAM, LPARAM lParam)
{
    auto* condition = reinterpret_cast<FigureTextRecord*>(lParam);
    if (condition == nullptr)
        return 0;
    ConditionStore::RebuildText(*condition, 1);
    return 1;
}

LRESULT CTriggerConditionsWnd::OnPrepare2(WPARAM, LPARAM lParam)
{
    auto* condition = reinterpret_cast<FigureTextRecord*>(lParam);
    if (condition == nullptr)
        return 0;
    ConditionStore::RebuildText(*condition, 2);
    return 1;
}
