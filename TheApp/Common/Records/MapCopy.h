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
    std::vector<std::pair<KEY, VALUE>> entries;
    entries.reserve(source.GetCount());
    for (POSITION at = source.GetStartPosition(); at;)
    {
        KEY key{};
        VALUE value{};
        source.GetNextAssoc(at, key, value);
        entries.emplace_back(key, value);
    }
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        destination[entry->first] = makeValue(entry->second);
}
