#include "Format260/Records/RecordFactory260.h"

#include "Format260/Records/CAlarmListDisplayFileRecord.h"
#include "Format260/Records/CAlarmLogFileRecord.h"
#include "Format260/Records/CBarGraphFileRecord.h"
#include "Format260/Records/CBitButtonFileRecord.h"
#include "Format260/Records/CBitCommandFileRecord.h"
#include "Format260/Records/CCalendarFileRecord.h"
#include "Format260/Records/CChrInputFileRecord.h"
#include "Format260/Records/CFigure260FileRecord.h"
#include "Format260/Records/CKeyButtonFileRecord.h"
#include "Format260/Records/CLampFileRecord.h"
#include "Format260/Records/CMessageDisplayFileRecord.h"
#include "Format260/Records/CMeterFileRecord.h"
#include "Format260/Records/CMessageSwitchFileRecord.h"
#include "Format260/Records/CNumDisplayFileRecord.h"
#include "Format260/Records/CNumInputFileRecord.h"
#include "Format260/Records/CPictureDisplayFileRecord.h"
#include "Format260/Records/CPieChartFileRecord.h"
#include "Format260/Records/CPotentioMeterFileRecord.h"
#include "Format260/Records/CPrintButtonFileRecord.h"
#include "Format260/Records/CPrintCommandFileRecord.h"
#include "Format260/Records/CRectangleFigureFileRecord.h"
#include "Format260/Records/CScreenButtonFileRecord.h"
#include "Format260/Records/CScreenCommandFileRecord.h"
#include "Format260/Records/CScriptCommandFileRecord.h"
#include "Format260/Records/CSelectorSwitchFileRecord.h"
#include "Format260/Records/CTextFigureFileRecord.h"
#include "Format260/Records/CTimerFileRecord.h"
#include "Format260/Records/CTrendChartFileRecord.h"
#include "Format260/Records/CWordButtonFileRecord.h"
#include "Format260/Records/CWordCommandFileRecord.h"
#include "Format270/Records/RecordFactory270.h"
#include "Records/Figures/CArcFileRecord.h"
#include "Records/Figures/CEllipseFigureFileRecord.h"
#include "Records/Figures/CFixedPolygonFileRecord.h"
#include "Records/Figures/CLineFigureFileRecord.h"
#include "Records/Figures/CPaintFigureFileRecord.h"
#include "Records/Figures/CPictureFigureFileRecord.h"
#include "Records/Figures/CPieFigureFileRecord.h"
#include "Records/Figures/CPolygonFigureFileRecord.h"
#include "Records/Figures/CPolylineFigureFileRecord.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/EllipseFigureRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace ser260
{
namespace
{
bool IsFigureOrPart(int32_t typeCode)
{
    const ser410::RecordClass kind = ser410::CRecordFactory::ClassifyTypeCode(typeCode);
    return kind == ser410::RecordClass::Figure || kind == ser410::RecordClass::Part;
}

ser410::CRecordFactory Rows260()
{
    ser410::CRecordFactory factory = ser270::Format270Records();
    for (const ser410::RecordFactoryRow& row : ser270::Format270Records().Rows())
        if (IsFigureOrPart(row.m_TypeCode))
            factory.RemoveRow(row.m_TypeCode);
    factory.SetRow(ser410::RecordFactoryRowOf<CFigure260FileRecord<CLineFigureFileRecord>, ColouredFigureRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CFigure260FileRecord<CPolylineFigureFileRecord>, MultiPointFigureRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CFigure260FileRecord<CPolygonFigureFileRecord>, MultiPointFigureRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CFigure260FileRecord<CPaintFigureFileRecord>, ColouredFigureRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CFigure260FileRecord<CArcFileRecord>, ArcFigureRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CFigure260FileRecord<CPieFigureFileRecord>, ArcFigureRecord>());
    // the picture figure's 12 bytes are the later formats' and hold no figure header
    factory.SetRow(ser410::RecordFactoryRowOf<CLoadOnly260FileRecord<CPictureFigureFileRecord>, PictureFigureRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CFigure260FileRecord<CEllipseFigureFileRecord>, EllipseFigureRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CFigure260FileRecord<CFixedPolygon3FileRecord>, MultiPointFigureRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CFigure260FileRecord<CFixedPolygon4FileRecord>, MultiPointFigureRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CFigure260FileRecord<CFixedPolygon5FileRecord>, MultiPointFigureRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CFigure260FileRecord<CFixedPolygon7FileRecord>, MultiPointFigureRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CFigure260FileRecord<CFixedPolygon8FileRecord>, MultiPointFigureRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CRectangleFigureFileRecord, RectangleFigureRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CTextFigureFileRecord, TextFigureRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CTimerFileRecord, TimerRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CScreenCommandFileRecord, ScreenCommandRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CBitCommandFileRecord, BitCommandRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CScreenButtonFileRecord, ScreenButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CKeyButtonFileRecord, KeyButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CBitButtonFileRecord, BitButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CWordButtonFileRecord, WordButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CWordCommandFileRecord, WordCommandRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CPrintButtonFileRecord, PrintButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CPrintCommandFileRecord, PrintCommandRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CScriptCommandFileRecord, ScriptCommandRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CLampFileRecord, LampRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CPictureDisplayFileRecord, PictureDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CPieChartFileRecord, PieChartRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CMessageSwitchFileRecord, MessageSwitchRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CMessageDisplayFileRecord, MessageDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CMeterFileRecord, MeterRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CTrendChartFileRecord, TrendChartRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CSelectorSwitchFileRecord, SelectorSwitchRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CPotentioMeterFileRecord, PotentioMeterRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CNumDisplayFileRecord, NumDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CNumInputFileRecord, NumInputRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CChrInputFileRecord, ChrInputRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CCalendarFileRecord, CalendarRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CAlarmListDisplayFileRecord, AlarmListDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CAlarmLogFileRecord, AlarmLogRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CBarGraphFileRecord, BarGraphRecord>());
    return factory;
}
} // namespace

const ser410::CRecordFactory& Format260Records()
{
    static const ser410::CRecordFactory factory = Rows260();
    return factory;
}
} // namespace ser260
