// The format-2.70 rows of the record-kind harness for the display parts: each count and screen variant of
// each kind with the bytes its layout table gives.
#pragma once
#include <vector>

#include "RecordKindHarness.h"

namespace DisplayRows270
{
std::vector<RecordKindRow> Rows();
} // namespace DisplayRows270
