// The empty data record of each part kind that the screen report prints in detail: the screen-object
// library fills it from its object, and the kind's part section reads it.
#pragma once

#include <cstdint>

class DataRecord;
struct PrintManagerSeries;

// A new default-constructed record of the kind, owned by the caller; null for a kind without one
// (figures, group markers, codes no part has, the part kinds of other series).
DataRecord* NewPartRecord(int32_t typeCode, const PrintManagerSeries& series);
