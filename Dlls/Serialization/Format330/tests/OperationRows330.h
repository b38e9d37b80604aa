// The format-3.30 rows of the record-kind harness for the operation parts: each layout of each kind
// with the bytes the button base's and the kind's layout tables give.
#pragma once
#include <vector>

#include "Parts410Goldens.h"
#include "RecordKindHarness.h"

namespace OperationRows330
{
std::vector<RecordKindRow> Rows();
// The word commands of every stored action kind, a key command, a script command and a timer as whole
// parts of a base screen.
std::vector<golden410::PartGolden> CommandGoldens();
// A multi button "Go" of a bit button "Pump" and a key command, a multi-function command of a word command and
// a key command, and a multi button "Run" of a script button and a script command, each member's index pair
// at its own record.
std::vector<golden410::PartGolden> CompositeGoldens();
} // namespace OperationRows330
