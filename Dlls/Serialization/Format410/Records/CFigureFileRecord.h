// The base of the figure records of format 4.10 (type codes 0 to 16): the placement in memory (mode 12
// stores coordinates relative to an origin), the kind, line and fill cells of the figure rows and the
// screen-extent check. Shared with format 4.70, whose figure base is the same.
#pragma once
#include "Format410/Records/CFileRecord.h"
#include "Records/Figures/CFigureFileRecord.h"

namespace ser410
{
using CFigureFileRecord = ::CFigureFileRecord;
} // namespace ser410
