// The condition monitor in SLOT_CONDITION_MONITOR. No component loads a library of its own for it:
// the data-acquisition library makes this window beside its own and keeps it while it is loaded, since
// the conditions it watches are those of the panel it connects to. It keeps the object list's watch
// list and answers its states and condition numbers from the conditions the panel reports met.
#pragma once
#include "CComponentWnd.h"
#include "ConditionWatch.h"

class SimulatedPanel;

class CConditionMonitorWnd : public CComponentWnd
{
public:
    explicit CConditionMonitorWnd(const SimulatedPanel& panel) : m_Panel(panel) {}

    // Overridables: creates the window in SLOT_CONDITION_MONITOR once.
    int Initialize() override;

private:
    LRESULT OnRegister(WPARAM, LPARAM list);
    LRESULT OnUnregister(WPARAM, LPARAM);
    LRESULT OnGetTriggerStates(WPARAM screenNumber, LPARAM list);
    LRESULT OnGetVisibleStates(WPARAM screenNumber, LPARAM list);
    LRESULT OnGetTriggerNumber(WPARAM reference, LPARAM screenNumber);
    LRESULT OnGetVisibleNumber(WPARAM reference, LPARAM screenNumber);

    LRESULT AnswerStates(WPARAM screenNumber, LPARAM list, ConditionWatch::Condition condition) const;
    LRESULT AnswerNumber(WPARAM reference, LPARAM screenNumber, ConditionWatch::Condition condition) const;

    const SimulatedPanel& m_Panel;
    ConditionWatch m_Watch;

    DECLARE_MESSAGE_MAP()
};
