// The record classes of the format-2.30 screen documents: the 2.60 table with the kinds 2.30 stores as
// 2.60 does (the pie chart, potentiometer, numeric display and input, character input and selector
// switch), the 2.30 displays and inputs, and the two group markers. The figures and the other part kinds
// have no row until their 2.30 records come: a stored figure or part of such a kind makes no record, so
// the screen is refused rather than read in the 2.60 layout.
#pragma once
#include "Format410/Records/CRecordFactory.h"

namespace ser230
{
const ser410::CRecordFactory& Format230Records();
} // namespace ser230
