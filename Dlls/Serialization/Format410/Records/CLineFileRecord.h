// The straight line of format 4.10 (type code 0, shape class 2, 28 bytes): the style block, then the
// two end points as the editor's rectangle holds them, not normalised. Its bytes, conversions and row
// are those of format 4.70, so both formats share the one class.
#pragma once
#include "Format410/Records/CStyledFigureFileRecord.h"
#include "Records/Figures/CLineFigureFileRecord.h"

namespace ser410
{
using CLineFileRecord = ::CLineFigureFileRecord;
} // namespace ser410
