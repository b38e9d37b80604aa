// Placed or rebuilt, some parts take the size of their design, as the representation manager
// measures it.
#pragma once
#include <cstdint>

#include "Records/ScreenObjects/PartsRecord.h"

// The flag word's bit of a part that has the size of its design.
constexpr uint32_t PART_FLAG_SIZED_TO_DESIGN = 2;

// The rectangle from the design's four metrics and the flag set; false, and the record unchanged,
// when the manager does not answer (the placed size stays rather than one of undefined metrics).
bool SizeToDesign(PartsRecord& record);
