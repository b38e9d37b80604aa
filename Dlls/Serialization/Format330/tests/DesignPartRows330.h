// The format-3.30 rows of the record-kind harness for the design-edited parts: the potentiometer and
// the selector switch, with the bytes their layout tables give.
#pragma once
#include <vector>

#include "Parts410Goldens.h"
#include "RecordKindHarness.h"

namespace DesignPartRows330
{
std::vector<RecordKindRow> Rows();
// The potentiometer and the three-position selector switch as whole parts of a base screen.
std::vector<golden410::PartGolden> Goldens();
} // namespace DesignPartRows330
