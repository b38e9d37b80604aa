/*
 * Builds the table through which a type code becomes a screen object. Each row pairs an object
 * class with its record class at compile time, by taking the addresses of two template functions:
 * one makes a newly placed object without arguments, the other works from a creation mode and a
 * record. Figures hand even a null record on to MakeFigure, while parts and commands settle null
 * and mismatched records here before their constructor runs. The last value of a row tells whether
 * the named creation may make the kind.
 */
#include "LibraryObjectKinds.h"

#include "Alarms/CAlarmListDisplay.h"
#include "Alarms/CAlarmLog.h"
#include "Figures/CArcFigure.h"
#include "ChartsAndGraphs/CBarGraph.h"
#include "ButtonsAndCommands/CBitButton.h"
#include "ButtonsAndCommands/CBitCommand.h"
#include "InputsAndDisplays/CCalendar.h"
#include "Composites/CCompositeEntity.h"
#include "Figures/CEllipseFigure.h"
#include "ButtonsAndCommands/CKeyButton.h"
#include "LampsAndSwitches/CLamp.h"
#include "Figures/CLineFigure.h"
#include "InputsAndDisplays/CMessageDisplay.h"
#include "LampsAndSwitches/CMessageSwitch.h"
#include "ButtonsAndCommands/CMultiButton.h"
#include "ButtonsAndCommands/CMultiFunctionCommand.h"
#include "LampsAndSwitches/CMultiLamp.h"
#include "InputsAndDisplays/CPotentioMeter.h"
#include "InputsAndDisplays/CNumDisplay.h"
#include "InputsAndDisplays/CChrInput.h"
#include "InputsAndDisplays/CNumInput.h"
#include "Figures/CPaintFigure.h"
#include "Figures/CPictureFigure.h"
#include "Figures/CPieFigure.h"
#include "Figures/CPolygonFigure.h"
#include "Figures/CPolylineFigure.h"
#include "ChartsAndGraphs/CMeter.h"
#include "InputsAndDisplays/CPictureDisplay.h"
#include "ChartsAndGraphs/CPieChart.h"
#include "ButtonsAndCommands/CPrintButton.h"
#include "ButtonsAndCommands/CPrintCommand.h"
#include "Figures/CRectangleFigure.h"
#include "ButtonsAndCommands/CScreenButton.h"
#include "ButtonsAndCommands/CScreenCommand.h"
#include "ButtonsAndCommands/CScriptCommand.h"
#include "LampsAndSwitches/CSelectorSwitch.h"
#include "Figures/CRegularPolygonFigure.h"
#include "Figures/CTextFigure.h"
#include "ButtonsAndCommands/CTimer.h"
#include "ChartsAndGraphs/CTrendChart.h"
#include "InputsAndDisplays/CVideoDisplay.h"
#include "ButtonsAndCommands/CWordButton.h"
#include "ButtonsAndCommands/CWordCommand.h"
#include "Figures/FigureFactory.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
// The null record is passed on to MakeFigure, so what a new figure starts with is decided there
// and not here, unlike NewPart, which supplies a default record itself.
template <class Figure, class Record> CScreenEntity* NewFigure()
{
    return MakeFigure<Figure, Record>(CREATION_PLACED, nullptr);
}

// Neither a null record nor its type is checked at this level; MakeFigure receives the caller's
// mode and pointer unchanged.
template <class Figure, class Record>
CScreenEntity* FigureFromRecord(int32_t creationMode, DataRecord* record)
{
    return MakeFigure<Figure, Record>(creationMode, record);
}

// The braces fill ScreenObjectKind by position: code, maker without arguments, maker from a
// record, named-creation flag. A change to the order of its fields has to be followed here, in
// PartKind, in CommandKind and in the popup-screen row.
template <class Figure, class Record> ScreenObjectKind FigureKind(int32_t typeCode)
{
    return {typeCode, &NewFigure<Figure, Record>, &FigureFromRecord<Figure, Record>, false};
}

// The popup-screen marker exists only with the record of its popup screen and owner.
CScreenEntity* CompositeFromRecord(int32_t creationMode, DataRecord* record)
{
    // A dynamic_cast of a null pointer gives null, so a missing record and a record of another
    // type both end in the same null answer. There is no default marker to fall back on.
    const auto* child = dynamic_cast<const ChildObjectRecord*>(record);
    return child != nullptr ? new CCompositeEntity(creationMode, *child) : nullptr;
}

// The default record is a temporary that is gone once the return statement ends, so a part's
// constructor must copy what it wants to keep from it.
template <class Part, class Record> CScreenEntity* NewPart()
{
    return new Part(CREATION_PLACED, Record());
}

// Null for a record of another kind than the part's.
template <class Part, class Record> CScreenEntity* PartFromRecord(int32_t creationMode, DataRecord* record)
{
    // This test has to come before the cast, because afterwards a null pointer could also mean a
    // record of the wrong type. For the TYPE_LAMP row, a null record gives a CLamp with a default
    // LampRecord in the requested mode, while an unrelated record gives no object.
    if (record == nullptr)
        return new Part(creationMode, Record());
    // The cast also accepts a record class derived from Record; the part is then built through its
    // Record base.
    const auto* typed = dynamic_cast<const Record*>(record);
    return typed != nullptr ? new Part(creationMode, *typed) : nullptr;
}

// The true at the end is what opens a kind to the named creation.
template <class Part, class Record> ScreenObjectKind PartKind(int32_t typeCode)
{
    return {typeCode, &NewPart<Part, Record>, &PartFromRecord<Part, Record>, true};
}

// The commands are never made by the named creation.
template <class Part, class Record> ScreenObjectKind CommandKind(int32_t typeCode)
{
    // The makers are the same as in PartKind, so moving a row between the two helpers changes the
    // flag and nothing else.
    return {typeCode, &NewPart<Part, Record>, &PartFromRecord<Part, Record>, false};
}

// Just the popup-screen row reads this constant; FigureKind and CommandKind write their false
// directly, so a new value here would not reach them.
constexpr bool kUnnamed = false; // the commands and every figure
} // namespace

// Each call builds and returns a new vector, which the caller owns and may keep or change without
// affecting later calls.
std::vector<ScreenObjectKind> LibraryObjectKinds()
{
    // The type code picks the class, not the record: seven rows, from the polyline to the octagon,
    // share MultiPointFigureRecord, so the record's type alone could not tell which figure to
    // make. The popup-screen row has a null first maker, so a caller must test that pointer before
    // using it.
    return {
        FigureKind<CLineFigure, ColouredFigureRecord>(TYPE_LINE),
        FigureKind<CPolylineFigure, MultiPointFigureRecord>(TYPE_POLYLINE),
        FigureKind<CPolygonFigure, MultiPointFigureRecord>(TYPE_POLYGON),
        FigureKind<CFixedPolygon3, MultiPointFigureRecord>(TYPE_TRIANGLE),
        FigureKind<CFixedPolygon4, MultiPointFigureRecord>(TYPE_DIAMOND),
        FigureKind<CFixedPolygon5, MultiPointFigureRecord>(TYPE_PENTAGON),
        FigureKind<CPaintFigure, ColouredFigureRecord>(TYPE_PAINT_FILL),
        FigureKind<CFixedPolygon7, MultiPointFigureRecord>(TYPE_HEXAGON),
        FigureKind<CFixedPolygon8, MultiPointFigureRecord>(TYPE_OCTAGON),
        FigureKind<CRectangleFigure, RectangleFigureRecord>(TYPE_RECTANGLE),
        FigureKind<CEllipseFigure, ColouredFigureRecord>(TYPE_ELLIPSE),
        FigureKind<CArcFigure, ArcFigureRecord>(TYPE_ARC),
        FigureKind<CPieFigure, ArcFigureRecord>(TYPE_PIE),
        FigureKind<CTextFigure, TextFigureRecord>(TYPE_TEXT),
        FigureKind<CPictureFigure, PictureFigureRecord>(TYPE_PICTURE),
        // The popup-screen marker is only ever built from a record.
        {TYPE_POPUP_MARKER, nullptr, &CompositeFromRecord, kUnnamed},
        PartKind<CBitButton, BitButtonRecord>(TYPE_BIT_BUTTON),
        PartKind<CWordButton, WordButtonRecord>(TYPE_WORD_BUTTON),
        PartKind<CScreenButton, ScreenButtonRecord>(TYPE_SCREEN_BUTTON),
        PartKind<CKeyButton, KeyButtonRecord>(TYPE_KEY_BUTTON),
        PartKind<CSelectorSwitch, SelectorSwitchRecord>(TYPE_SELECTOR_SWITCH),
        PartKind<CPotentioMeter, PotentioMeterRecord>(TYPE_POTENTIO_METER),
        PartKind<CNumInput, NumInputRecord>(TYPE_NUM_INPUT),
        PartKind<CChrInput, ChrInputRecord>(TYPE_CHR_INPUT),
        PartKind<CLamp, LampRecord>(TYPE_LAMP),
        PartKind<CPictureDisplay, PictureDisplayRecord>(TYPE_PICTURE_DISPLAY),
        PartKind<CMessageDisplay, MessageDisplayRecord>(TYPE_MESSAGE_DISPLAY),
        PartKind<CMessageSwitch, MessageSwitchRecord>(TYPE_MESSAGE_SWITCH),
        PartKind<CAlarmListDisplay, AlarmListDisplayRecord>(TYPE_ALARM_LIST_DISPLAY),
        PartKind<CAlarmLog, AlarmLogRecord>(TYPE_ALARM_LOG),
        PartKind<CNumDisplay, NumDisplayRecord>(TYPE_NUM_DISPLAY),
        PartKind<CBarGraph, BarGraphRecord>(TYPE_BAR_GRAPH),
        PartKind<CTrendChart, TrendChartRecord>(TYPE_TREND_CHART),
        PartKind<CPieChart, PieChartRecord>(TYPE_PIE_CHART),
        PartKind<CMeter, MeterRecord>(TYPE_METER),
        PartKind<CCalendar, CalendarRecord>(TYPE_CALENDAR),
        CommandKind<CBitCommand, BitCommandRecord>(TYPE_BIT_COMMAND),
        CommandKind<CWordCommand, WordCommandRecord>(TYPE_WORD_COMMAND),
        CommandKind<CScreenCommand, ScreenCommandRecord>(TYPE_SCREEN_COMMAND),
        CommandKind<CTimer, TimerRecord>(TYPE_TIMER),
        PartKind<CPrintButton, PrintButtonRecord>(TYPE_PRINT_BUTTON),
        CommandKind<CPrintCommand, PrintCommandRecord>(TYPE_PRINT_COMMAND),
        CommandKind<CScriptCommand, ScriptCommandRecord>(TYPE_SCRIPT_COMMAND),
        PartKind<CMultiLamp, MultiLampRecord>(TYPE_MULTI_LAMP),
        PartKind<CMultiButton, MultiButtonRecord>(TYPE_MULTI_BUTTON),
        CommandKind<CMultiFunctionCommand, MultiFunctionCommandRecord>(TYPE_MULTI_FUNCTION_COMMAND),
        PartKind<CVideoDisplay, VideoDisplayRecord>(TYPE_VIDEO_DISPLAY),
    };
}
