// The ellipse and circle of format 4.10 (type code 10, shape class 6, sub-type 1 or 4, 40 bytes): the
// style block, then the geometry block it shares with the arc and the pie. Its bytes, conversions and
// row are those of format 4.70, so both formats share the one class.
#pragma once
#include "Format410/Records/CStyledFigureFileRecord.h"
#include "Records/Figures/CEllipseFigureFileRecord.h"

namespace ser410
{
using CEllipseFileRecord = ::CEllipseFigureFileRecord;
} // namespace ser410
