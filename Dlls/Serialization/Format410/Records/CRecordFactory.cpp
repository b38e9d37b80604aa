/*
 * Supplies the record classes of format 4.10. A table pairs each file record class with the editor
 * record class it converts, and a single factory is built from that table on first use. Markers
 * that open or close a group are made apart from the table, by CreateGroupMarker, which is why the
 * part group's class has no row. Inside this namespace an unqualified class name finds the
 * format's own class or its alias for a shared one, while a leading :: selects the shared class
 * directly.
 */
#include "Format410/Records/CRecordFactory.h"

#include "Records/Figures/CEmptyFigureFileRecord.h"
#include "Format410/Records/CBarGraphFileRecord.h"
#include "Format410/Records/CMeterFileRecord.h"
#include "Format410/Records/CPictureDisplayFileRecord.h"
#include "Format410/Records/CPieChartFileRecord.h"
#include "Format410/Records/CBitButtonFileRecord.h"
#include "Format410/Records/CBitCommandFileRecord.h"
#include "Format410/Records/CAlarmListDisplayFileRecord.h"
#include "Format410/Records/CAlarmLogFileRecord.h"
#include "Format410/Records/CCalendarFileRecord.h"
#include "Format410/Records/CChrInputFileRecord.h"
#include "Format410/Records/CArcFileRecord.h"
#include "Format410/Records/CEllipseFileRecord.h"
#include "Format410/Records/CFixedPolygonFileRecord.h"
#include "Format410/Records/CKeyButtonFileRecord.h"
#include "Format410/Records/CKeyCommandFileRecord.h"
#include "Format410/Records/CLampFileRecord.h"
#include "Format410/Records/CLineFileRecord.h"
#include "Format410/Records/CMessageDisplayFileRecord.h"
#include "Format410/Records/CMessageSwitchFileRecord.h"
#include "Format410/Records/CMultiButtonFileRecord.h"
#include "Format410/Records/CMultiFunctionCommandFileRecord.h"
#include "Format410/Records/CMultiLampFileRecord.h"
#include "Format410/Records/CNumDisplayFileRecord.h"
#include "Format410/Records/CNumInputFileRecord.h"
#include "Format410/Records/CPaintFileRecord.h"
#include "Format410/Records/CPartGroupFileRecord.h"
#include "Format410/Records/CPictureFileRecord.h"
#include "Format410/Records/CPieFileRecord.h"
#include "Format410/Records/CPolygonFileRecord.h"
#include "Format410/Records/CPolylineFileRecord.h"
#include "Format410/Records/CPrintButtonFileRecord.h"
#include "Format410/Records/CPrintCommandFileRecord.h"
#include "Format410/Records/CRectangleFileRecord.h"
#include "Format410/Records/CScreenButtonFileRecord.h"
#include "Format410/Records/CScreenCommandFileRecord.h"
#include "Format410/Records/CScriptButtonFileRecord.h"
#include "Format410/Records/CScriptCommandFileRecord.h"
#include "Format410/Records/CTextFigureFileRecord.h"
#include "Format410/Records/CTimerFileRecord.h"
#include "Format410/Records/CTrendChartFileRecord.h"
#include "Format410/Records/CPotentioMeterFileRecord.h"
#include "Format410/Records/CSelectorSwitchFileRecord.h"
#include "Format410/Records/CWordButtonFileRecord.h"
#include "Format410/Records/CWordCommandFileRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/EllipseFigureRecord.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/ScriptButtonRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace ser410
{
namespace
{
// The placeholder of the composite object: made for the object and dropped, never stored.
std::vector<RecordFactoryRow> Format410Rows()
{
    // The two classes of a row must belong together. The file records downcast the editor record
    // with static_cast and no check: CPrintButtonFileRecord, for instance, takes it for a
    // PrintButtonRecord, so a wrong partner would still compile there and then read foreign
    // memory. An editor class may stand in several rows: MultiPointFigureRecord serves the
    // polyline, the polygon and the five fixed polygons, and ArcFigureRecord both arc and pie. The
    // editor class alone therefore does not tell which file record is meant. A new kind of object
    // needs its row here and the headers of both classes above.
    return {
        RecordFactoryRowOf<::CEmptyFigureFileRecord, FigureRecord>(),
        // the bit operations
        RecordFactoryRowOf<CBitButtonFileRecord, BitButtonRecord>(),
        RecordFactoryRowOf<CBitCommandFileRecord, BitCommandRecord>(),
        // the figures: lines, point lists, fixed polygons, paint, rectangle, the ellipse family, picture
        RecordFactoryRowOf<CLineFileRecord, ColouredFigureRecord>(),
        RecordFactoryRowOf<CPolylineFileRecord, MultiPointFigureRecord>(),
        RecordFactoryRowOf<CPolygonFileRecord, MultiPointFigureRecord>(),
        RecordFactoryRowOf<CFixedPolygon3FileRecord, MultiPointFigureRecord>(),
        RecordFactoryRowOf<CFixedPolygon4FileRecord, MultiPointFigureRecord>(),
        RecordFactoryRowOf<CFixedPolygon5FileRecord, MultiPointFigureRecord>(),
        RecordFactoryRowOf<CFixedPolygon7FileRecord, MultiPointFigureRecord>(),
        RecordFactoryRowOf<CFixedPolygon8FileRecord, MultiPointFigureRecord>(),
        RecordFactoryRowOf<CPaintFileRecord, ColouredFigureRecord>(),
        RecordFactoryRowOf<CRectangleFileRecord, RectangleFigureRecord>(),
        RecordFactoryRowOf<CEllipseFileRecord, EllipseFigureRecord>(),
        RecordFactoryRowOf<CArcFileRecord, ArcFigureRecord>(),
        RecordFactoryRowOf<CPieFileRecord, ArcFigureRecord>(),
        RecordFactoryRowOf<CPictureFileRecord, PictureFigureRecord>(),
        // the text figure and the alarm parts
        RecordFactoryRowOf<CTextFigureFileRecord, TextFigureRecord>(),
        RecordFactoryRowOf<CAlarmListDisplayFileRecord, AlarmListDisplayRecord>(),
        RecordFactoryRowOf<CAlarmLogFileRecord, AlarmLogRecord>(),
        // the bar graph, the calendar, the character input and the numeric input and display
        RecordFactoryRowOf<CBarGraphFileRecord, BarGraphRecord>(),
        RecordFactoryRowOf<CCalendarFileRecord, CalendarRecord>(),
        RecordFactoryRowOf<CChrInputFileRecord, ChrInputRecord>(),
        RecordFactoryRowOf<CNumInputFileRecord, NumInputRecord>(),
        RecordFactoryRowOf<CNumDisplayFileRecord, NumDisplayRecord>(),
        // the display parts: the meter, the pie chart and the picture display
        RecordFactoryRowOf<CMeterFileRecord, MeterRecord>(),
        RecordFactoryRowOf<CPieChartFileRecord, PieChartRecord>(),
        RecordFactoryRowOf<CPictureDisplayFileRecord, PictureDisplayRecord>(),
        // the word operations
        RecordFactoryRowOf<CWordButtonFileRecord, WordButtonRecord>(),
        RecordFactoryRowOf<CWordCommandFileRecord, WordCommandRecord>(),
        // the key operations
        RecordFactoryRowOf<CKeyButtonFileRecord, KeyButtonRecord>(),
        RecordFactoryRowOf<CKeyCommandFileRecord, KeyCommandRecord>(),
        // the screen changes
        RecordFactoryRowOf<CScreenButtonFileRecord, ScreenButtonRecord>(),
        RecordFactoryRowOf<CScreenCommandFileRecord, ScreenCommandRecord>(),
        // the print operations
        RecordFactoryRowOf<CPrintButtonFileRecord, PrintButtonRecord>(),
        RecordFactoryRowOf<CPrintCommandFileRecord, PrintCommandRecord>(),
        // the script operations
        RecordFactoryRowOf<CScriptButtonFileRecord, ScriptButtonRecord>(),
        RecordFactoryRowOf<CScriptCommandFileRecord, ScriptCommandRecord>(),
        // the message display
        RecordFactoryRowOf<CMessageDisplayFileRecord, MessageDisplayRecord>(),
        // the message switch
        RecordFactoryRowOf<CMessageSwitchFileRecord, MessageSwitchRecord>(),
        // the timer
        RecordFactoryRowOf<CTimerFileRecord, TimerRecord>(),
        // the lamps
        RecordFactoryRowOf<CLampFileRecord, LampRecord>(),
        RecordFactoryRowOf<CMultiLampFileRecord, MultiLampRecord>(),
        // the groups of operations
        RecordFactoryRowOf<CMultiButtonFileRecord, MultiButtonRecord>(),
        RecordFactoryRowOf<CMultiFunctionCommandFileRecord, MultiFunctionCommandRecord>(),
        // the trend chart, the potentiometer and the selector switch
        RecordFactoryRowOf<CTrendChartFileRecord, TrendChartRecord>(),
        RecordFactoryRowOf<CPotentioMeterFileRecord, PotentioMeterRecord>(),
        RecordFactoryRowOf<CSelectorSwitchFileRecord, SelectorSwitchRecord>(),
    };
}
} // namespace

// Gives out the one factory of this format by const reference. Callers share it and must not
// delete it; it lives until the program's static objects are destroyed, so a destructor that runs
// later than that must not use it.
const CRecordFactory& CRecordFactory::Format410()
{
    // As a function-local static it is built on the first call, when the table is made, and later
    // calls return the same object without building the rows again. Under the C++11 rules, threads
    // that arrive together wait until the first has finished the construction. A change to
    // Format410Rows therefore takes effect once per run, and nothing can be added through the
    // const reference.
    static const CRecordFactory factory(Format410Rows());
    return factory;
}

// Makes the marker record for one section of a screen. The section alone picks the class:
// kFigureSection goes to the shared factory, and every other value is treated as the part area,
// without a null answer for an unknown one. The screen kind is handed on in both branches and not
// examined here.
CFileRecord* CRecordFactory::CreateGroupMarker(int section, int32_t screenKind)
{
    // The figure area has no marker class of its own in this format, so the shared factory makes
    // it and receives the screen kind as an argument.
    if (section == kFigureSection)
        return ::CRecordFactory::CreateGroupMarker(section, screenKind);
    // The unqualified name matters. The shared ::CPartGroupFileRecord would compile here too, but
    // its objects would lack the six overrides that write and check the begin and end rows of this
    // format. The object comes from plain new and no pointer to it is kept here, so the caller has
    // to take it over.
    CFileRecord* marker = new CPartGroupFileRecord;
    // The default constructor takes no screen kind, so it is set before the marker is handed out;
    // left out, the part marker would reach the caller without the value that the figure branch
    // passes along.
    marker->SetScreenKind(screenKind);
    return marker;
}
} // namespace ser410
