// The format-2.70 rows of the record-kind harness for the operation parts: each form of each kind with
// the bytes the button base's and the kind's layout tables give.
#pragma once
#include <vector>

#include "RecordKindHarness.h"

namespace OperationRows270
{
std::vector<RecordKindRow> Rows();
// The key button of the key 0xFFF2, whose value the panel fixes, storing the value 5; valueBack is what
// the format gives the editor back (2.70: 1).
RecordKindRow FixedValueKeyRow(int32_t valueBack);
} // namespace OperationRows270
