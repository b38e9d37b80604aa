// The figures of format 2.00 whose bytes and conversion are 2.30's but for the first style code: the line,
// the point lists, the fixed polygons, the paint fill and the round figures (the ellipse's geometry block
// is read and not converted; the arc's and pie's four end values are their arc points).
#pragma once
#include "Format200/Records/CFigureBaseFileRecord.h"
#include "Format230/Records/CFigure230FileRecord.h"
#include "Format260/Records/CFigure260FileRecord.h"
#include "Records/Figures/CArcFileRecord.h"
#include "Records/Figures/CEllipseFigureFileRecord.h"
#include "Records/Figures/CFixedPolygonFileRecord.h"
#include "Records/Figures/CLineFigureFileRecord.h"
#include "Records/Figures/CPaintFigureFileRecord.h"
#include "Records/Figures/CPieFigureFileRecord.h"
#include "Records/Figures/CPolygonFigureFileRecord.h"
#include "Records/Figures/CPolylineFigureFileRecord.h"

namespace ser200
{
template <class Shape>
using CFigure200FileRecord =
    CFigureBaseFileRecord<ser230::CFigure230FileRecord<ser260::CFigure260FileRecord<Shape>>>;

using CLineFileRecord = CFigure200FileRecord<::CLineFigureFileRecord>;
using CPolylineFileRecord = CFigure200FileRecord<::CPolylineFigureFileRecord>;
using CPolygonFileRecord = CFigure200FileRecord<::CPolygonFigureFileRecord>;
using CFixedPolygon3FileRecord = CFigure200FileRecord<::CFixedPolygon3FileRecord>;
using CFixedPolygon4FileRecord = CFigure200FileRecord<::CFixedPolygon4FileRecord>;
using CFixedPolygon5FileRecord = CFigure200FileRecord<::CFixedPolygon5FileRecord>;
using CFixedPolygon7FileRecord = CFigure200FileRecord<::CFixedPolygon7FileRecord>;
using CFixedPolygon8FileRecord = CFigure200FileRecord<::CFixedPolygon8FileRecord>;
using CPaintFileRecord = CFigure200FileRecord<::CPaintFigureFileRecord>;
using CEllipseFileRecord = CFigure200FileRecord<::CEllipseFigureFileRecord>;
using CArcFileRecord = CFigure200FileRecord<::CArcFileRecord>;
using CPieFileRecord = CFigure200FileRecord<::CPieFigureFileRecord>;
} // namespace ser200
