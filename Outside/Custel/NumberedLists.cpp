/*
 * Holds each list's text and a counted table of its uses, ordered by list, then screen key, then
 * object reference. Adding and releasing a use move one counter, and the entry goes when its
 * counter reaches zero, so an entry's presence alone means that a use is held. Queries by list or
 * by screen rely on the key order: they jump to a run of entries with lower_bound and leave it
 * with upper_bound.
 */
#include "NumberedLists.h"

#include <cstdint>

NumberedLists::NumberedLists()
{
    for (int32_t list = 1; list <= kListCount; ++list)
        m_texts[list].Format("Group %d", static_cast<int>(list));
}

bool NumberedLists::IsVisible(int16_t filter, int32_t list) const
{
    // Filter -1 shows every list. Filter 0 matches only list 0, so a part in list 5 is hidden
    // under it.
    return filter == -1 || list == 0 || list == filter;
}

bool NumberedLists::GetText(int32_t list, CString& text) const
{
    auto found = m_texts.find(list);
    if (found == m_texts.end())
    {
        text.Empty();
        return false;
    }
    text = found->second;
    return true;
}

int NumberedLists::UseCount(int32_t list) const
{
    // Sums the counters, not the entries: a part that took the list twice counts as two.
    int count = 0;
    const auto [first, last] = UsesRange(list);
    for (auto use = first; use != last; ++use)
        count += use->second;
    return count;
}

bool NumberedLists::SetText(int32_t list, const CString& text)
{
    if (!Exists(list))
        return false;
    m_texts[list] = text;
    return true;
}

bool NumberedLists::AddUse(int32_t list, uint32_t screenKey, uint32_t reference)
{
    if (!Exists(list))
        return false;
    ++m_uses[{list, {screenKey, reference}}];
    return true;
}

bool NumberedLists::ReleaseUse(int32_t list, uint32_t screenKey, uint32_t reference)
{
    auto found = m_uses.find({list, {screenKey, reference}});
    if (found == m_uses.end())
        return false;
    // An entry left at zero would still make AnyInUse and ListsUsedOn report a use.
    if (--found->second == 0)
        m_uses.erase(found);
    return true;
}

std::set<int32_t> NumberedLists::ListsUsedOn(uint32_t screenKey) const
{
    std::set<int32_t> lists;
    for (auto list = m_uses.begin(); list != m_uses.end();)
    {
        const int32_t number = list->first.first;
        // Reference 0 sorts first, so the whole screen's own use is found as well as a part's.
        auto use = m_uses.lower_bound({number, {screenKey, 0}});
        if (use != m_uses.end() && use->first.first == number && use->first.second.first == screenKey)
            lists.insert(number);
        // Jumps behind the list's last possible key, to the next list in use.
        list = m_uses.upper_bound({number, {UINT32_MAX, UINT32_MAX}});
    }
    return lists;
}

// The uses are ordered by list, then screen: only each list's run of this screen's uses is walked,
// not every use of the project.
void NumberedLists::KeepPartUses(uint32_t screenKey, const std::set<uint32_t>& references)
{
    for (auto list = m_uses.begin(); list != m_uses.end();)
    {
        const int32_t number = list->first.first;
        auto use = m_uses.lower_bound({number, {screenKey, 0}});
        while (use != m_uses.end() && use->first.first == number && use->first.second.first == screenKey)
        {
            const uint32_t reference = use->first.second.second;
            if (reference != 0 && references.count(reference) == 0)
                use = m_uses.erase(use);
            else
                ++use;
        }
        // Searched by number, because the entry that list pointed to may just have been erased.
        list = m_uses.upper_bound({number, {UINT32_MAX, UINT32_MAX}});
    }
}

std::vector<std::pair<uint32_t, uint32_t>> NumberedLists::UsesOf(int32_t list) const
{
    std::vector<std::pair<uint32_t, uint32_t>> uses;
    const auto [first, last] = UsesRange(list);
    for (auto use = first; use != last; ++use)
        uses.push_back(use->first.second);
    return uses;
}

// The uses are ordered by list first: a list's uses are one run, found without walking the others'.
std::pair<NumberedLists::UseMap::const_iterator, NumberedLists::UseMap::const_iterator>
NumberedLists::UsesRange(int32_t list) const
{
    return {m_uses.lower_bound({list, {0, 0}}), m_uses.upper_bound({list, {UINT32_MAX, UINT32_MAX}})};
}
