#include "Records/Tags/TagEntry.h"

#include <utility>

// Swap names every member: a member added to the record must be added there too.
static_assert(sizeof(TagEntry) == sizeof(CObject) + 8 * sizeof(CString) + 10 * sizeof(int32_t),
              "TagEntry::Swap exchanges every member");

TagEntry::~TagEntry() = default;

void TagEntry::DecrementUseCount()
{
    m_UseCount = m_UseCount > 0 ? m_UseCount - 1 : 0;
}

void TagEntry::Swap(TagEntry& other) noexcept
{
    m_Name.Swap(other.m_Name);
    m_DataType.Swap(other.m_DataType);
    m_Comment.Swap(other.m_Comment);
    m_Scope.Swap(other.m_Scope);
    std::swap(m_Key, other.m_Key);
    std::swap(m_DeviceNumber, other.m_DeviceNumber);
    m_Parent.Swap(other.m_Parent);
    std::swap(m_Dim1, other.m_Dim1);
    std::swap(m_Dim2, other.m_Dim2);
    std::swap(m_Dim3, other.m_Dim3);
    std::swap(m_BitNumber, other.m_BitNumber);
    m_WordType.Swap(other.m_WordType);
    m_UsedMark.Swap(other.m_UsedMark);
    std::swap(m_Released, other.m_Released);
    std::swap(m_UseCount, other.m_UseCount);
    std::swap(m_Address, other.m_Address);
    m_ParentDataType.Swap(other.m_ParentDataType);
    std::swap(m_MemberIndex, other.m_MemberIndex);
}
