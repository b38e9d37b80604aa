// The extent check formats 2.30 and 2.60 run for a part of their size: its far corner (the anchor and
// its size, less one each way) must lie on the screen, else the screen counts one more part outside
// ("COOS").
#pragma once
#include <cstdint>

#include "CCrossRefRegistry.h"

namespace ser220
{
template <class Record>
void CheckFarCorner(const Record& record, int32_t width, int32_t height, CCrossRefRegistry& registry)
{
    Record::CheckTagRefLimits({record.m_Anchor[0] + width - 1, record.m_Anchor[1] + height - 1},
                              registry.m_ScreenSummary);
}
} // namespace ser220
