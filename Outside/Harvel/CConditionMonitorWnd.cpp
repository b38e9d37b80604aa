/*
 * Answers window messages about watched conditions by passing them to one shared watch object. A
 * register message hands over the entries to watch, and the state and number queries then draw on
 * them until an unregister message. Trigger and visible queries share one path each for states and
 * numbers, differing only in the condition passed along. Pointers arrive as LPARAM values, and a
 * zero one is answered with 0 before anything is read or written.
 */
#include "CConditionMonitorWnd.h"

#include "SlotTable.h"

// clang-format off
BEGIN_MESSAGE_MAP(CConditionMonitorWnd, CComponentWnd)
    ON_MESSAGE(WM_CONDMON_REGISTER, OnRegister)
    ON_MESSAGE(WM_CONDMON_UNREGISTER, OnUnregister)
    ON_MESSAGE(WM_CONDMON_GET_TRIGGER_STATES, OnGetTriggerStates)
    ON_MESSAGE(WM_CONDMON_GET_VISIBLE_STATES, OnGetVisibleStates)
    ON_MESSAGE(WM_CONDMON_GET_TRIGGER_NUMBER, OnGetTriggerNumber)
    ON_MESSAGE(WM_CONDMON_GET_VISIBLE_NUMBER, OnGetVisibleNumber)
END_MESSAGE_MAP()
// clang-format on

int CConditionMonitorWnd::Initialize()
{
    // An existing window is kept, so a repeated call succeeds without creating a second one.
    if (GetSafeHwnd() != nullptr)
        return TRUE;
    return Create(SLOT_CONDITION_MONITOR);
}

LRESULT CConditionMonitorWnd::OnRegister(WPARAM, LPARAM list)
{
    if (list == 0)
        return 0;
    m_Watch.Register(reinterpret_cast<const TriggerWatchList*>(list)->m_Entries);
    return 1;
}

LRESULT CConditionMonitorWnd::OnUnregister(WPARAM, LPARAM)
{
    m_Watch.Unregister();
    return 1;
}

LRESULT CConditionMonitorWnd::OnGetTriggerStates(WPARAM screenNumber, LPARAM list)
{
    return AnswerStates(screenNumber, list, ConditionWatch::Trigger);
}

LRESULT CConditionMonitorWnd::OnGetVisibleStates(WPARAM screenNumber, LPARAM list)
{
    return AnswerStates(screenNumber, list, ConditionWatch::Visible);
}

LRESULT CConditionMonitorWnd::OnGetTriggerNumber(WPARAM reference, LPARAM screenNumber)
{
    return AnswerNumber(reference, screenNumber, ConditionWatch::Trigger);
}

LRESULT CConditionMonitorWnd::OnGetVisibleNumber(WPARAM reference, LPARAM screenNumber)
{
    return AnswerNumber(reference, screenNumber, ConditionWatch::Visible);
}

LRESULT CConditionMonitorWnd::AnswerStates(WPARAM screenNumber, LPARAM list,
                                           ConditionWatch::Condition condition) const
{
    if (list == 0)
        return 0;
    // A reference, not a copy: the states are filled into the sender's own list, and the return
    // value of FillStates becomes the message's answer.
    auto& answer = reinterpret_cast<TriggerWatchList*>(list)->m_Entries;
    return m_Watch.FillStates(static_cast<int32_t>(screenNumber), condition, m_Panel, answer);
}

// The number replaces the screen number the caller put in; nothing is written when the condition is
// not watched.
LRESULT CConditionMonitorWnd::AnswerNumber(WPARAM reference, LPARAM screenNumber,
                                           ConditionWatch::Condition condition) const
{
    if (screenNumber == 0)
        return 0;
    // One int32_t carries question and answer: if it holds 5, screen 5 is searched, and a hit
    // replaces the 5 with the number found.
    auto* inOut = reinterpret_cast<int32_t*>(screenNumber);
    uint32_t number = 0;
    if (!m_Watch.FindNumber(*inOut, static_cast<uint32_t>(reference), condition, number))
        return 0;
    *inOut = static_cast<int32_t>(number);
    return 1;
}
