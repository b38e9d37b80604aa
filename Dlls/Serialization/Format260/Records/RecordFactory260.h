// The record classes of the format-2.60 screen documents: the two group markers, which 2.60 stores
// as 2.70 does (the figure area's 16 bytes, the part area's 12-byte block), and the tag-2 figures
// (line, polyline, polygon, fixed polygons of 3, 4, 5, 6 and 8 corners, paint fill, ellipse, arc, pie:
// CFigure260FileRecord), the picture figure, the text figure
// and the timer. The rectangle and the other part kinds have
// no row until their 2.60 records come: a stored figure or part of such a kind makes no record, so the
// screen is refused rather than read in a later layout.
#pragma once
#include "Format410/Records/CRecordFactory.h"

namespace ser260
{
const ser410::CRecordFactory& Format260Records();
} // namespace ser260
