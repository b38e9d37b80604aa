// The group marker of the figure area of format 4.10 (type code 15, tag 4, 16 bytes): the group's
// rectangle and its number of direct members, a nested group counting once; its CSV rows are the
// group's begin and end rows of the figure table. Shared with format 4.70, which stores the same bytes.
#pragma once
#include "Format410/Records/CFigureFileRecord.h"
#include "Records/Figures/CFigureGroupFileRecord.h"

namespace ser410
{
using CFigureGroupFileRecord = ::CFigureGroupFileRecord;
} // namespace ser410
