// The record classes of the format-2.70 screen documents: the 4.10 table with the kinds whose 2.70
// record is built. The figures (0 to 14) and the composite object's placeholder (16) are the 4.10
// records, as the 2.70 figures store what the 4.10 ones store, but for the text figure, which stores a
// few bytes its own way (Format270/Records/CTextFigureFileRecord.h). A part kind whose 2.70 record is still to
// come has no row: a save of such an object and a load of such a stored part are refused, never stored
// or read in a 4.10 layout.
#pragma once
#include "Format410/Records/CRecordFactory.h"

namespace ser270
{
const ser410::CRecordFactory& Format270Records();
} // namespace ser270
