// The record of dialog 99 (DLG_STATION_CHOICE): the host station that does not answer, and
// what the user chose to do about it.
#pragma once
#include <cstdint>
#include "Contracts/DialogLibrary/DialogCodes.h"

#pragma pack(push, 1)
struct StationChoiceRecord
{
    int16_t m_Station = 0;
    int32_t m_Choice = -1; // STATION_CHOICE_EXCLUDE, STATION_CHOICE_PAUSE, anything else ends online mode
};
#pragma pack(pop)
static_assert(sizeof(StationChoiceRecord) == 6, "StationChoiceRecord: a 16-bit station and a 32-bit answer");

constexpr int32_t STATION_CHOICE_EXCLUDE = 0;
constexpr int32_t STATION_CHOICE_PAUSE = 1;
