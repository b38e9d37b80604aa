// The format-3.30 rows of the record-kind harness, beside the 4.10 rows of the same kinds: one table
// runs the round trips over both profiles, each row with the bytes its format's layout table gives.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "RecordKindHarness.h"

namespace ser410
{
class CAlarmListDisplayFileRecord;
}

namespace RecordKindRows330
{
// An alarm list display of the given number of alarm words, its two texts the kind string and the
// comment "Boiler", three design entries; in a library screen its security number in 32 bits.
void FillAlarmList(ser410::CAlarmListDisplayFileRecord& list, int32_t screenKind, int entries);
std::string AlarmListBytes(uint16_t revision, int32_t screenKind, int entries);

std::vector<RecordKindRow> Rows();
} // namespace RecordKindRows330
