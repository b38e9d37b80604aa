#include "Format200/Records/CPictureFileRecord.h"
#include "Format200/Records/CRectangleFileRecord.h"
#include "Format200/Records/CTextFigureFileRecord.h"
#include "Format200/Records/FigureKinds200.h"
#include "Format200/Records/RecordFactory200.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/EllipseFigureRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"

namespace ser200
{
void SetFigureRows200(ser410::CRecordFactory& factory)
{
    using ser410::RecordFactoryRowOf;
    factory.SetRow(RecordFactoryRowOf<CLineFileRecord, ColouredFigureRecord>());
    factory.SetRow(RecordFactoryRowOf<CPolylineFileRecord, MultiPointFigureRecord>());
    factory.SetRow(RecordFactoryRowOf<CPolygonFileRecord, MultiPointFigureRecord>());
    factory.SetRow(RecordFactoryRowOf<CFixedPolygon3FileRecord, MultiPointFigureRecord>());
    factory.SetRow(RecordFactoryRowOf<CFixedPolygon4FileRecord, MultiPointFigureRecord>());
    factory.SetRow(RecordFactoryRowOf<CFixedPolygon5FileRecord, MultiPointFigureRecord>());
    factory.SetRow(RecordFactoryRowOf<CFixedPolygon7FileRecord, MultiPointFigureRecord>());
    factory.SetRow(RecordFactoryRowOf<CFixedPolygon8FileRecord, MultiPointFigureRecord>());
    factory.SetRow(RecordFactoryRowOf<CPaintFileRecord, ColouredFigureRecord>());
    factory.SetRow(RecordFactoryRowOf<CRectangleFileRecord, RectangleFigureRecord>());
    factory.SetRow(RecordFactoryRowOf<CEllipseFileRecord, EllipseFigureRecord>());
    factory.SetRow(RecordFactoryRowOf<CArcFileRecord, ArcFigureRecord>());
    factory.SetRow(RecordFactoryRowOf<CPieFileRecord, ArcFigureRecord>());
    factory.SetRow(RecordFactoryRowOf<CTextFigureFileRecord, TextFigureRecord>());
    factory.SetRow(RecordFactoryRowOf<CPictureFileRecord, PictureFigureRecord>());
}
} // namespace ser200
