#include "Format410/Records/CAlarmListDisplayFileRecord.h"

#include "CArchive.h"
#include "CArchiveException.h"
#include "Format410/Records/CButtonFileRecord.h"
#include "Records/AlarmEditorFields.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"

namespace ser410
{
void CAlarmListDisplayFileRecord::Serialize(CArchive& ar)
{
    ::CAlarmListDisplayFileRecord::Serialize(ar);
    if (!ar.IsStoring() &&
        (m_Offsets.m_DesignOffset != LayoutOffset() || m_Offsets.m_NextOffset != TailOffset()))
        AfxThrowArchiveException(CArchiveException::badIndex);
}

void CAlarmListDisplayFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    ::CAlarmListDisplayFileRecord::FromEditorObject(editorRecord);
    m_Display.m_HeightScale = CButtonFileRecord::ListedMagnification(m_Display.m_HeightScale);
    m_Display.m_WidthScale = CButtonFileRecord::ListedMagnification(m_Display.m_WidthScale);
}

void CAlarmListDisplayFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    ::CAlarmListDisplayFileRecord::ToEditorObject(editorRecord);
    auto& list = static_cast<AlarmListDisplayRecord&>(editorRecord);
    AlarmPartFields::TextHeightScale(list) = CButtonFileRecord::ListedMagnification(m_Display.m_HeightScale);
    AlarmPartFields::TextWidthScale(list) = CButtonFileRecord::ListedMagnification(m_Display.m_WidthScale);
    for (int i = 0; i < list.m_Values.GetSize(); ++i)
        list.m_Values[i] = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(list.m_Values[i])));
}
} // namespace ser410
