/*
 * Trigger conditions live in an ordered map from number to a separately allocated entry, which
 * holds a copied record and its release count. Storing creates or overwrites an entry and
 * releasing only counts; nothing erases one, which lets the search for a free number resume where
 * it stopped. A rename pass changes address entries in place, then has the texts joined again from
 * the lists through ConditionLists.
 */
#include "ConditionStore.h"

#include "ConditionLists.h"

#include "Contracts/TriggerConditions/TriggerConditionMessages.h"

const FigureTextRecord* ConditionStore::Find(uint32_t number) const
{
    auto found = m_conditions.find(number);
    return found != m_conditions.end() ? &found->second->condition : nullptr;
}

int ConditionStore::ReleaseCount(uint32_t number) const
{
    auto found = m_conditions.find(number);
    return found != m_conditions.end() ? found->second->releases : 0;
}

// No number is ever given back, so the run of held numbers from 1 only grows: the walk goes on from
// where the last one ended. From 1 each time, a load of many parts grew with the square of their
// conditions.
uint32_t ConditionStore::NewNumber() const
{
    // With 1, 2 and 4 held the walk stops at 3; once 3 is stored, the next call starts there,
    // passes 4 and answers 5.
    for (auto held = m_conditions.lower_bound(m_heldFromOne);
         held != m_conditions.end() && held->first == m_heldFromOne; ++held)
        ++m_heldFromOne;
    return m_heldFromOne < kNumberLimit ? m_heldFromOne : 0;
}

bool ConditionStore::Store(uint32_t number, const FigureTextRecord& condition)
{
    if (number == 0)
        return false;
    std::unique_ptr<Entry>& entry = m_conditions[number];
    if (!entry)
        entry = std::make_unique<Entry>();
    entry->condition.CopyFrom(condition);
    entry->condition.m_OwnerWindow = nullptr; // a stored condition outlives the sender's window
    return true;
}

bool ConditionStore::Release(uint32_t number)
{
    auto found = m_conditions.find(number);
    if (found == m_conditions.end())
        return false;
    ++found->second->releases;
    return true;
}

int ConditionStore::RenameAddressEntries(CString (*nameOf)(const TextValuesEntry& entry))
{
    int changed = 0;
    for (auto& held : m_conditions)
    {
        FigureTextRecord& condition = held.second->condition;
        bool renamed = false;
        for (auto* entries : {&condition.m_FirstTexts, &condition.m_SecondTexts})
        {
            for (INT_PTR i = 0; i < entries->GetSize(); ++i)
            {
                TextValuesEntry& entry = (*entries)[i];
                // Handle 0 stands for an address without a registered tag, so there is no name to
                // ask for.
                if (entry.m_Values[0] != TRIGGER_ENTRY_ADDRESS || entry.m_Values[1] == 0)
                    continue;
                const CString name = nameOf(entry);
                if (!name.IsEmpty() && name != entry.m_Text)
                {
                    entry.m_Text = name;
                    renamed = true;
                }
            }
        }
        // An unchanged condition keeps its text as typed; joining it again could alter the blanks,
        // "Level>5" becoming "Level > 5".
        if (!renamed)
            continue;
        RebuildText(condition, 1);
        RebuildText(condition, 2);
        ++changed;
    }
    return changed;
}

void ConditionStore::RebuildText(FigureTextRecord& condition, int trigger)
{
    ConditionLists::TextOf(condition, trigger) = ConditionLists::JoinedText(condition, trigger);
}
