// The record classes of the format-2.40 screen documents: the 2.30 table.
#pragma once
#include "Format410/Records/CRecordFactory.h"

namespace ser240
{
const ser410::CRecordFactory& Format240Records();
} // namespace ser240
