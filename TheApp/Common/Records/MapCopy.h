// Copies the entries of one framework map into another so that the copy enumerates in the
// source's order: entries go in last to first, since each new one lands at the head of its bucket.
#pragma once

#include <utility>
#include <vector>

#include "CMap.h"

// makeValue(const VALUE&) answers the value the destination keeps (a deep copy for owned values).
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class MakeValue>
void AddMapEntries(CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>& destination,
                   const CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>& source, MakeValue makeValue)
{
    // Most maps copied hold a few entries (a message's texts, one per bank, copied for every message
    // of a project save): those are gathered on the stack, only a larger map in a block of its own.
    constexpr size_t kGatheredOnStack = 16;
    std::pair<KEY, VALUE> gathered[kGatheredOnStack] = {};
    std::vector<std::pair<KEY, VALUE>> spilled;
    std::pair<KEY, VALUE>* entries = gathered;
    size_t room = kGatheredOnStack;
    if (static_cast<size_t>(source.GetCount()) > room)
    {
        spilled.resize(static_cast<size_t>(source.GetCount()));
        entries = spilled.data();
        room = spilled.size();
    }
    size_t count = 0;
    for (POSITION at = source.GetStartPosition(); at && count < room; ++count)
        source.GetNextAssoc(at, entries[count].first, entries[count].second);
    while (count > 0)
    {
        --count;
        destination[entries[count].first] = makeValue(entries[count].second);
    }
}
