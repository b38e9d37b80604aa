// The record classes of the format-2.80 screen documents: the 2.70 table, whose kinds 2.80 stores as
// 2.70 does, but for the kinds whose 2.80 stream or conversion differs, which take their own row here
// (SetRow).
#pragma once
#include "Format410/Records/CRecordFactory.h"

namespace ser280
{
const ser410::CRecordFactory& Format280Records();
} // namespace ser280
