// The picture figure of format 4.10 (type code 14, tag 1, 12 bytes, no style block): the picture's
// number through the picture manager, the plain size and the picture flag in bit 7; it names its
// picture among the screen's used ones. Shared with format 4.70, whose picture stores the same bytes.
#pragma once
#include "Format410/Records/CFigureFileRecord.h"
#include "Records/Figures/CPictureFigureFileRecord.h"

namespace ser410
{
using CPictureFileRecord = ::CPictureFigureFileRecord;
} // namespace ser410
