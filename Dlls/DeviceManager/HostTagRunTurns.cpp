#include "HostTagRunTurns.h"

#include <algorithm>

bool HostTagRunTurns::Build(const std::vector<TagEntry>& list)
{
    m_built = false;
    m_runBegins.clear();
    m_runKeys.clear();
    for (size_t i = 0; i < list.size(); ++i)
    {
        if (i > 0 && list[i].m_Key < list[i - 1].m_Key)
            return false;
        if (i == 0 || list[i].m_Key != list[i - 1].m_Key)
        {
            m_runBegins.push_back(i);
            m_runKeys.push_back(list[i].m_Key);
        }
    }
    m_tree.assign(m_runBegins.size() + 1, 0);
    m_listSize = list.size();
    m_built = true;
    return true;
}

void HostTagRunTurns::ApplyAll(std::vector<TagEntry>& list)
{
    if (!m_built)
        return;
    for (size_t run = 0; run < m_runBegins.size(); ++run)
        TurnRun(list, run, OwedTurns(run));
    m_built = false;
    m_runBegins.clear();
    m_runKeys.clear();
    m_tree.clear();
}

size_t HostTagRunTurns::BringRunUpToDate(std::vector<TagEntry>& list, int32_t key)
{
    const auto found = std::lower_bound(m_runKeys.begin(), m_runKeys.end(), key);
    if (found == m_runKeys.end() || *found != key)
        return kNoRun;
    const size_t run = static_cast<size_t>(found - m_runKeys.begin());
    const int32_t owed = OwedTurns(run);
    if (owed != 0)
    {
        TurnRun(list, run, owed);
        AddTurnsFrom(run, -owed);
        AddTurnsFrom(run + 1, owed);
    }
    return run;
}

size_t HostTagRunTurns::RunEnd(size_t run) const
{
    return run + 1 < m_runBegins.size() ? m_runBegins[run + 1] : m_listSize;
}

void HostTagRunTurns::TurnRunsAfter(size_t run)
{
    AddTurnsFrom(run + 1, 1);
}

int32_t HostTagRunTurns::OwedTurns(size_t run) const
{
    int32_t sum = 0;
    for (size_t i = run + 1; i > 0; i -= i & (~i + 1))
        sum += m_tree[i];
    return sum;
}

void HostTagRunTurns::AddTurnsFrom(size_t run, int32_t turns)
{
    for (size_t i = run + 1; i < m_tree.size(); i += i & (~i + 1))
        m_tree[i] += turns;
}

// A turn hands the run's first entry to its last place; a run of one entry stays as it is.
void HostTagRunTurns::TurnRun(std::vector<TagEntry>& list, size_t run, int32_t turns) const
{
    const size_t begin = m_runBegins[run];
    const size_t length = RunEnd(run) - begin;
    if (length < 2 || turns == 0)
        return;
    const size_t by = static_cast<size_t>(turns) % length;
    std::rotate(list.begin() + static_cast<std::ptrdiff_t>(begin),
                list.begin() + static_cast<std::ptrdiff_t>(begin + by),
                list.begin() + static_cast<std::ptrdiff_t>(begin + length));
}
