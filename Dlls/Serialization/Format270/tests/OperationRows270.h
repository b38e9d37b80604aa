// The format-2.70 rows of the record-kind harness for the operation parts: each form of each kind with
// the bytes the button base's and the kind's layout tables give.
#pragma once
#include <vector>

#include "RecordKindHarness.h"

namespace OperationRows270
{
std::vector<RecordKindRow> Rows();
} // namespace OperationRows270
