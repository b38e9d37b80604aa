// The rectangle of format 4.10 (type code 9, shape class 4, 32 bytes): the style block, the corner
// style (the editor's 1 and 2 exchanged), the radius and the four edges. Its bytes, conversions and row
// are those of format 4.70, so both formats share the one class.
#pragma once
#include "Format410/Records/CStyledFigureFileRecord.h"
#include "Records/Figures/CRectangleFigureFileRecord.h"

namespace ser410
{
using CRectangleFileRecord = ::CRectangleFigureFileRecord;
} // namespace ser410
