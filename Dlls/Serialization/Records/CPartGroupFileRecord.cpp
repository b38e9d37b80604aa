/*
 * Carries a group's member count and name from the editor's record to the archive and back into
 * this record: first the block as raw bytes, then the padded name, in the same order both ways.
 */
#include "Records/CPartGroupFileRecord.h"

#include "Records/ScreenObjects/ScreenObjectRecord.h"

CPartGroupFileRecord& CPartGroupFileRecord::AssignFrom(const CPartGroupFileRecord& other)
{
    m_Block = other.m_Block;
    m_Name = other.m_Name;
    return *this;
}

void CPartGroupFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.Write(&m_Block, sizeof m_Block);
        WritePaddedString(ar, m_Name);
        return;
    }
    ar.ReadExact(&m_Block, sizeof m_Block);
    ReadPaddedString(ar, m_Name);
}

void CPartGroupFileRecord::FromEditorObject(const ScreenObjectRecord& packet)
{
    m_Block.m_MemberCount = static_cast<uint16_t>(packet.m_Objects.GetDirectMemberCount(0));
    m_Name = packet.m_Text;
}
