#include "CObjectGroupList.h"

CObjectGroupItem::CObjectGroupItem(uint32_t reference, int32_t value, const CString& name)
    : m_Reference(reference), m_Value(value), m_Name(name)
{
}

CObjectGroupList::CObjectGroupList(BOOL withSection)
{
    m_SectionCount = withSection ? 1 : 0;
    m_SectionStarts.SetSize(static_cast<int>(m_SectionCount) + 1);
    m_SectionStarts[0] = 0;
    Add(nullptr);
}

CObjectGroupList::CObjectGroupList(const CObjectGroupList& source) : CObjectGroupList(FALSE)
{
    *this = source;
}

CObjectGroupList::~CObjectGroupList()
{
    DeleteItems();
    CPtrArray::RemoveAll();
    m_SectionStarts.RemoveAll();
}

CObjectGroupList& CObjectGroupList::operator=(const CObjectGroupList& source)
{
    if (&source == this)
        return *this;
    DeleteItems();
    int count = source.GetItemCount();
    SetSize(count + 1);
    for (int i = 0; i < count; ++i)
        ElementAt(i) = new CObjectGroupItem(*source.ItemAt(i));
    ElementAt(count) = nullptr;
    m_SectionStarts.Copy(source.m_SectionStarts);
    m_SectionCount = source.m_SectionCount;
    m_GroupsEnabled = source.m_GroupsEnabled;
    m_GroupIds = source.m_GroupIds;
    m_MarkerLow = source.m_MarkerLow;
    m_MarkerHigh = source.m_MarkerHigh;
    m_GroupBeginRef = source.m_GroupBeginRef;
    m_GroupEndRef = source.m_GroupEndRef;
    return *this;
}

BOOL CObjectGroupList::SetLayout(const ObjectGroupLayout& layout)
{
    RemoveAll();
    if (layout.m_SectionCount != 0 && layout.m_SectionCount != m_SectionCount)
    {
        m_SectionCount = layout.m_SectionCount;
        m_SectionStarts.SetSize(static_cast<int>(m_SectionCount) + 1);
    }
    for (int i = 0; i < m_SectionStarts.GetSize(); ++i)
        m_SectionStarts[i] = 0;
    m_MarkerLow = layout.m_MarkerLow;
    m_MarkerHigh = layout.m_MarkerHigh > layout.m_MarkerLow ? layout.m_MarkerHigh : layout.m_MarkerLow;
    m_GroupsEnabled = layout.m_GroupsEnabled;
    auto inRange = [this](uint32_t reference)
    { return reference >= m_MarkerLow && reference <= m_MarkerHigh; };
    bool useMarkers =
        m_GroupsEnabled != 0 && inRange(layout.m_GroupBeginRef) && inRange(layout.m_GroupEndRef);
    m_GroupBeginRef = useMarkers ? layout.m_GroupBeginRef : 0;
    m_GroupEndRef = useMarkers ? layout.m_GroupEndRef : 0;
    return TRUE;
}

int CObjectGroupList::GetItemCount() const
{
    return static_cast<int>(m_SectionStarts[static_cast<int>(m_SectionCount)]);
}

int CObjectGroupList::GetSectionStart(uint32_t section) const
{
    return section < m_SectionCount ? static_cast<int>(m_SectionStarts[static_cast<int>(section)]) : 0;
}

int CObjectGroupList::GetSectionSize(uint32_t section) const
{
    if (section >= m_SectionCount)
        return 0;
    int s = static_cast<int>(section);
    return static_cast<int>(m_SectionStarts[s + 1] - m_SectionStarts[s]);
}

BOOL CObjectGroupList::GetAt(int index, CObjectGroupItem& item) const
{
    if (index < 0 || index >= GetItemCount())
        return FALSE;
    item = *ItemAt(index);
    return TRUE;
}

BOOL CObjectGroupList::InsertAt(CObjectGroupItem* item, uint32_t section, int position)
{
    if (item == nullptr || section >= m_SectionCount)
        return FALSE;
    int size = GetSectionSize(section);
    if (position != -1 && (position < 0 || position >= size))
        return FALSE;
    int index = GetSectionStart(section) + (position == -1 ? size : position);
    CPtrArray::InsertAt(index, item);
    for (int s = static_cast<int>(section) + 1; s <= static_cast<int>(m_SectionCount); ++s)
        ++m_SectionStarts[s];
    return TRUE;
}

void CObjectGroupList::RemoveAll()
{
    DeleteItems();
    SetSize(1);
    ElementAt(0) = nullptr;
    for (int i = 0; i < m_SectionStarts.GetSize(); ++i)
        m_SectionStarts[i] = 0;
}

void CObjectGroupList::DeleteItems()
{
    for (int i = 0; i < GetSize(); ++i)
    {
        delete ItemAt(i);
        ElementAt(i) = nullptr;
    }
}
