// The calendar of format 2.20: the 2.00 record, whose references (its address under the comment) are
// the later calendar's: its far corner checked against the screen and, for a calendar without a design,
// its address written over one word.
#pragma once
#include "Format200/Records/CCalendarFileRecord.h"
#include "Format220/Records/CLaterSteps220.h"
#include "Format220/Records/FarCorner220.h"

namespace ser220
{
class CCalendarFileRecord220 : public CLaterSteps220<ser200::CCalendarFileRecord>
{
protected:
    void AddLaterReferences(CCrossRefRegistry& registry) override
    {
        constexpr uint8_t kWithoutDesign = 2; // the calendar block's display kind
        CheckFarCorner(*this, m_Size.m_Width, m_Size.m_Height, registry);
        if (m_Calendar.m_DisplayKind == kWithoutDesign)
            CollectAddressRange(m_ClockAddress, kWriteUse, registry, 1);
    }
};
} // namespace ser220
