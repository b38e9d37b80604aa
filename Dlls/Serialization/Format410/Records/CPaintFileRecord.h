// The paint fill of format 4.10 (type code 6, shape class 7, 24 bytes): the style block one pixel wide
// and high, then the seed point. Its bytes, its seed-point screen check and its row are those of format
// 4.70, so both formats share the one class.
#pragma once
#include "Format410/Records/CStyledFigureFileRecord.h"
#include "Records/Figures/CPaintFigureFileRecord.h"

namespace ser410
{
using CPaintFileRecord = ::CPaintFigureFileRecord;
} // namespace ser410
