#include "HostTagListOrder.h"

#include <utility>

void HostTagListOrder::ExchangeSort(std::vector<TagEntry>& list)
{
    for (size_t i = 0; i + 1 < list.size(); ++i)
    {
        for (size_t j = i + 1; j < list.size(); ++j)
        {
            if (list[i].m_Key > list[j].m_Key)
                std::swap(list[i], list[j]);
        }
    }
}

void HostTagListOrder::MoveToEndAndSort(std::vector<TagEntry>& list, size_t index, const TagEntry& entry)
{
    if (index < list.size())
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    list.push_back(entry);
    if (InKeyOrder(list, list.size() - 1))
        SortLastEntryIn(list);
    else
        ExchangeSort(list);
}

bool HostTagListOrder::InKeyOrder(const std::vector<TagEntry>& list, size_t count)
{
    for (size_t i = 1; i < count; ++i)
    {
        if (list[i - 1].m_Key > list[i].m_Key)
            return false;
    }
    return true;
}

// With the entries before the last one in order, a pass at i swaps only with the last position: the
// first entry above the last one's key takes the last place, and from there each following entry
// whose key is above the one held last trades places with it. Those trades are one shift of the
// traded entries by one place, done here with one copy each.
void HostTagListOrder::SortLastEntryIn(std::vector<TagEntry>& list)
{
    if (list.size() < 2)
        return;
    const size_t last = list.size() - 1;
    std::vector<size_t> traded;
    int32_t heldKey = list[last].m_Key;
    for (size_t i = 0; i < last; ++i)
    {
        if (list[i].m_Key > heldKey)
        {
            traded.push_back(i);
            heldKey = list[i].m_Key;
        }
    }
    if (traded.empty())
        return;
    TagEntry appended(list[last]);
    list[last] = list[traded.back()];
    for (size_t t = traded.size() - 1; t > 0; --t)
        list[traded[t]] = list[traded[t - 1]];
    list[traded.front()] = appended;
}
