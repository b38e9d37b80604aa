// The format-2.70 rows of the record-kind harness for the graphic displays and design parts: the meter,
// the multi lamp, the picture display, the pie chart, the potentiometer and the selector switch, each on
// a base and a library screen, which store the same bytes (a 2.70 part stores no security level).
#pragma once
#include <vector>

#include "RecordKindHarness.h"

namespace DisplayRows270Graphics
{
std::vector<RecordKindRow> Rows();
} // namespace DisplayRows270Graphics
