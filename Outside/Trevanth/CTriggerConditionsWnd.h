// The trigger-condition library's service window in SLOT_TRIGGER_CONDITIONS: reads, stores and texts
// of the conditions by number for either trigger, the release of a condition's uses, the step of a
// condition the library evaluates itself, and the preparation of a remapped condition for its store.
#pragma once
#include "CComponentWnd.h"
#include "ConditionStore.h"

class CTriggerConditionsWnd : public CComponentWnd
{
public:
    // Construction
    CTriggerConditionsWnd() = default;

    // Overridables: creates the window in SLOT_TRIGGER_CONDITIONS once.
    int Initialize() override;

    // Attributes
    ConditionStore& Conditions() { return m_conditions; }

private:
    LRESULT OnStore(WPARAM wParam, LPARAM lParam);
    LRESULT OnStore2(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetText2(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCondition(WPARAM wParam, LPARAM lParam);
    LRESULT OnRelease(WPARAM wParam, LPARAM lParam);
    LRESULT OnStep(WPARAM wParam, LPARAM lParam);
    LRESULT OnPrepare(WPARAM wParam, LPARAM lParam);
    LRESULT OnPrepare2(WPARAM wParam, LPARAM lParam);

    LRESULT Store(WPARAM wParam, LPARAM lParam, int trigger);
    LRESULT GetText(WPARAM wParam, LPARAM lParam, int trigger) const;

    ConditionStore m_conditions;

    DECLARE_MESSAGE_MAP()
};
