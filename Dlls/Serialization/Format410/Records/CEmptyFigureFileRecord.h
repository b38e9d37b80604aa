// The placeholder of format 4.10 (type code 16): made for a composite object and dropped, so that no
// such object is stored. Shared with format 4.70.
#pragma once
#include "Format410/Records/CStyledFigureFileRecord.h"
#include "Records/Figures/CEmptyFigureFileRecord.h"

namespace ser410
{
using CEmptyFigureFileRecord = ::CEmptyFigureFileRecord;
} // namespace ser410
