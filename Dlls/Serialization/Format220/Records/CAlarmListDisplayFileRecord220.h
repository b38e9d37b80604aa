// The alarm list display of format 2.20: the 2.00 record, whose references (the list address and every
// entry's, under the comment) are those of the 2.60 display: the display counted ("CALD"), its far
// corner checked against the screen, and, with the list switched on, each entry's address read over one
// word.
#pragma once
#include "Format200/Records/CAlarmListDisplayFileRecord.h"
#include "Format220/Records/AlarmPartCount220.h"
#include "Format220/Records/CLaterSteps220.h"

namespace ser220
{
class CAlarmListDisplayFileRecord220 : public CLaterSteps220<ser200::CAlarmListDisplayFileRecord>
{
protected:
    void AddLaterReferences(CCrossRefRegistry& registry) override
    {
        CountAlarmPart(*this, registry.m_ScreenSummary.AlarmListCount(), registry);
        if (m_List.m_ListEnabled == 1)
            for (uint32_t i = 0; i < m_Display.m_EntryCount && i < kMostEntries; ++i)
                CollectTagRefRange(m_EntryAddresses[i], kReadUse, registry, 1);
    }
};
} // namespace ser220
