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
    if (index < list.size() && list[index].m_Key == entry.m_Key && InKeyOrder(list, list.size()))
    {
        RotateGroupsFrom(list, index, entry);
        return;
    }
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
    TagEntry appended(std::move(list[last]));
    list[last] = std::move(list[traded.back()]);
    for (size_t t = traded.size() - 1; t > 0; --t)
        list[traded[t]] = std::move(list[traded[t - 1]]);
    list[traded.front()] = std::move(appended);
}

// An entry that keeps its key in a list in key order: the exchange sort of the list without it and with
// it appended leaves every entry within the run of its key. The entry takes the last place of its own
// run (the rest of the run after it moves up one), and every longer run of a greater key turns by one:
// its first entry takes its last place (each pass of the sort hands the entry held last to the first
// entry of the next greater key). Runs of one entry stay as they are.
void HostTagListOrder::RotateGroupsFrom(std::vector<TagEntry>& list, size_t index, const TagEntry& entry)
{
    size_t end = RunEnd(list, index);
    list[index] = entry;
    TurnRun(list, index, end);
    for (size_t begin = end; begin < list.size(); begin = end)
    {
        end = RunEnd(list, begin);
        TurnRun(list, begin, end);
    }
}

// The run's first entry to its last place, the others up one.
void HostTagListOrder::TurnRun(std::vector<TagEntry>& list, size_t begin, size_t end)
{
    for (size_t i = begin; i + 1 < end; ++i)
        list[i].Swap(list[i + 1]);
}

size_t HostTagListOrder::RunEnd(const std::vector<TagEntry>& list, size_t begin)
{
    size_t end = begin + 1;
    while (end < list.size() && list[end].m_Key == list[begin].m_Key)
        ++end;
    return end;
}
