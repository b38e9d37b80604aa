#include "Records/ScreenObjects/CObjectGroupList.h"

CObjectGroupItem::CObjectGroupItem(uint32_t reference, int32_t value, const CString& name)
    : m_Reference(reference), m_Value(value), m_Name(name)
{
}

void GroupIdCounter::Reset(uint32_t value)
{
    m_First = value;
    m_Next = value;
    m_Bounded = 0;
}

BOOL GroupIdCounter::Next(uint32_t& id)
{
    id = m_Next;
    if (m_Bounded && m_Next >= m_Limit)
        return FALSE;
    ++m_Next;
    return TRUE;
}

// Both arrays stay unallocated until the first item: most lists in records are never filled.
CObjectGroupList::CObjectGroupList(BOOL withSection)
{
    m_SectionCount = withSection ? 1 : 0;
}

// Sizes both arrays once from the source instead of making an empty list first and growing it.
CObjectGroupList::CObjectGroupList(const CObjectGroupList& source)
{
    CopyItemsFrom(source);
    CopyLayoutWordsFrom(source);
}

CObjectGroupList::~CObjectGroupList()
{
    DeleteItems();
    CPtrArray::RemoveAll();
    m_SectionStarts.RemoveAll();
}

// Deep-copies the items and leaves m_UseCount as it is.
CObjectGroupList& CObjectGroupList::operator=(const CObjectGroupList& source)
{
    if (&source == this)
        return *this;
    DeleteItems();
    CopyItemsFrom(source);
    CopyLayoutWordsFrom(source);
    return *this;
}

void CObjectGroupList::TakeAll(CObjectGroupList& source)
{
    if (&source == this)
        return;
    DeleteItems();
    CPtrArray::RemoveAll();
    Swap(source);
    CopyLayoutWordsFrom(source);
    // What RemoveAll leaves: the emptied list keeps one null entry, unless it was never filled.
    if (GetSize() != 0)
    {
        source.SetSize(1);
        source.ElementAt(0) = nullptr;
    }
    for (int i = 0; i < source.m_SectionStarts.GetSize(); ++i)
        source.m_SectionStarts[i] = 0;
}

// The array of an empty (or emptied) list is allocated once at the source's size; an unallocated
// source leaves this list unallocated too.
void CObjectGroupList::CopyItemsFrom(const CObjectGroupList& source)
{
    if (source.GetSize() == 0)
    {
        CPtrArray::RemoveAll();
        return;
    }
    int count = source.GetItemCount();
    SetSize(count + 1);
    for (int i = 0; i < count; ++i)
        ElementAt(i) = new CObjectGroupItem(*source.ItemAt(i));
    ElementAt(count) = nullptr;
}

void CObjectGroupList::CopyLayoutWordsFrom(const CObjectGroupList& source)
{
    m_SectionStarts.Copy(source.m_SectionStarts);
    m_SectionCount = source.m_SectionCount;
    m_GroupsEnabled = source.m_GroupsEnabled;
    m_GroupIds = source.m_GroupIds;
    m_MarkerLow = source.m_MarkerLow;
    m_MarkerHigh = source.m_MarkerHigh;
    m_GroupBeginRef = source.m_GroupBeginRef;
    m_GroupEndRef = source.m_GroupEndRef;
}

BOOL CObjectGroupList::SetLayout(const ObjectGroupLayout& layout)
{
    RemoveAll();
    if (layout.m_SectionCount != 0 && layout.m_SectionCount != m_SectionCount)
    {
        m_SectionCount = layout.m_SectionCount;
        if (m_SectionStarts.GetSize() != 0)
            m_SectionStarts.SetSize(static_cast<int>(m_SectionCount) + 1);
    }
    for (int i = 0; i < m_SectionStarts.GetSize(); ++i)
        m_SectionStarts[i] = 0;
    m_MarkerLow = layout.m_MarkerLow;
    m_MarkerHigh = layout.m_MarkerHigh > layout.m_MarkerLow ? layout.m_MarkerHigh : layout.m_MarkerLow;
    m_GroupsEnabled = layout.m_GroupsEnabled;
    bool useMarkers = m_GroupsEnabled != 0 && InReservedRange(layout.m_GroupBeginRef) &&
                      InReservedRange(layout.m_GroupEndRef);
    m_GroupBeginRef = useMarkers ? layout.m_GroupBeginRef : 0;
    m_GroupEndRef = useMarkers ? layout.m_GroupEndRef : 0;
    return TRUE;
}

BOOL CObjectGroupList::CopyLayout(CObjectGroupList& target) const
{
    if (&target == this)
        return TRUE;
    target.RemoveAll();
    target.m_SectionCount = m_SectionCount;
    // unallocated starts are all 0 already; the first insert sizes them
    if (target.m_SectionStarts.GetSize() != 0)
        target.m_SectionStarts.SetSize(static_cast<int>(m_SectionCount) + 1);
    for (int i = 0; i < target.m_SectionStarts.GetSize(); ++i)
        target.m_SectionStarts[i] = 0;
    target.m_MarkerLow = m_MarkerLow;
    target.m_MarkerHigh = m_MarkerHigh;
    target.m_GroupsEnabled = m_GroupsEnabled;
    target.m_GroupBeginRef = m_GroupBeginRef;
    target.m_GroupEndRef = m_GroupEndRef;
    return TRUE;
}

int CObjectGroupList::GetItemCount() const
{
    return StartWord(static_cast<int>(m_SectionCount));
}

int CObjectGroupList::GetSectionStart(uint32_t section) const
{
    return section < m_SectionCount ? StartWord(static_cast<int>(section)) : 0;
}

int CObjectGroupList::GetSectionSize(uint32_t section) const
{
    if (section >= m_SectionCount)
        return 0;
    int s = static_cast<int>(section);
    return StartWord(s + 1) - StartWord(s);
}

uint32_t CObjectGroupList::FindSection(int index) const
{
    for (uint32_t section = 0; section < m_SectionCount; ++section)
    {
        if (index >= GetSectionStart(section) && index < SectionEnd(section))
            return section;
    }
    return m_SectionCount + 1;
}

BOOL CObjectGroupList::GetAt(int index, CObjectGroupItem& item) const
{
    if (!IsIndex(index))
        return FALSE;
    item = *ItemAt(index);
    return TRUE;
}

BOOL CObjectGroupList::GetMarkerKind(int index, CObjectGroupItem& item, int& kind) const
{
    kind = ITEM_OBJECT;
    if (!IsIndex(index))
        return FALSE;
    item = *ItemAt(index);
    if (IsGroupBegin(index))
        kind = ITEM_GROUP_BEGIN;
    else if (IsGroupEnd(index))
        kind = ITEM_GROUP_END;
    return TRUE;
}

BOOL CObjectGroupList::GetItemKind(int index, CObjectGroupItem& item, int& kind) const
{
    if (!GetMarkerKind(index, item, kind))
        return FALSE;
    if (kind == ITEM_OBJECT)
    {
        int depth = 0;
        for (int i = 0; i < index; ++i)
            depth += IsGroupBegin(i) ? 1 : (IsGroupEnd(i) ? -1 : 0);
        kind = depth > 0 ? ITEM_GROUPED_OBJECT : ITEM_OBJECT;
    }
    return TRUE;
}

uint32_t CObjectGroupList::GetObjectReference(int index) const
{
    return IsIndex(index) && !IsMarker(index) ? ItemAt(index)->m_Reference : 0;
}

int CObjectGroupList::IndexOf(uint32_t reference) const
{
    int count = GetItemCount();
    for (int i = 0; i < count; ++i)
    {
        if (ItemAt(i)->m_Reference == reference)
            return i;
    }
    return count;
}

int CObjectGroupList::Find(uint32_t reference, int& index, uint32_t& section) const
{
    index = IndexOf(reference);
    section = FindSection(index);
    return index < GetItemCount() ? 1 : -1;
}

int CObjectGroupList::ContainsObject(uint32_t reference) const
{
    return IndexOf(reference) < GetItemCount() ? 1 : -1;
}

int CObjectGroupList::ContainsAll(const CObjectGroupList& other) const
{
    bool anyObject = false;
    for (int i = 0; i < other.GetItemCount(); ++i)
    {
        if (other.IsMarker(i))
            continue;
        if (ContainsObject(other.ItemAt(i)->m_Reference) != 1)
            return -1;
        anyObject = true;
    }
    return anyObject ? 1 : -1;
}

int CObjectGroupList::GetObjectCountInSection(uint32_t section) const
{
    if (section >= m_SectionCount)
        return GetItemCount() + 1;
    int objects = 0;
    for (int i = GetSectionStart(section); i < SectionEnd(section); ++i)
        objects += InReservedRange(ItemAt(i)->m_Reference) ? 0 : 1;
    return objects;
}

int CObjectGroupList::GetObjectCount() const
{
    int objects = 0;
    for (uint32_t section = 0; section < m_SectionCount; ++section)
        objects += GetObjectCountInSection(section);
    return objects;
}

int CObjectGroupList::GetDirectMemberCount(int index) const
{
    if (!IsIndex(index) || !IsGroupBegin(index))
        return 0;
    int last = MatchingEnd(index);
    if (last < 0)
        return 0;
    int members = 0;
    for (int i = index + 1; i < last; i = ElementLast(i) + 1)
        ++members;
    return members;
}

int CObjectGroupList::GetGroupShape() const
{
    if (GetItemCount() == 0 || !IsGroupBegin(0))
        return -1;
    int32_t id = ItemAt(0)->m_Value;
    if (id == 0)
        return MatchingEnd(0) == GetItemCount() - 1 ? 1 : -1;
    for (uint32_t section = 0; section < m_SectionCount; ++section)
    {
        int first = GetSectionStart(section);
        int last = SectionEnd(section) - 1;
        if (last < first)
            continue;
        if (!IsGroupBegin(first) || ItemAt(first)->m_Value != id || MatchingEnd(first) != last ||
            ItemAt(last)->m_Value != id)
            return -1;
    }
    return 2;
}

BOOL CObjectGroupList::GetTopLevelIndices(const CObjectGroupList& other, CDWordArray& indices) const
{
    indices.RemoveAll();
    int count = GetItemCount();
    for (int i = 0; i < other.GetItemCount(); i = other.ElementLast(i) + 1)
    {
        if (!other.IsGroupBegin(i))
        {
            indices.Add(static_cast<DWORD>(IndexOf(other.ItemAt(i)->m_Reference)));
            continue;
        }
        // A group is found by its first object; the items before it in the group lead back to the
        // outermost begin marker.
        int index = count;
        for (int member = i + 1; member <= other.ElementLast(i); ++member)
        {
            if (other.IsMarker(member))
                continue;
            int found = IndexOf(other.ItemAt(member)->m_Reference);
            index = found < count && found >= member - i ? found - (member - i) : count;
            break;
        }
        indices.Add(static_cast<DWORD>(index));
    }
    return TRUE;
}

CString CObjectGroupList::GetItemName(int index) const
{
    return IsIndex(index) ? ItemAt(index)->m_Name : CString();
}

BOOL CObjectGroupList::SetItemName(int index, const CString& name)
{
    if (!IsIndex(index))
        return FALSE;
    ItemAt(index)->m_Name = name;
    return TRUE;
}

BOOL CObjectGroupList::SetItemValue(int index, int32_t value)
{
    if (!IsIndex(index))
        return FALSE;
    ItemAt(index)->m_Value = value;
    return TRUE;
}

BOOL CObjectGroupList::SetItemReference(int index, uint32_t reference)
{
    if (!IsIndex(index))
        return FALSE;
    ItemAt(index)->m_Reference = reference;
    return TRUE;
}

bool CObjectGroupList::IsGroupBegin(int index) const
{
    return m_GroupBeginRef != 0 && ItemAt(index)->m_Reference == m_GroupBeginRef;
}

bool CObjectGroupList::IsGroupEnd(int index) const
{
    return m_GroupEndRef != 0 && ItemAt(index)->m_Reference == m_GroupEndRef;
}

bool CObjectGroupList::InReservedRange(uint32_t reference) const
{
    return reference >= m_MarkerLow && reference <= m_MarkerHigh;
}

int CObjectGroupList::SectionEnd(uint32_t section) const
{
    return section < m_SectionCount ? StartWord(static_cast<int>(section) + 1) : 0;
}

int CObjectGroupList::MatchingEnd(int beginIndex) const
{
    int end = SectionEnd(FindSection(beginIndex));
    int depth = 1;
    for (int i = beginIndex + 1; i < end; ++i)
    {
        depth += IsGroupBegin(i) ? 1 : (IsGroupEnd(i) ? -1 : 0);
        if (depth == 0)
            return i;
    }
    return -1;
}

int CObjectGroupList::MatchingBegin(int endIndex) const
{
    int start = GetSectionStart(FindSection(endIndex));
    int depth = 1;
    for (int i = endIndex - 1; i >= start; --i)
    {
        depth += IsGroupEnd(i) ? 1 : (IsGroupBegin(i) ? -1 : 0);
        if (depth == 0)
            return i;
    }
    return -1;
}

int CObjectGroupList::ElementLast(int index) const
{
    if (!IsIndex(index) || !IsGroupBegin(index))
        return index;
    int last = MatchingEnd(index);
    return last < 0 ? SectionEnd(FindSection(index)) - 1 : last;
}

int CObjectGroupList::OutermostBegin(int index) const
{
    int first = GetSectionStart(FindSection(index));
    for (int i = first; i <= index; i = ElementLast(i) + 1)
    {
        if (ElementLast(i) >= index)
            return IsGroupBegin(i) ? i : -1;
    }
    return -1;
}

int CObjectGroupList::StartWord(int index) const
{
    return m_SectionStarts.GetSize() == 0 ? 0 : static_cast<int>(m_SectionStarts[index]);
}

void CObjectGroupList::AllocateArrays()
{
    if (m_SectionStarts.GetSize() == 0)
        m_SectionStarts.SetSize(static_cast<int>(m_SectionCount) + 1);
    if (GetSize() == 0)
        Add(nullptr);
}

void CObjectGroupList::DeleteItems()
{
    for (int i = 0; i < GetSize(); ++i)
    {
        delete ItemAt(i);
        ElementAt(i) = nullptr;
    }
}
