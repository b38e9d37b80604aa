// What the format-2.20 alarm list display and alarm log add to their 2.00 references, as formats 2.60
// and 2.30 collect them: the part counted in its kind's screen counter ("CALD", "CALGD") and its far
// corner (the anchor and its size, less one each way) checked against the screen.
#pragma once
#include <cstdint>

#include "CCrossRefRegistry.h"
#include "Format220/Records/FarCorner220.h"

namespace ser220
{
template <class AlarmRecord> void CountAlarmPart(const AlarmRecord& record, uint32_t& counter, CCrossRefRegistry& registry)
{
    ++counter;
    CheckFarCorner(record, record.m_Design.m_Width, record.m_Design.m_Height, registry);
}
} // namespace ser220
