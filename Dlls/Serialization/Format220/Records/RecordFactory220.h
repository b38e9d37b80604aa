// The record classes of the format-2.20 screen documents, by type code: the 2.00 table with this
// format's rows, each group of kinds in its own file; a kind without a row makes no record, so a screen
// holding it is refused.
#pragma once
#include "Format410/Records/CRecordFactory.h"

namespace ser220
{
const ser410::CRecordFactory& Format220Records();

// The part records this format stores otherwise than format 2.00 (Records/PartRows220.cpp).
void SetPartRows220(ser410::CRecordFactory& factory);
} // namespace ser220
