// A framework map whose values are heap records it owns, so that a record holding one can take
// the compiler's copy: a copy is the map's own copy (the source's table size and order) with each
// value replaced by a new copy of the source's (null values kept), and the map deletes its
// values when it is emptied by a copy or goes. Still the framework map to every caller; its size
// is the map's.
#pragma once

#include "CMap.h"

// Calls visit(value) with a reference to every value of the map, in enumeration order.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class Visit>
void ForEachMapValue(CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>& map, Visit visit)
{
    for (POSITION at = map.GetStartPosition(); at;)
    {
        KEY key{};
        VALUE value{};
        map.GetNextAssoc(at, key, value);
        visit(map[key]);
    }
}

template <class Map, class Record> class OwnedPtrMap : public Map
{
public:
    // construction
    explicit OwnedPtrMap(int blockSize = 10) : Map(blockSize) {}
    OwnedPtrMap(const OwnedPtrMap& source) : Map(source) { CopyValues(); }
    OwnedPtrMap& operator=(const OwnedPtrMap& source)
    {
        if (&source == this)
            return *this;
        DeleteValues();
        Map::operator=(source);
        CopyValues();
        return *this;
    }
    ~OwnedPtrMap() { DeleteValues(); }

private:
    // Replaces each value, still the source's pointer, by a copy of its own.
    void CopyValues()
    {
        ForEachMapValue(*this, [](auto& value) {
            const Record* record = static_cast<const Record*>(value);
            value = record != nullptr ? new Record(*record) : nullptr;
        });
    }

    void DeleteValues()
    {
        ForEachMapValue(*this, [](auto& value) { delete static_cast<Record*>(value); });
        Map::RemoveAll();
    }
};
