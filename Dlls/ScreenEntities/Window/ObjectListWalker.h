// Walks a CObjectGroupList front to back in one pass and tells each item's kind as the list's own
// kind query does (object, grouped object, group begin, group end), without counting the nesting
// again for every item: drawing a screen of many objects stays linear.
#pragma once
#include <cstdint>

#include "Records/ScreenObjects/CObjectGroupList.h"

struct ListedItem
{
    int index = -1;
    int kind = ITEM_OBJECT;
    uint32_t reference = 0;
};

class ObjectListWalker
{
public:
    // construction
    explicit ObjectListWalker(const CObjectGroupList& list) : m_list(list) {}

    // operations
    // The next item; false after the last.
    bool Next(ListedItem& item);
    // Passes over the rest of the group whose begin marker Next answered last.
    void SkipGroup();

    // The index of the end marker that closes the group begun at index; the last index of the list
    // when the group is not closed.
    static int GroupEnd(const CObjectGroupList& list, int beginIndex);
    static int KindOf(const CObjectGroupList& list, uint32_t reference, int depth);

private:
    const CObjectGroupList& m_list;
    int m_next = 0;
    int m_depth = 0;
};
