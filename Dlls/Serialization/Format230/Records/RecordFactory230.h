// The record classes of the format-2.30 screen documents: the 2.60 table with the kinds 2.30 stores as
// 2.60 does, the pie chart and the potentiometer, and the two group markers; the figures over the 2.60
// figure records (Format230/Records/CFigure230FileRecord.h), the picture and the text figure; the
// buttons, commands and the timer over the 2.60 records of their kinds with 2.30's heads. The other part
// kinds have no row until their 2.30 records come: a stored part of such a kind makes no record, so the
// screen is refused rather than read in the 2.60 layout.
#pragma once
#include "Format410/Records/CRecordFactory.h"

namespace ser230
{
const ser410::CRecordFactory& Format230Records();
} // namespace ser230
