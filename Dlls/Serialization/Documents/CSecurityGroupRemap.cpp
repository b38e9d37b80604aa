#include "Documents/CSecurityGroupRemap.h"

bool CSecurityGroupRemap::HasRoomFor(const CString& name) const
{
    for (int i = 0; i < m_projectTable.m_Slots.GetSize(); ++i)
    {
        const SecurityGroupSlot& slot = m_projectTable.m_Slots[i];
        if (slot.m_Name == name && slot.m_Group <= m_highestNumber)
            return true;
        if (slot.m_Name.IsEmpty() && static_cast<uint32_t>(i + 1) <= m_highestNumber)
            return true;
    }
    return false;
}

uint32_t CSecurityGroupRemap::ProjectNumberOf(const CString& name)
{
    CArray<SecurityGroupSlot, const SecurityGroupSlot&>& slots = m_projectTable.m_Slots;
    for (int i = 0; i < slots.GetSize(); ++i)
        if (slots[i].m_Name == name && slots[i].m_Group <= m_highestNumber)
            return slots[i].m_Group;
    for (int i = 0; i < slots.GetSize(); ++i)
        if (slots[i].m_Name.IsEmpty() && static_cast<uint32_t>(i + 1) <= m_highestNumber)
        {
            slots[i].m_Name = name;
            slots[i].m_Group = static_cast<uint32_t>(i + 1);
            return slots[i].m_Group;
        }
    return 0;
}

uint32_t CSecurityGroupRemap::Map(uint32_t number)
{
    bool borne = false;
    for (int i = 0; i < m_libraryGroups.m_Slots.GetSize(); ++i)
    {
        const SecurityGroupSlot& group = m_libraryGroups.m_Slots[i];
        if (group.m_Group != number)
            continue;
        borne = true;
        if (!HasRoomFor(group.m_Name))
        {
            m_clearedAny = true;
            return 0;
        }
    }
    if (!borne && (number == 0 || !m_clearsUnknownNumbers))
        return number;
    if (!borne)
    {
        m_clearedAny = true;
        return 0;
    }
    uint32_t mapped = number;
    for (int i = 0; i < m_libraryGroups.m_Slots.GetSize(); ++i)
        if (m_libraryGroups.m_Slots[i].m_Group == number)
            mapped = ProjectNumberOf(m_libraryGroups.m_Slots[i].m_Name);
    return mapped;
}
