// The record classes of the format-3.30 screen documents: the 4.10 table with the kinds whose 3.30
// record is built. The figures (0 to 14) and the composite object's placeholder (16) are the 4.10
// records, as the 3.30 figures store what the 4.10 ones store; the alarm list display (513) and the
// operation kinds built so far are the 3.30 records. A part kind whose 3.30 record is still to come has no row: a save of such an object and a
// load of such a stored part are refused, never stored or read in a 4.10 layout.
#pragma once
#include "Format410/Records/CRecordFactory.h"

namespace ser330
{
const ser410::CRecordFactory& Format330Records();
} // namespace ser330
