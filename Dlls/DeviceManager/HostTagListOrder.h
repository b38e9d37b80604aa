// The order of a host's tag list: ascending keys, in exactly the order the list's exchange sort gives
// (for every pair of positions i < j, the two swap when the entry at i has the greater key), equal
// keys included, since the first entry of a key is the one later lookups find.
#pragma once

#include <cstddef>
#include <vector>

#include "Records/Tags/TagEntry.h"

class HostTagListOrder
{
public:
    // The exchange sort itself: the square of the list's length.
    static void ExchangeSort(std::vector<TagEntry>& list);
    // Removes the entry at index, appends entry, and leaves the list as the exchange sort would.
    // A list that was in key order before costs one pass (an entry that keeps its key moves only
    // within the runs of equal keys); any other list is sorted in full.
    static void MoveToEndAndSort(std::vector<TagEntry>& list, size_t index, const TagEntry& entry);

private:
    static bool InKeyOrder(const std::vector<TagEntry>& list, size_t count);
    // The exchange sort's result for an entry that keeps its key, without shifting the list.
    static void RotateGroupsFrom(std::vector<TagEntry>& list, size_t index, const TagEntry& entry);
    static void TurnRun(std::vector<TagEntry>& list, size_t begin, size_t end);
    // One past the last entry of the run of equal keys that starts at begin.
    static size_t RunEnd(const std::vector<TagEntry>& list, size_t begin);
    // The exchange sort of a list whose entries before its last one are in key order.
    static void SortLastEntryIn(std::vector<TagEntry>& list);
};
