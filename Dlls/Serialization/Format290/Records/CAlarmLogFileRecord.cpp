#include "Format290/Records/CAlarmLogFileRecord.h"

#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"

namespace ser290
{
void CAlarmLogFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    ser270::CAlarmLogFileRecord::FromEditorObject(editorRecord);
    const auto& log = static_cast<const AlarmLogRecord&>(editorRecord);
    m_Display.m_PartValue = static_cast<int16_t>(log.FirstDesignNumber());
}

void CAlarmLogFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& log = static_cast<AlarmLogRecord&>(editorRecord);
    const uint16_t partValue = AlarmLogFields::PartValue(log);
    // the stored word is signed, as the design numbers of the other records are
    const auto design = static_cast<uint32_t>(static_cast<int32_t>(m_Display.m_PartValue));
    log.FirstDesignNumber() = log.SecondDesignNumber() = design;
    ser270::CAlarmLogFileRecord::ToEditorObject(editorRecord);
    AlarmLogFields::PartValue(log) = partValue;
}
} // namespace ser290
