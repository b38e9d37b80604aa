// The fixed polygons of format 4.10 (type codes 3, 4, 5, 7 and 8 with 3, 4, 5, 6 and 8 corners, shape
// class 5, 24 + 4 bytes a corner): one class family from one table of corner counts, kind texts and
// sizes, the corners rescaled to an imported rectangle by the figure base's ScalePoints. Its bytes,
// conversions and row are those of format 4.70, so both formats share the family.
#pragma once
#include "Format410/Records/CStyledFigureFileRecord.h"
#include "Records/Figures/CFixedPolygonFileRecord.h"

namespace ser410
{
using CFixedPolygonFileRecord = ::CFixedPolygonFileRecord;
using CFixedPolygon3FileRecord = ::CFixedPolygon3FileRecord;
using CFixedPolygon4FileRecord = ::CFixedPolygon4FileRecord;
using CFixedPolygon5FileRecord = ::CFixedPolygon5FileRecord;
using CFixedPolygon7FileRecord = ::CFixedPolygon7FileRecord;
using CFixedPolygon8FileRecord = ::CFixedPolygon8FileRecord;
} // namespace ser410
