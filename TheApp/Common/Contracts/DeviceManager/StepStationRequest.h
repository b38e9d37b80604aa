// The request of WM_DM_STEP_STATION: how far to step a registered address by addresses and stations.
#pragma once

#include <cstdint>

#pragma pack(push, 1)

struct StepStationRequest
{
    int32_t m_Reserved = 0; // the sender's own
    int32_t m_AddressSteps = 0;
    int32_t m_StationSteps = 0;
};

#pragma pack(pop)

static_assert(sizeof(StepStationRequest) == 12, "StepStationRequest layout");
