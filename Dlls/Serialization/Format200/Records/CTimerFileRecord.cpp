/*
 * Reads a 2.00 timer and gives the editor its part data, area and two timer values, which go over
 * unchanged.
 */
#include "Format200/Records/CTimerFileRecord.h"

#include "Records/ScreenObjects/TimerRecord.h"

namespace ser200
{
void CTimerFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadHeader(ar);
    ar.ReadExact(&m_Kind, sizeof m_Kind);
    ReadComment(ar);
    ar.ReadExact(&m_Settings, sizeof m_Settings);
    ar.ReadExact(m_ThirdBlock.data(), m_ThirdBlock.size());
}

uint32_t CTimerFileRecord::GetRecordSize() const
{
    // The third block counts too, although the conversion does not use it, because Serialize reads
    // its bytes.
    return HeaderSize() + sizeof m_Kind + PaddedSize(m_ObjectComment) + sizeof m_Settings +
           static_cast<uint32_t>(m_ThirdBlock.size());
}

void CTimerFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& timer = static_cast<TimerRecord&>(editorRecord);
    CommandPartToEditor(timer);
    // Set after the shared command part, so this fixed value stands whatever that call leaves.
    timer.ConditionValueKind() = kEditorValue;
    CommandAreaToEditor(timer);
    timer.m_TypeCode = kKindCode;
    timer.SettingA() = m_Settings.m_SettingA;
    timer.ConstantTime() = m_Settings.m_ConstantTime;
}
} // namespace ser200
