// The record classes of the format-2.40 screen documents: the 2.30 table with the figures of the kinds
// 0 to 11 counting their last pixel (right = left + width - 1, 2.30: left + width), the bar graph (the
// 76-byte graph block and its caption) and the trend chart (its limit block, alarm address and scale
// groups). The screen button and command (the screen number's address), the word button and command
// (the copy's two extra addresses) and the picture display (its four pair addresses) are the 2.30
// classes, which read the longer blocks by the profile's record fields.
#pragma once
#include "Format410/Records/CRecordFactory.h"

namespace ser240
{
const ser410::CRecordFactory& Format240Records();
} // namespace ser240
