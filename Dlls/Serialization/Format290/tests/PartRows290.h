// The format-2.90 rows of the record-kind harness for the part kinds: the 2.70 rows over a 2.90 profile,
// and the rows of the parts that belong to security groups.
#pragma once
#include <vector>

#include "RecordKindHarness.h"

namespace PartRows290
{
std::vector<RecordKindRow> Rows();
} // namespace PartRows290
