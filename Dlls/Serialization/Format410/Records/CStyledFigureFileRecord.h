// The base of the line- and fill-styled figure records of format 4.10 (tag 2: line, polylines and
// polygons, paint fill, rectangle, ellipse, arc, pie): the 20-byte figure style block (tag 2, shape
// class, line style 1 to 6 or 255, line width 1, 2, 3, 5 or 255, x, y, width, height, body length plus
// 6, option bits, option flag, line and fill colour codes, a reserved byte, the fill pattern code) and
// its conversions to and from the editor's figure record. The landed figure base stores the same block
// with the same maps, so both formats share it.
#pragma once
#include "Format410/Records/CFigureFileRecord.h"
#include "Records/Figures/CFigureBaseFileRecord.h"

namespace ser410
{
using CStyledFigureFileRecord = ::CFigureBaseFileRecord;
} // namespace ser410
