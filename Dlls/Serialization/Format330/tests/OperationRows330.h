// The format-3.30 rows of the record-kind harness for the operation parts: each layout of each kind
// with the bytes the button base's and the kind's layout tables give.
#pragma once
#include <vector>

#include "RecordKindHarness.h"

namespace OperationRows330
{
std::vector<RecordKindRow> Rows();
} // namespace OperationRows330
