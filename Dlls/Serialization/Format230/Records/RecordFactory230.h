// The record classes of the format-2.30 screen documents: the 2.60 table with the kinds 2.30 stores as
// 2.60 does (the pie chart, potentiometer, numeric display and input, character input and selector
// switch), the 2.30 displays and inputs, and the two group markers; the figures over the 2.60 figure
// records (Format230/Records/CFigure230FileRecord.h), the picture and the text figure; the buttons,
// commands and the timer over the 2.60 records of their kinds with 2.30's heads. A stored figure or part
// of a kind 2.30 does not know makes no record, so the screen is refused.
#pragma once
#include "Format410/Records/CRecordFactory.h"

namespace ser230
{
const ser410::CRecordFactory& Format230Records();
// The rows of the figure kinds 0 to 11 (the line to the arc, the rectangle): their rectangle of the
// header's whole size (this format's), or counting its last pixel (right = left + width - 1) as the
// later formats and 2.40 do.
void SetShapeFigureRows(ser410::CRecordFactory& factory, bool countsLastPixel);
} // namespace ser230
