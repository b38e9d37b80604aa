// The format-3.30 rows of the record-kind harness for the design-edited parts: the potentiometer and
// the selector switch, with the bytes their layout tables give.
#pragma once
#include <vector>

#include "RecordKindHarness.h"

namespace DesignPartRows330
{
std::vector<RecordKindRow> Rows();
} // namespace DesignPartRows330
