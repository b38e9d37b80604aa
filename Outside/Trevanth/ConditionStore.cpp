#include "ConditionStore.h"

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

uint32_t ConditionStore::NewNumber() const
{
    uint32_t number = 1;
    for (auto held = m_conditions.lower_bound(number); held != m_conditions.end() && held->first == number;
         ++held)
        ++number;
    return number < kNumberLimit ? number : 0;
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

void ConditionStore::RebuildText(FigureTextRecord& condition, int trigger)
{
    const auto& entries = trigger == 2 ? condition.m_SecondTexts : condition.m_FirstTexts;
    CString text;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i)
    {
        if (i > 0)
            text += " ";
        text += entries[i].m_Text;
    }
    (trigger == 2 ? condition.m_field3 : condition.m_field1) = text;
}
