// The alarm log of format 2.20: the 2.00 record, its log block 12 bytes longer; the added bytes are
// kept as they stand and reach no editor field. Its text groups reach the editor as in 2.00 but for
// their 16-bit values: format 2.20 copies none, so each group's text number stays the editor's. Its
// references are the 2.60 log's: the log counted ("CALGD") and its far corner checked against the screen.
#pragma once
#include "Format200/Records/CAlarmLogFileRecord.h"
#include "Format220/Records/AlarmPartCount220.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"

namespace ser220
{
class CAlarmLogFileRecord220 : public ser200::CAlarmLogFileRecord
{
public:
    static constexpr uint32_t kLogTailSize = 68 - sizeof(ser200::AlarmLogBlock200);

    void ToEditorObject(ScreenObjectRecord& editorRecord) override
    {
        auto& log = static_cast<AlarmLogRecord&>(editorRecord);
        const AlarmLogRecord held(log);
        ser200::CAlarmLogFileRecord::ToEditorObject(editorRecord);
        for (int number = 1; number <= kEditorColumns; ++number)
            AlarmLogFields::ColumnTextNumber(AlarmLogFields::Column(log, number)) =
                held.m_Columns[static_cast<size_t>(number - 1)].m_TitleMessageNumber;
    }
    BOOL AddCrossReferences(int, CCrossRefRegistry& registry) override
    {
        CountAlarmPart(*this, registry.m_ScreenSummary.AlarmLogCount(), registry);
        return TRUE;
    }

protected:
    uint32_t LogTailSize() const override { return kLogTailSize; }
};
} // namespace ser220
