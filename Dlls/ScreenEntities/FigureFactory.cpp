/*
 * Turns a type code and a record into a new drawing figure. CreateFigure finds the code's row in
 * kMakers and calls its maker, an instance of Make that checks the record's kind before building.
 * IsFigureTypeCode searches the same table, so a new row serves both.
 */
#include "FigureFactory.h"

#include <type_traits>

#include "CArcFigure.h"
#include "CEllipseFigure.h"
#include "CLineFigure.h"
#include "CPaintFigure.h"
#include "CPictureFigure.h"
#include "CPieFigure.h"
#include "CPolygonFigure.h"
#include "CPolylineFigure.h"
#include "CRectangleFigure.h"
#include "CRegularPolygonFigure.h"
#include "CTextFigure.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
template <class Figure, class Record> CScreenEntity* Make(int creationMode, const DataRecord* record)
{
    if (record == nullptr)
        return new Figure(creationMode, Record());
    // The cast also accepts records derived from Record: the ellipse's maker, which wants a
    // ColouredFigureRecord, takes an ArcFigureRecord as well.
    if (const Record* typed = dynamic_cast<const Record*>(record))
        return new Figure(creationMode, *typed);
    // A figure placed by the user is built from the current style, a record of the level that every
    // styled figure's record shares: the figure's own record kind with that level copied in.
    if constexpr (std::is_base_of_v<ColouredFigureRecord, Record>)
    {
        const auto* style = dynamic_cast<const ColouredFigureRecord*>(record);
        // Other creation modes get null here, since a bare style lacks the figure's own fields,
        // such as an arc's two points.
        if (creationMode == CREATION_PLACED && style != nullptr)
        {
            Record own;
            // The qualified call copies the shared level and leaves the rest of the new record at
            // its defaults.
            own.ColouredFigureRecord::CopyFrom(*style);
            return new Figure(creationMode, own);
        }
    }
    return nullptr;
}

struct FigureMaker
{
    int32_t m_TypeCode;
    CScreenEntity* (*m_Make)(int creationMode, const DataRecord* record);
};

// Each row must pair the figure with the record type its constructor takes, because Make passes
// exactly that type.
const FigureMaker kMakers[] = {
    {TYPE_LINE, Make<CLineFigure, ColouredFigureRecord>},
    {TYPE_POLYLINE, Make<CPolylineFigure, MultiPointFigureRecord>},
    {TYPE_POLYGON, Make<CPolygonFigure, MultiPointFigureRecord>},
    {TYPE_TRIANGLE, Make<CFixedPolygon3, MultiPointFigureRecord>},
    {TYPE_DIAMOND, Make<CFixedPolygon4, MultiPointFigureRecord>},
    {TYPE_PENTAGON, Make<CFixedPolygon5, MultiPointFigureRecord>},
    {TYPE_PAINT_FILL, Make<CPaintFigure, ColouredFigureRecord>},
    {TYPE_HEXAGON, Make<CFixedPolygon7, MultiPointFigureRecord>},
    {TYPE_OCTAGON, Make<CFixedPolygon8, MultiPointFigureRecord>},
    {TYPE_RECTANGLE, Make<CRectangleFigure, RectangleFigureRecord>},
    {TYPE_ELLIPSE, Make<CEllipseFigure, ColouredFigureRecord>},
    {TYPE_ARC, Make<CArcFigure, ArcFigureRecord>},
    {TYPE_PIE, Make<CPieFigure, ArcFigureRecord>},
    {TYPE_TEXT, Make<CTextFigure, TextFigureRecord>},
    {TYPE_PICTURE, Make<CPictureFigure, PictureFigureRecord>},
};

const FigureMaker* FindMaker(int32_t typeCode)
{
    for (const FigureMaker& maker : kMakers)
        if (maker.m_TypeCode == typeCode)
            return &maker;
    return nullptr;
}
} // namespace

// The figure comes from new and nothing here keeps it, so it belongs to the caller.
CScreenEntity* CreateFigure(int32_t typeCode, int creationMode, const DataRecord* record)
{
    const FigureMaker* maker = FindMaker(typeCode);
    return maker != nullptr ? maker->m_Make(creationMode, record) : nullptr;
}

int IsFigureTypeCode(int32_t typeCode)
{
    return FindMaker(typeCode) != nullptr ? 1 : 0;
}
