// The record classes of the format-3.10 screen documents: a copy of the 3.30 table without the
// composites and the kinds this format never stores (535 to 538), with the bit button's own numbering
// and the format's own calendar. A kind without a row is refused on a save and on a load, never stored
// or read in the 3.30 layout.
#pragma once
#include "Format410/Records/CRecordFactory.h"

namespace ser310
{
const ser410::CRecordFactory& Format310Records();
} // namespace ser310
