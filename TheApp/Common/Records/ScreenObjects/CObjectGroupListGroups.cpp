// Grouping, ungrouping and reordering whole selections of a CObjectGroupList.
#include "Records/ScreenObjects/CObjectGroupList.h"

#include <map>
#include <set>

// Groups, ungroups, reorders and removes the objects that a second list names, and looks up or
// renumbers existing groups. The reordering calls first check with PlacesMatch that the named
// objects lie in the same sections here, then PlaceInOrder moves them to the section ends with
// copies of the markers, and RemoveEmptyGroups clears the pairs left without content. Grouping is
// that same reordering after Wrap has put markers into the caller's list, and ungrouping is the
// reordering after the outer markers were taken out, so both change that list as well.
int CObjectGroupList::Group(CObjectGroupList& list)
{
    return GroupWith(list, CString());
}

int CObjectGroupList::GroupNamed(CObjectGroupList& list, const CString& name)
{
    return GroupWith(list, name);
}

int CObjectGroupList::WrapInGroup(CObjectGroupList& list)
{
    return Wrap(list, CString());
}

int CObjectGroupList::WrapInGroupNamed(CObjectGroupList& list, const CString& name)
{
    return Wrap(list, name);
}

// The check comes before any move, so a refused order leaves this list unchanged. Objects moved
// out of an old group can leave its marker pair empty, hence the cleanup at the end.
int CObjectGroupList::ApplyOrder(const CObjectGroupList& list)
{
    if (!PlacesMatch(list))
        return 0;
    PlaceInOrder(list);
    RemoveEmptyGroups();
    return 1;
}

int CObjectGroupList::ApplyOrderAtStart(const CObjectGroupList& list)
{
    if (!PlacesMatch(list))
        return 0;
    PlaceInOrder(list);
    for (uint32_t section = 0; section < list.GetSectionCount(); ++section)
    {
        // The placed block: every marker copy and each object once, however often list names it.
        std::set<uint32_t> objects;
        // An object named twice is moved twice but exists once here, so it counts once. A list
        // section of begin, A, B, end gives a block of 4; in a section of ten items starting at 0,
        // items 6 to 9 then move to 0.
        int blockSize = 0;
        for (int i = list.GetSectionStart(section); i < list.SectionEnd(section); ++i)
            blockSize += list.IsMarker(i) || objects.insert(list.ItemAt(i)->m_Reference).second ? 1 : 0;
        int end = SectionEnd(section);
        if (blockSize > 0)
            MoveBlock(end - blockSize, end - 1, GetSectionStart(section));
    }
    // Empty pairs go only after the block has moved, because list may itself bring some, and
    // removing them earlier would make blockSize too large.
    RemoveEmptyGroups();
    return 1;
}

int CObjectGroupList::Ungroup(CObjectGroupList& list)
{
    if (!PlacesMatch(list))
        return 0;
    // All sections are checked before the first marker is removed, so an answer of 0 from here
    // leaves list intact. Empty sections pass.
    for (uint32_t section = 0; section < list.GetSectionCount(); ++section)
    {
        int first = list.GetSectionStart(section);
        int last = list.SectionEnd(section) - 1;
        if (last >= first && (!list.IsGroupBegin(first) || list.MatchingEnd(first) != last))
            return 0;
    }
    for (uint32_t section = list.GetSectionCount(); section-- > 0;)
    {
        int first = list.GetSectionStart(section);
        int last = list.SectionEnd(section) - 1;
        if (last < first)
            continue;
        // The end marker goes first, since removing the begin marker would shift it down by one.
        list.RemoveAt(last);
        list.RemoveAt(first);
    }
    return ApplyOrder(list);
}

int CObjectGroupList::RemoveObjects(CObjectGroupList& list)
{
    if (ContainsAll(list) != 1)
        return -1;
    for (int i = 0; i < list.GetItemCount(); ++i)
    {
        if (list.IsMarker(i))
            continue;
        int index = IndexOf(list.ItemAt(i)->m_Reference);
        // The index is looked up anew for each object because earlier removals shift the items. An
        // object named again after its removal is simply skipped.
        if (IsIndex(index) && !IsMarker(index))
            RemoveAt(index);
    }
    list.RemoveAll();
    RemoveEmptyGroups();
    return 1;
}

// For begin, begin, end, end the scan removes the inner pair at 1 and 2, steps back to 0 and finds
// the outer pair now adjacent. Each pair is judged on its own, so a linked group can lose its pair
// in one section and keep the others.
int CObjectGroupList::RemoveEmptyGroups()
{
    // Removing one empty pair can make its enclosing pair empty: look again one item back.
    for (int i = 0; i + 1 < GetItemCount();)
    {
        if (IsGroupBegin(i) && IsGroupEnd(i + 1) && FindSection(i) == FindSection(i + 1))
        {
            RemoveAt(i + 1);
            RemoveAt(i);
            i = i > 0 ? i - 1 : 0;
        }
        else
        {
            ++i;
        }
    }
    return GetItemCount();
}

int CObjectGroupList::RemoveLinkedGroupMarkers()
{
    // Walking from the end keeps the indices still to be visited valid. Pairs with id 0 and the
    // objects inside linked groups stay.
    for (int i = GetItemCount() - 1; i >= 0; --i)
    {
        if (IsMarker(i) && ItemAt(i)->m_Value != 0)
            RemoveAt(i);
    }
    return 1;
}

int CObjectGroupList::GetGroupMembers(int index, CObjectGroupList& target) const
{
    if (!IsIndex(index) || !IsGroupBegin(index))
        return 1;
    // Only the items of target are dropped; its sections and layout must already fit, because the
    // copies go into the same section numbers.
    target.RemoveAll();
    int32_t id = ItemAt(index)->m_Value;
    if (id == 0)
    {
        CopyRangeInto(target, index, ElementLast(index));
        return 1;
    }
    for (uint32_t section = 0; section < m_SectionCount; ++section)
    {
        for (int i = GetSectionStart(section); i < SectionEnd(section); ++i)
        {
            if (IsGroupBegin(i) && ItemAt(i)->m_Value == id)
            {
                CopyRangeInto(target, i, ElementLast(i));
                // One pair per section is enough, so a later pair with the same id in this section
                // is not copied.
                break;
            }
        }
    }
    return 1;
}

int CObjectGroupList::GetEnclosingGroup(uint32_t reference, CObjectGroupList& target, int mode) const
{
    int index = IndexOf(reference);
    if (!IsIndex(index))
        return 0;
    int begin = -1;
    if (mode == 0)
    {
        begin = OutermostBegin(index);
    }
    else if (mode == 1)
    {
        for (int i = index; i >= 0 && begin < 0; --i)
            begin = IsGroupBegin(i) ? i : -1;
    }
    // A mode other than 0 or 1 leaves begin at -1 and so answers 0 with target untouched.
    return begin < 0 ? 0 : GetGroupMembers(begin, target);
}

int CObjectGroupList::GetGroupOfFirstMember(uint32_t reference, CObjectGroupList& target) const
{
    int index = IndexOf(reference);
    if (!IsIndex(index))
        return -1;
    // The section test keeps index - 1 from reaching into the previous section, or below 0 for the
    // first item.
    if (index > GetSectionStart(FindSection(index)) && IsGroupBegin(index - 1))
        return GetGroupMembers(index - 1, target);
    return 0;
}

// The map gives the begin and end markers of one old id, in whatever section, the same new id, so
// linked parts stay linked. If the counter hands out 8 and then 9, ids 3, 3, 5, 3 become 8, 8, 9,
// 8. Objects and markers with id 0 keep their values.
int CObjectGroupList::RenumberGroupIds(CObjectGroupList& list)
{
    std::map<int32_t, int32_t> renumbered;
    for (int i = 0; i < list.GetItemCount(); ++i)
    {
        CObjectGroupItem* item = list.ItemAt(i);
        if (!list.IsMarker(i) || item->m_Value == 0)
            continue;
        auto found = renumbered.find(item->m_Value);
        if (found == renumbered.end())
        {
            uint32_t id = 0;
            m_GroupIds.Next(id);
            found = renumbered.emplace(item->m_Value, static_cast<int32_t>(id)).first;
        }
        item->m_Value = found->second;
    }
    return 1;
}

int CObjectGroupList::GroupWith(CObjectGroupList& list, const CString& name)
{
    if (list.GetItemCount() == 0 || ContainsAll(list) != 1)
        return -1;
    // Checked before the markers go in, so that a refused group leaves both lists as they were.
    if (!PlacesMatch(list))
        return 0;
    if (Wrap(list, name) != 1)
        return -1;
    return ApplyOrder(list);
}

int CObjectGroupList::Wrap(CObjectGroupList& list, const CString& name)
{
    if (list.GetItemCount() == 0 || ContainsAll(list) != 1 || m_GroupBeginRef == 0 || m_GroupEndRef == 0)
        return -1;
    int usedSections = 0;
    for (uint32_t section = 0; section < list.GetSectionCount(); ++section)
        usedSections += list.GetSectionSize(section) > 0 ? 1 : 0;
    uint32_t id = 0;
    // A group in a single section needs no link, so it keeps id 0 and the counter does not
    // advance.
    if (usedSections > 1)
        m_GroupIds.Next(id);
    // Only an unlinked group carries the name; the markers of a linked group are unnamed.
    CString markerName = id == 0 ? name : CString();
    for (uint32_t section = 0; section < list.GetSectionCount(); ++section)
    {
        if (list.GetSectionSize(section) == 0)
            continue;
        // Position 0 is valid because empty sections were skipped above, and list takes ownership
        // of the marker. The end marker then goes in with -1, turning A, B into begin, A, B, end.
        list.InsertAt(new CObjectGroupItem(m_GroupBeginRef, static_cast<int32_t>(id), markerName), section,
                      0);
        list.InsertAt(new CObjectGroupItem(m_GroupEndRef, static_cast<int32_t>(id), markerName), section, -1);
    }
    return 1;
}

// Also requires the markers of list to balance within each section: depth may not drop below 0 and
// must be back at 0 at the section's end. Surplus sections in list are accepted as long as they
// are empty.
bool CObjectGroupList::PlacesMatch(const CObjectGroupList& list) const
{
    for (uint32_t section = 0; section < list.GetSectionCount(); ++section)
    {
        int depth = 0;
        for (int i = list.GetSectionStart(section); i < list.SectionEnd(section); ++i)
        {
            if (section >= m_SectionCount)
                return false;
            depth += list.IsGroupBegin(i) ? 1 : (list.IsGroupEnd(i) ? -1 : 0);
            if (depth < 0)
                return false;
            if (list.IsMarker(i))
                continue;
            int index = IndexOf(list.ItemAt(i)->m_Reference);
            if (!IsIndex(index) || IsMarker(index) || FindSection(index) != section)
                return false;
        }
        if (depth != 0)
            return false;
    }
    return true;
}

// Sending each item to the section's end in turn leaves them there in list's order: A, X, B with a
// list of begin, B, A, end becomes X, begin, B, A, end. The caller must have checked PlacesMatch,
// since results are not tested here.
void CObjectGroupList::PlaceInOrder(const CObjectGroupList& list)
{
    for (uint32_t section = 0; section < list.GetSectionCount(); ++section)
    {
        for (int i = list.GetSectionStart(section); i < list.SectionEnd(section); ++i)
        {
            // Markers are copied, so list keeps its own, while objects are moved and keep the item
            // they have here. Each move shifts other items, so the index is searched again every
            // time.
            if (list.IsMarker(i))
                list.CopyItemInto(*this, i, section);
            else
                MoveWithinSection(IndexOf(list.ItemAt(i)->m_Reference), section, -1);
        }
    }
}
