// The arc of format 4.10 (type code 11, shape class 6, sub-type 2 or 5, 40 bytes): the style block, the
// centre, the radii and the two end points. Its bytes, conversions and row (the end points moved with an
// imported rectangle) are those of format 4.70, so both formats share the one class.
#pragma once
#include "Format410/Records/CStyledFigureFileRecord.h"
#include "Records/Figures/CArcFileRecord.h"

namespace ser410
{
using CArcFileRecord = ::CArcFileRecord;
} // namespace ser410
