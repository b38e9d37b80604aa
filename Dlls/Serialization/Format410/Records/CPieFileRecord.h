// The pie sector of format 4.10 (type code 12, shape class 6, sub-type 3 or 6, 40 bytes): the arc's
// record with the fill cells in its row. Shared with format 4.70, whose pie stores the same bytes.
#pragma once
#include "Format410/Records/CStyledFigureFileRecord.h"
#include "Records/Figures/CPieFigureFileRecord.h"

namespace ser410
{
using CPieFileRecord = ::CPieFigureFileRecord;
} // namespace ser410
