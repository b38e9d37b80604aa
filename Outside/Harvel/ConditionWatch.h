// The condition monitor's registered watch list: the trigger and visible conditions of the object
// list's parts, answered with the states the panel gives them. An entry watches its trigger when it
// names a trigger number or text, its visible condition when it names a visible-condition number or text.
#pragma once
#include <cstdint>
#include <vector>

#include "Contracts/ConditionMonitor/ConditionMonitorMessages.h"

class SimulatedPanel;

class ConditionWatch
{
public:
    enum Condition
    {
        Trigger,
        Visible,
    };

    // Operations
    void Register(const std::vector<TriggerWatchEntry>& entries);
    void Unregister();
    bool IsRegistered() const { return m_Registered; }
    // The registered entries of the screen that watch the condition, each with the panel's state
    // (1 met); false when nothing is registered.
    bool FillStates(int32_t screenNumber, Condition condition, const SimulatedPanel& panel,
                    std::vector<TriggerWatchEntry>& answer) const;
    // The condition's number of the part when that condition is watched on the screen.
    bool FindNumber(int32_t screenNumber, uint32_t reference, Condition condition, uint32_t& number) const;

private:
    static bool Watches(const TriggerWatchEntry& entry, Condition condition);

    bool m_Registered = false;
    std::vector<TriggerWatchEntry> m_Entries;
};
