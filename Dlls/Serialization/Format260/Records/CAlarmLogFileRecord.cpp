#include "Format260/Records/CAlarmLogFileRecord.h"

#include "Records/ScreenObjects/AlarmLogRecord.h"

namespace ser260
{
void CAlarmLogFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadHeadAndComment(ar, m_Class);
    ar.ReadExact(&m_Offsets, sizeof m_Offsets);
    ExchangeDisplay(ar);
    for (int i = 0; i < kColumns; ++i)
    {
        m_Columns[i] = AlarmLogColumnBlock();
        ar.ReadExact(&m_Columns[i], ColumnBlockSize());
        ReadPaddedString(ar, m_Captions[i]);
    }
    ar.ReadExact(&m_Design, sizeof m_Design);
    SerializeDesignLists(ar, m_Design.m_Count1, m_Design.m_Count2);
}

uint32_t CAlarmLogFileRecord::GetRecordSize() const
{
    uint32_t size = kPartHeadSize + sizeof m_Class + PaddedSize(m_ObjectComment) + sizeof m_Offsets + DisplaySize() +
                    sizeof m_Design + 4u * (m_Design.m_Count1 + m_Design.m_Count2);
    for (int i = 0; i < kColumns; ++i)
        size += ColumnBlockSize() + PaddedSize(m_Captions[i]);
    return size;
}

void CAlarmLogFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    PartToEditor260(static_cast<AlarmLogRecord&>(editorRecord),
                    [this](AlarmLogRecord& log) { ser270::CAlarmLogFileRecord::ToEditorObject(log); });
}
} // namespace ser260
