// The polyline of format 4.10 (type code 1, shape class 3, sub-type 1, 24 + 4n bytes for n vertices):
// the style block, the count of points less one and the points. Its bytes, conversions and row are those
// of format 4.70, so both formats share the one class; a polyline without a vertex stores count -1 and
// no point, and reads back empty.
#pragma once
#include "Format410/Records/CStyledFigureFileRecord.h"
#include "Records/Figures/CPolylineFigureFileRecord.h"

namespace ser410
{
using CPolylineFileRecord = ::CPolylineFigureFileRecord;
} // namespace ser410
