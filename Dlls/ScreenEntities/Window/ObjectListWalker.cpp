/*
 * Classifies the items of a group list by comparing each reference with the list's two marker
 * references, and tracks nesting in m_depth as Next moves forward. SkipGroup drives Next until the
 * depth falls by one, while GroupEnd keeps its own count and leaves no walker state behind.
 */
#include "Window/ObjectListWalker.h"

int ObjectListWalker::KindOf(const CObjectGroupList& list, uint32_t reference, int depth)
{
    // A marker reference of 0 means the list has none, so an item whose reference is 0 is not
    // mistaken for a marker.
    if (list.m_GroupBeginRef != 0 && reference == list.m_GroupBeginRef)
        return ITEM_GROUP_BEGIN;
    if (list.m_GroupEndRef != 0 && reference == list.m_GroupEndRef)
        return ITEM_GROUP_END;
    return depth > 0 ? ITEM_GROUPED_OBJECT : ITEM_OBJECT;
}

bool ObjectListWalker::Next(ListedItem& item)
{
    CObjectGroupItem entry;
    if (!m_list.GetAt(m_next, entry))
        return false;
    item.index = m_next++;
    item.reference = entry.GetReference();
    item.kind = KindOf(m_list, item.reference, m_depth);
    if (item.kind == ITEM_GROUP_BEGIN)
        ++m_depth;
    else if (item.kind == ITEM_GROUP_END && m_depth > 0)
        --m_depth;
    return true;
}

void ObjectListWalker::SkipGroup()
{
    // Next has already counted the begin marker, so at m_depth 2 the walk stops once the depth is
    // back at 1.
    int depth = m_depth - 1;
    ListedItem item;
    while (m_depth > depth && Next(item))
    {
    }
}

int ObjectListWalker::GroupEnd(const CObjectGroupList& list, int beginIndex)
{
    int depth = 0;
    int count = list.GetItemCount();
    CObjectGroupItem entry;
    for (int index = beginIndex; index < count && list.GetAt(index, entry); ++index)
    {
        int kind = KindOf(list, entry.GetReference(), depth);
        if (kind == ITEM_GROUP_BEGIN)
            ++depth;
        else if (kind == ITEM_GROUP_END && --depth == 0)
            return index;
    }
    return count - 1;
}
