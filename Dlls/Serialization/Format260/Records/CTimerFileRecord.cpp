#include "Format260/Records/CTimerFileRecord.h"

#include "Records/ScreenObjects/TimerRecord.h"

namespace ser260
{
void CTimerFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadCommandHead(ar);
    ar.ReadExact(&m_Kind, sizeof m_Kind);
    m_ObjectName.Empty();
    m_ObjectComment.Empty();
    ReadPaddedString(ar, m_ObjectComment);
    ar.ReadExact(&m_Settings, sizeof m_Settings);
    ar.ReadExact(&m_TimeAddress, sizeof m_TimeAddress);
    m_TimeAddress.m_StationNumber = 0;
    m_TimeAddress.m_Reserved = 0;
}

uint32_t CTimerFileRecord::GetRecordSize() const
{
    return CommandHeadSize() + sizeof m_Kind + PaddedSize(m_ObjectComment) + sizeof m_Settings +
           sizeof m_TimeAddress;
}

void CTimerFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CommandToEditor(editorRecord, static_cast<TimerRecord&>(editorRecord).m_Trigger);
}
} // namespace ser260
