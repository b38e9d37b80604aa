#include "Format290/Records/CAlarmLogFileRecord.h"

#include "Records/ScreenObjects/AlarmLogRecord.h"

namespace ser290
{
void CAlarmLogFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    ser270::CAlarmLogFileRecord::FromEditorObject(editorRecord);
    const auto& log = static_cast<const AlarmLogRecord&>(editorRecord);
    m_Display.m_DesignNumber = static_cast<int16_t>(log.FirstDesignNumber());
}
} // namespace ser290
