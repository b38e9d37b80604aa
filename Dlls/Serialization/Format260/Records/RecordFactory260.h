// The record classes of the format-2.60 screen documents: the 2.70 table without its figure and part
// kinds, whose 2.60 records are still to come. What is left are the two group markers, which 2.60
// stores as 2.70 does (the figure area's 16 bytes, the part area's 12-byte block). A stored figure or
// part of a kind without its 2.60 record makes no record, so the screen is refused rather than read in
// a later layout.
#pragma once
#include "Format410/Records/CRecordFactory.h"

namespace ser260
{
const ser410::CRecordFactory& Format260Records();
} // namespace ser260
