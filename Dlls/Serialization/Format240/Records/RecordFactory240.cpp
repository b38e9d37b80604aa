#include "Format240/Records/RecordFactory240.h"

#include "Format230/Records/CFigure230FileRecord.h"
#include "Format230/Records/RecordFactory230.h"
#include "Format240/Records/CBarGraphFileRecord.h"
#include "Format240/Records/CPictureDisplayFileRecord.h"
#include "Format240/Records/CScreenButtonFileRecord.h"
#include "Format240/Records/CScreenCommandFileRecord.h"
#include "Format240/Records/CTrendChartFileRecord.h"
#include "Format240/Records/CWordButtonFileRecord.h"
#include "Format240/Records/CWordCommandFileRecord.h"
#include "Format260/Records/CFigure260FileRecord.h"
#include "Format260/Records/CRectangleFigureFileRecord.h"
#include "Records/Figures/CArcFileRecord.h"
#include "Records/Figures/CEllipseFigureFileRecord.h"
#include "Records/Figures/CFixedPolygonFileRecord.h"
#include "Records/Figures/CLineFigureFileRecord.h"
#include "Records/Figures/CPaintFigureFileRecord.h"
#include "Records/Figures/CPolygonFigureFileRecord.h"
#include "Records/Figures/CPolylineFigureFileRecord.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/EllipseFigureRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace ser240
{
namespace
{
// A tag-2 figure of the kinds 0 to 11 over the 2.60 record of its kind, its rectangle the 2.60 one.
template <class Shape, class Editor> ser410::RecordFactoryRow FigureRow()
{
    return ser410::RecordFactoryRowOf<
        ser230::CFigure230FileRecord<ser260::CFigure260FileRecord<Shape>, /*kWholeSize*/ false>, Editor>();
}

void SetFigureRows(ser410::CRecordFactory& factory)
{
    factory.SetRow(FigureRow<CLineFigureFileRecord, ColouredFigureRecord>());
    factory.SetRow(FigureRow<CPolylineFigureFileRecord, MultiPointFigureRecord>());
    factory.SetRow(FigureRow<CPolygonFigureFileRecord, MultiPointFigureRecord>());
    factory.SetRow(FigureRow<CFixedPolygon3FileRecord, MultiPointFigureRecord>());
    factory.SetRow(FigureRow<CFixedPolygon4FileRecord, MultiPointFigureRecord>());
    factory.SetRow(FigureRow<CFixedPolygon5FileRecord, MultiPointFigureRecord>());
    factory.SetRow(FigureRow<CFixedPolygon7FileRecord, MultiPointFigureRecord>());
    factory.SetRow(FigureRow<CFixedPolygon8FileRecord, MultiPointFigureRecord>());
    factory.SetRow(FigureRow<CPaintFigureFileRecord, ColouredFigureRecord>());
    factory.SetRow(FigureRow<CEllipseFigureFileRecord, EllipseFigureRecord>());
    factory.SetRow(FigureRow<CArcFileRecord, ArcFigureRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<
                   ser230::CFigure230FileRecord<ser260::CRectangleFigureFileRecord, /*kWholeSize*/ false>,
                   RectangleFigureRecord>());
}

ser410::CRecordFactory Rows240()
{
    ser410::CRecordFactory factory = ser230::Format230Records();
    SetFigureRows(factory);
    factory.SetRow(ser410::RecordFactoryRowOf<CScreenButtonFileRecord, ScreenButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CScreenCommandFileRecord, ScreenCommandRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CWordButtonFileRecord, WordButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CWordCommandFileRecord, WordCommandRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CPictureDisplayFileRecord, PictureDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CBarGraphFileRecord, BarGraphRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CTrendChartFileRecord, TrendChartRecord>());
    return factory;
}
} // namespace

const ser410::CRecordFactory& Format240Records()
{
    static const ser410::CRecordFactory factory = Rows240();
    return factory;
}
} // namespace ser240
