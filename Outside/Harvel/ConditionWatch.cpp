/*
 * Keeps one copy of the registered entries and answers queries by walking it; the states
 * themselves are not stored here but asked of the panel at each call. Registering again replaces
 * the whole list.
 */
#include "ConditionWatch.h"

#include "SimulatedPanel.h"

void ConditionWatch::Register(const std::vector<TriggerWatchEntry>& entries)
{
    m_Entries = entries;
    m_Registered = true;
}

void ConditionWatch::Unregister()
{
    m_Entries.clear();
    m_Registered = false;
}

bool ConditionWatch::Watches(const TriggerWatchEntry& entry, Condition condition)
{
    if (condition == Trigger)
        return entry.triggerNumber != 0 || !entry.triggerText.IsEmpty();
    return entry.visibleNumber != 0 || !entry.visibleText.IsEmpty();
}

bool ConditionWatch::FillStates(int32_t screenNumber, Condition condition, const SimulatedPanel& panel,
                                std::vector<TriggerWatchEntry>& answer) const
{
    // Cleared before the check, so the caller never keeps old entries. A registered list without a
    // match gives true and an empty answer.
    answer.clear();
    if (!m_Registered)
        return false;
    for (const TriggerWatchEntry& entry : m_Entries)
    {
        if (entry.screenNumber != screenNumber || !Watches(entry, condition))
            continue;
        answer.push_back(entry);
        answer.back().state = panel.IsConditionMet(screenNumber, entry.reference, condition == Visible) ? 1 : 0;
    }
    return true;
}

bool ConditionWatch::FindNumber(int32_t screenNumber, uint32_t reference, Condition condition,
                                uint32_t& number) const
{
    // The first match wins. The number can be 0 when the entry names its condition by text alone.
    for (const TriggerWatchEntry& entry : m_Entries)
        if (entry.screenNumber == screenNumber && entry.reference == reference && Watches(entry, condition))
        {
            number = condition == Trigger ? entry.triggerNumber : entry.visibleNumber;
            return true;
        }
    return false;
}
