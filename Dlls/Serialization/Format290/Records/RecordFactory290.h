// The record classes of the format-2.90 screen documents: the 2.70 table, whose kinds 2.90 stores as
// 2.70 does (with the security groups the profile's parts keep), but for the text figure and the lamp,
// which are the later formats' (4.10) records. A kind whose 2.90 stream differs takes its own row here
// (SetRow), a kind 2.90 does not store loses its row (RemoveRow).
#pragma once
#include "Format410/Records/CRecordFactory.h"

namespace ser290
{
const ser410::CRecordFactory& Format290Records();
} // namespace ser290
