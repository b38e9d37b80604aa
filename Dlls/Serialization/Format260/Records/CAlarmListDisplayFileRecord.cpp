#include "Format260/Records/CAlarmListDisplayFileRecord.h"

#include "CArchiveException.h"
#include "Format260/Records/ActionBodies260.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"

namespace ser260
{
void CAlarmListDisplayFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadHeadAndComment(ar, m_Class);
    ar.ReadExact(&m_Offsets, sizeof m_Offsets);
    ar.ReadExact(&m_Display, sizeof m_Display);
    if (m_Display.m_EntryCount > kMostEntries)
        throw new CArchiveException(CArchiveException::badIndex);
    m_Display.m_TextFlags = 0;
    ar.ReadExact(&m_NotifyAddress, sizeof m_NotifyAddress);
    ClearUnusedBytes(m_NotifyAddress);
    ar.ReadExact(&m_List, sizeof m_List);
    for (uint32_t i = 0; i < m_Display.m_EntryCount; ++i)
    {
        ar.ReadExact(&m_Masks[i], sizeof m_Masks[i]);
        ar.ReadExact(&m_EntryAddresses[i], sizeof m_EntryAddresses[i]);
        ClearUnusedBytes(m_EntryAddresses[i]);
    }
    ar.ReadExact(&m_Design, sizeof m_Design);
    SerializeDesignLists(ar, m_Design.m_Count1, m_Design.m_Count2);
    AlarmListShortTail tail; // its security byte is kept: 2.60 stores no security number
    ar.ReadExact(&tail, sizeof tail);
    m_Tail.m_Reserved1 = tail.m_Reserved1;
    m_Tail.m_DesignOption1 = tail.m_DesignOption1;
    m_Tail.m_DesignOption2 = tail.m_DesignOption2;
    m_Tail.m_DesignPointX = tail.m_DesignPointX;
    m_Tail.m_DesignPointY = tail.m_DesignPointY;
    m_Values.fill(0);
    ar.ReadExact(m_Values.data(), static_cast<UINT>(m_Display.m_EntryCount * kValuesPerEntry * sizeof(uint16_t)));
}

uint32_t CAlarmListDisplayFileRecord::GetRecordSize() const
{
    const uint32_t entryBytes = sizeof(AlarmWordMasks) + sizeof(UsedTagEntry) + kValuesPerEntry * sizeof(uint16_t);
    return kPartHeadSize + sizeof m_Class + PaddedSize(m_ObjectComment) + sizeof m_Offsets + sizeof m_Display +
           sizeof m_NotifyAddress + sizeof m_List + entryBytes * m_Display.m_EntryCount + sizeof m_Design +
           4u * (m_Design.m_Count1 + m_Design.m_Count2) + sizeof(AlarmListShortTail);
}

void CAlarmListDisplayFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    PartToEditor260(static_cast<AlarmListDisplayRecord&>(editorRecord), [this](AlarmListDisplayRecord& list)
                    { ser270::CAlarmListDisplayFileRecord::ToEditorObject(list); });
}
} // namespace ser260
