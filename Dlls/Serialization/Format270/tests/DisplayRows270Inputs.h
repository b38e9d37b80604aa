// The format-2.70 rows of the record-kind harness for the alarm log, the bar graph, the calendar, the
// inputs and the numeric display: each mode, screen and count variant with the bytes its layout table
// gives.
#pragma once
#include <vector>

#include "RecordKindHarness.h"

namespace DisplayRows270Inputs
{
std::vector<RecordKindRow> Rows();
} // namespace DisplayRows270Inputs
