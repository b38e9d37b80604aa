// Inserting, removing and copying the items of a CObjectGroupList.
#include "Records/ScreenObjects/CObjectGroupList.h"

#include <algorithm>

// Inserts, removes, moves and copies items while keeping one flat pointer array in step with the
// table of section starts. Insertions and copies end in InsertAt, which raises the starts of the
// later sections, and RemoveAt lowers them again. Moves go through MoveBlock, which only reorders
// pointers inside a section and so leaves the starts alone. The list owns its items: an accepted
// insert takes the pointer over, a refused one leaves it with the caller, and RemoveAt deletes it.
BOOL CObjectGroupList::InsertAt(CObjectGroupItem* item, uint32_t section, int position)
{
    if (item == nullptr || section >= m_SectionCount)
        return FALSE;
    int size = GetSectionSize(section);
    if (position != -1 && (position < 0 || position >= size))
        return FALSE;
    int index = GetSectionStart(section) + (position == -1 ? size : position);
    AllocateArrays();
    CPtrArray::InsertAt(index, item);
    for (int s = static_cast<int>(section) + 1; s <= static_cast<int>(m_SectionCount); ++s)
        ++m_SectionStarts[s];
    return TRUE;
}

// Only the first run with the item's value counts. With section values 5, 5, 7 and a new item of
// value 5, position -1 puts it at offset 2, just before the 7.
BOOL CObjectGroupList::InsertByValue(CObjectGroupItem* item, uint32_t section, int position)
{
    if (item == nullptr || section >= m_SectionCount)
        return FALSE;
    int start = GetSectionStart(section);
    int end = SectionEnd(section);
    int runStart = start;
    while (runStart < end && ItemAt(runStart)->m_Value != item->m_Value)
        ++runStart;
    if (runStart == end)
        return InsertAt(item, section, position);
    int runEnd = runStart;
    while (runEnd < end && ItemAt(runEnd)->m_Value == item->m_Value)
        ++runEnd;
    if (position != -1 && (position < 0 || runStart + position >= runEnd))
        return FALSE;
    int index = position == -1 ? runEnd : runStart + position;
    // runEnd may be the section's end, which InsertAt only reaches through -1.
    return InsertAt(item, section, index == end ? -1 : index - start);
}

BOOL CObjectGroupList::RemoveAt(int index)
{
    if (!IsIndex(index))
        return TRUE;
    delete ItemAt(index);
    CPtrArray::RemoveAt(index);
    // A start equal to index stays, because the removed item was the first of that section. With
    // starts 0, 3, 5, removing index 3 gives 0, 3, 4.
    for (int s = 1; s <= static_cast<int>(m_SectionCount); ++s)
    {
        if (static_cast<int>(m_SectionStarts[s]) > index)
            --m_SectionStarts[s];
    }
    return TRUE;
}

BOOL CObjectGroupList::RemoveObject(uint32_t reference)
{
    if (InReservedRange(reference))
        return FALSE;
    int index = IndexOf(reference);
    // When the reference is absent, IndexOf answers the item count, which IsIndex rejects.
    if (!IsIndex(index) || OutermostBegin(index) >= 0)
        return FALSE;
    return RemoveAt(index);
}

void CObjectGroupList::RemoveAll()
{
    // The items must be deleted while the array still holds their pointers; afterwards it shrinks
    // to the single null end entry. The section count and layout stay, so the list can be filled
    // again at once.
    DeleteItems();
    if (GetSize() != 0) // a list never filled stays unallocated
    {
        SetSize(1);
        ElementAt(0) = nullptr;
    }
    for (int i = 0; i < m_SectionStarts.GetSize(); ++i)
        m_SectionStarts[i] = 0;
}

BOOL CObjectGroupList::MoveWithinSection(int index, uint32_t section, int position)
{
    if (section >= m_SectionCount || !IsIndex(index) || FindSection(index) != section)
        return FALSE;
    int start = GetSectionStart(section);
    int last = SectionEnd(section) - 1;
    // The last place is reached only through -1: in a section of four items, positions 0 to 2 are
    // accepted.
    if (position != -1 && (position < 0 || position >= last - start))
        return FALSE;
    int target = position == -1 ? last : start + position;
    if (target < index)
        MoveBlock(index, index, target);
    else if (target > index)
        MoveBlock(index, index, target + 1);
    return TRUE;
}

BOOL CObjectGroupList::Append(const CObjectGroupList& other)
{
    // Appending a list to itself works from a temporary copy, since otherwise the item count would
    // grow with each pass and the loop would not end.
    if (&other == this)
        return Append(CObjectGroupList(other));
    for (int i = 0; i < other.GetItemCount(); ++i)
    {
        if (!other.CopyItemInto(*this, i, other.FindSection(i)))
            return FALSE;
    }
    return TRUE;
}

BOOL CObjectGroupList::CopySection(uint32_t section, CObjectGroupList& target) const
{
    if (section >= m_SectionCount)
        return FALSE;
    CopyLayout(target);
    for (int i = GetSectionStart(section); i < SectionEnd(section); ++i)
        CopyItemInto(target, i, section);
    return TRUE;
}

BOOL CObjectGroupList::CollectItems(const CDWordArray& indices, CObjectGroupList& target) const
{
    CopyLayout(target);
    for (int n = 0; n < indices.GetSize(); ++n)
    {
        int index = static_cast<int>(indices[n]);
        if (!IsIndex(index))
            return FALSE;
        // An end marker stands for its whole group, so the copy starts from the matching begin
        // marker.
        if (IsGroupEnd(index) && MatchingBegin(index) >= 0)
            index = MatchingBegin(index);
        CopyRangeInto(target, index, ElementLast(index));
    }
    return TRUE;
}

// Unlike CollectItems, this does not empty target first, so selections can accumulate over several
// calls.
BOOL CObjectGroupList::CollectWithGroups(const CDWordArray& indices, CObjectGroupList& target) const
{
    for (int n = 0; n < indices.GetSize(); ++n)
    {
        int index = static_cast<int>(indices[n]);
        if (!IsIndex(index))
            return FALSE;
        int outermost = OutermostBegin(index);
        if (outermost < 0)
        {
            if (!CopyItemInto(target, index, FindSection(index)))
                return FALSE;
            continue;
        }
        CObjectGroupList group(FALSE);
        CopyLayout(group);
        GetGroupMembers(outermost, group);
        // A group counts as collected once target holds every one of its objects.
        if (target.ContainsAll(group) == -1 && !target.Append(group))
            return FALSE;
    }
    return TRUE;
}

BOOL CObjectGroupList::CopyItemInto(CObjectGroupList& target, int index, uint32_t section) const
{
    auto* copy = new CObjectGroupItem(*ItemAt(index));
    if (target.InsertAt(copy, section, -1))
        return TRUE;
    // A refused insert does not take ownership, so the copy is released here.
    delete copy;
    return FALSE;
}

BOOL CObjectGroupList::CopyRangeInto(CObjectGroupList& target, int first, int last) const
{
    for (int i = first; i <= last; ++i)
    {
        if (!CopyItemInto(target, i, FindSection(i)))
            return FALSE;
    }
    return TRUE;
}

// Moves the items first to last so that they stand in front of the item now at before. With A B C
// D E, first 1, last 2 and before 5, the result is A D E B C. A before from first to last + 1
// changes nothing.
void CObjectGroupList::MoveBlock(int first, int last, int before)
{
    // Items of one section trade places, so no section start changes.
    void** data = GetData();
    if (before < first)
        std::rotate(data + before, data + first, data + last + 1);
    else if (before > last + 1)
        std::rotate(data + first, data + last + 1, data + before);
}
