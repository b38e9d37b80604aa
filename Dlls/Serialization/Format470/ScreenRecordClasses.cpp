/*
 * Turns what a 4.70 screen file stores about an object into a type code, and a type code into the
 * classes that hold the object. A reader passes a figure's tag, kind and sub-kind, or a part's
 * object class, file kind and first class-data bytes; constant tables are searched from the top
 * and the first match wins. For some parts the class data then replaces the table's type by a key
 * or bit type. The resulting code is looked up in one shared factory, built on first use from the
 * row list. TYPE_NO_RECORD runs through all steps as the answer for a miss.
 */
#include "Format470/ScreenRecordClasses.h"

#include "Records/Alarms/CAlarmListDisplayFileRecord.h"
#include "Records/Alarms/CAlarmLogFileRecord.h"
#include "Records/Figures/CArcFileRecord.h"
#include "Records/ChartsAndGraphs/CBarGraphFileRecord.h"
#include "Records/ButtonsAndCommands/CBitButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CBitCommandFileRecord.h"
#include "Records/InputsAndDisplays/CCalendarFileRecord.h"
#include "Records/InputsAndDisplays/CChrInputFileRecord.h"
#include "Records/Figures/CEllipseFigureFileRecord.h"
#include "Records/Figures/CEmptyFigureFileRecord.h"
#include "Records/Figures/CFixedPolygonFileRecord.h"
#include "Records/Figures/CLineFigureFileRecord.h"
#include "Records/Figures/CPaintFigureFileRecord.h"
#include "Records/Figures/CPictureFigureFileRecord.h"
#include "Records/ButtonsAndCommands/CKeyButtonFileRecord.h"
#include "Records/LampsAndSwitches/CLampFileRecord.h"
#include "Records/InputsAndDisplays/CMessageDisplayFileRecord.h"
#include "Records/LampsAndSwitches/CMessageSwitchFileRecord.h"
#include "Records/ChartsAndGraphs/CMeterFileRecord.h"
#include "Records/LampsAndSwitches/CMultiLampFileRecord.h"
#include "Records/ButtonsAndCommands/CMultiButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CMultiFunctionCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CKeyCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CScreenButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CScreenCommandFileRecord.h"
#include "Records/InputsAndDisplays/CNumDisplayFileRecord.h"
#include "Records/InputsAndDisplays/CNumInputFileRecord.h"
#include "Records/InputsAndDisplays/CPictureDisplayFileRecord.h"
#include "Records/ChartsAndGraphs/CPieChartFileRecord.h"
#include "Records/Figures/CPieFigureFileRecord.h"
#include "Records/Figures/CPolygonFigureFileRecord.h"
#include "Records/Figures/CPolylineFigureFileRecord.h"
#include "Records/Figures/CRectangleFigureFileRecord.h"
#include "Records/Figures/CTextFigureFileRecord.h"
#include "Records/InputsAndDisplays/CVideoDisplayFileRecord.h"
#include "Records/ButtonsAndCommands/CWordButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CWordCommandFileRecord.h"
#include "Records/InputsAndDisplays/CPotentioMeterFileRecord.h"
#include "Records/LampsAndSwitches/CSelectorSwitchFileRecord.h"
#include "Records/ButtonsAndCommands/CPrintButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CPrintCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CScriptButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CScriptCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CTimerFileRecord.h"
#include "Records/ChartsAndGraphs/CTrendChartFileRecord.h"
#include "Records/ButtonsAndCommands/OperationClassLookAhead.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/EllipseFigureRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScriptButtonRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/VideoDisplayRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace
{
// clang-format off
std::vector<RecordFactoryRow> Format470Rows()
{
    // Each row pairs the class that stores an object with the class the editor works on; no type
    // code is written here, so it has to come from the two classes. Editor classes may repeat: the
    // five fixed polygons, the polyline and the polygon share MultiPointFigureRecord, line and
    // paint share ColouredFigureRecord, arc and pie share ArcFigureRecord. File record classes do
    // not repeat.
    return {
        RecordFactoryRowOf<CNumInputFileRecord, NumInputRecord>(),
        RecordFactoryRowOf<CChrInputFileRecord, ChrInputRecord>(),
        RecordFactoryRowOf<CNumDisplayFileRecord, NumDisplayRecord>(),
        RecordFactoryRowOf<CArcFileRecord, ArcFigureRecord>(),
        RecordFactoryRowOf<CLineFigureFileRecord, ColouredFigureRecord>(),
        RecordFactoryRowOf<CPaintFigureFileRecord, ColouredFigureRecord>(),
        RecordFactoryRowOf<CFixedPolygon3FileRecord, MultiPointFigureRecord>(),
        RecordFactoryRowOf<CFixedPolygon4FileRecord, MultiPointFigureRecord>(),
        RecordFactoryRowOf<CFixedPolygon5FileRecord, MultiPointFigureRecord>(),
        RecordFactoryRowOf<CFixedPolygon7FileRecord, MultiPointFigureRecord>(),
        RecordFactoryRowOf<CFixedPolygon8FileRecord, MultiPointFigureRecord>(),
        RecordFactoryRowOf<CEllipseFigureFileRecord, EllipseFigureRecord>(),
        RecordFactoryRowOf<CPictureFigureFileRecord, PictureFigureRecord>(),
        RecordFactoryRowOf<CPolylineFigureFileRecord, MultiPointFigureRecord>(),
        RecordFactoryRowOf<CPolygonFigureFileRecord, MultiPointFigureRecord>(),
        RecordFactoryRowOf<CRectangleFigureFileRecord, RectangleFigureRecord>(),
        RecordFactoryRowOf<CPieFigureFileRecord, ArcFigureRecord>(),
        RecordFactoryRowOf<CTextFigureFileRecord, TextFigureRecord>(),
        RecordFactoryRowOf<CEmptyFigureFileRecord, FigureRecord>(),
        RecordFactoryRowOf<CBitButtonFileRecord, BitButtonRecord>(),
        RecordFactoryRowOf<CBitCommandFileRecord, BitCommandRecord>(),
        RecordFactoryRowOf<CScreenButtonFileRecord, ScreenButtonRecord>(),
        RecordFactoryRowOf<CKeyButtonFileRecord, KeyButtonRecord>(),
        RecordFactoryRowOf<CScreenCommandFileRecord, ScreenCommandRecord>(),
        RecordFactoryRowOf<CKeyCommandFileRecord, KeyCommandRecord>(),
        RecordFactoryRowOf<CPictureDisplayFileRecord, PictureDisplayRecord>(),
        RecordFactoryRowOf<CPieChartFileRecord, PieChartRecord>(),
        RecordFactoryRowOf<CLampFileRecord, LampRecord>(),
        RecordFactoryRowOf<CWordCommandFileRecord, WordCommandRecord>(),
        RecordFactoryRowOf<CWordButtonFileRecord, WordButtonRecord>(),
        RecordFactoryRowOf<CVideoDisplayFileRecord, VideoDisplayRecord>(),
        RecordFactoryRowOf<CPrintButtonFileRecord, PrintButtonRecord>(),
        RecordFactoryRowOf<CPrintCommandFileRecord, PrintCommandRecord>(),
        RecordFactoryRowOf<CScriptButtonFileRecord, ScriptButtonRecord>(),
        RecordFactoryRowOf<CScriptCommandFileRecord, ScriptCommandRecord>(),
        RecordFactoryRowOf<CTimerFileRecord, TimerRecord>(),
        RecordFactoryRowOf<CPotentioMeterFileRecord, PotentioMeterRecord>(),
        RecordFactoryRowOf<CSelectorSwitchFileRecord, SelectorSwitchRecord>(),
        RecordFactoryRowOf<CMessageDisplayFileRecord, MessageDisplayRecord>(),
        RecordFactoryRowOf<CMessageSwitchFileRecord, MessageSwitchRecord>(),
        RecordFactoryRowOf<CMeterFileRecord, MeterRecord>(),
        RecordFactoryRowOf<CCalendarFileRecord, CalendarRecord>(),
        RecordFactoryRowOf<CMultiLampFileRecord, MultiLampRecord>(),
        RecordFactoryRowOf<CMultiButtonFileRecord, MultiButtonRecord>(),
        RecordFactoryRowOf<CMultiFunctionCommandFileRecord, MultiFunctionCommandRecord>(),
        RecordFactoryRowOf<CTrendChartFileRecord, TrendChartRecord>(),
        RecordFactoryRowOf<CAlarmLogFileRecord, AlarmLogRecord>(),
        RecordFactoryRowOf<CAlarmListDisplayFileRecord, AlarmListDisplayRecord>(),
        RecordFactoryRowOf<CBarGraphFileRecord, BarGraphRecord>(),
    };
}

// The drawing figures (tag 2) by figure kind and sub-kind; 0 stands for "any".
struct FigureRow { uint8_t kind; uint8_t subKind; int32_t typeCode; };
// The 0 is a wildcard only on the table's side. A stored sub-kind of 0 matches the rows of kinds
// 2, 4 and 7, but for kind 3, 5 or 6 it finds nothing. Kinds 3 and 5 lead to the same seven types,
// and both have a gap at sub-kind 7, which gives no record. Under kind 6 the sub-kinds pair up
// three apart: 1 and 4, 2 and 5, 3 and 6.
const FigureRow kDrawingFigures[] = {
    {2, 0, TYPE_LINE},
    {3, 1, TYPE_POLYLINE}, {3, 2, TYPE_POLYGON}, {3, 3, TYPE_TRIANGLE}, {3, 4, TYPE_DIAMOND},
    {3, 5, TYPE_PENTAGON}, {3, 6, TYPE_HEXAGON}, {3, 8, TYPE_OCTAGON},
    {5, 1, TYPE_POLYLINE}, {5, 2, TYPE_POLYGON}, {5, 3, TYPE_TRIANGLE}, {5, 4, TYPE_DIAMOND},
    {5, 5, TYPE_PENTAGON}, {5, 6, TYPE_HEXAGON}, {5, 8, TYPE_OCTAGON},
    {4, 0, TYPE_RECTANGLE},
    {6, 1, TYPE_ELLIPSE}, {6, 4, TYPE_ELLIPSE}, {6, 2, TYPE_ARC}, {6, 5, TYPE_ARC},
    {6, 3, TYPE_PIE}, {6, 6, TYPE_PIE},
    {7, 0, TYPE_PAINT_FILL},
};

// The parts by file kind code: the type code of object class 2 and of object class 7 (-1: none); for
// the kinds whose class the stored bytes decide (OperationClassLookAhead) these are the word classes.
struct PartRow
{
    // The search key. It must stay unique in kParts, since the search stops at the first row with
    // the code and a second one would not be reached.
    uint8_t fileKind;
    // The type for object class 2: the plain part or, for an operation, its command form.
    int32_t class2;
    // The type for object class 7, the button form. TYPE_NO_RECORD here means that the kind is
    // refused in class 7 before its class data is looked at.
    int32_t class7;
};
// Several file kinds may share one pair of types: 50, 70 and 71 give the screen pair, and 51, 52,
// 56 and 57 the word pair. The type code alone therefore does not tell which file kind was stored.
// Kind 54 gives TYPE_SCRIPT_COMMAND in class 2 and TYPE_SCRIPT_BUTTON in class 7, while kind 12
// gives TYPE_LAMP in class 2 and nothing in class 7.
const PartRow kParts[] = {
    {12, TYPE_LAMP, TYPE_NO_RECORD},
    {14, TYPE_BAR_GRAPH, TYPE_NO_RECORD},
    {16, TYPE_PICTURE_DISPLAY, TYPE_NO_RECORD},
    {17, TYPE_CALENDAR, TYPE_NO_RECORD},
    {18, TYPE_NUM_DISPLAY, TYPE_NO_RECORD},
    {19, TYPE_NUM_INPUT, TYPE_NO_RECORD},
    {20, TYPE_PIE_CHART, TYPE_NO_RECORD},
    {21, TYPE_METER, TYPE_NO_RECORD},
    {23, TYPE_POTENTIO_METER, TYPE_NO_RECORD},
    {25, TYPE_SELECTOR_SWITCH, TYPE_NO_RECORD},
    {26, TYPE_TREND_CHART, TYPE_NO_RECORD},
    {27, TYPE_CHR_INPUT, TYPE_NO_RECORD},
    {28, TYPE_MESSAGE_SWITCH, TYPE_NO_RECORD},
    {29, TYPE_ALARM_LIST_DISPLAY, TYPE_NO_RECORD},
    {30, TYPE_MESSAGE_DISPLAY, TYPE_NO_RECORD},
    {31, TYPE_ALARM_LOG, TYPE_NO_RECORD},
    {32, TYPE_MULTI_LAMP, TYPE_NO_RECORD},
    {33, TYPE_VIDEO_DISPLAY, TYPE_NO_RECORD},
    {50, TYPE_SCREEN_COMMAND, TYPE_SCREEN_BUTTON},
    {70, TYPE_SCREEN_COMMAND, TYPE_SCREEN_BUTTON},
    {71, TYPE_SCREEN_COMMAND, TYPE_SCREEN_BUTTON},
    {51, TYPE_WORD_COMMAND, TYPE_WORD_BUTTON},
    {52, TYPE_WORD_COMMAND, TYPE_WORD_BUTTON},
    {54, TYPE_SCRIPT_COMMAND, TYPE_SCRIPT_BUTTON},
    {56, TYPE_WORD_COMMAND, TYPE_WORD_BUTTON},
    {57, TYPE_WORD_COMMAND, TYPE_WORD_BUTTON},
    {58, TYPE_TIMER, TYPE_NO_RECORD},
    {72, TYPE_PRINT_COMMAND, TYPE_PRINT_BUTTON},
};
// clang-format on

int32_t ChooseByLookAhead(const PartRow& row, bool button, const uint8_t classData[3],
                          const OperationLookAheadForm& form)
{
    // Bytes 0 and 2 of the class data go into the decision and byte 1 is skipped, so classData
    // must point at three readable bytes. The question is put for each matched row, not just for
    // the operation kinds.
    switch (OperationClassLookAhead::Decide(form, button, row.fileKind, classData[0], classData[2]))
    {
    // A key or bit decision overrides the row altogether. Kind 51 in class 7, for example, has
    // TYPE_WORD_BUTTON in its row but becomes TYPE_KEY_BUTTON on kKeyClass and TYPE_BIT_BUTTON on
    // kBitClass; in class 2 the same decisions give the two command types.
    case OperationClassLookAhead::kKeyClass:
        return button ? TYPE_KEY_BUTTON : TYPE_KEY_COMMAND;
    case OperationClassLookAhead::kBitClass:
        return button ? TYPE_BIT_BUTTON : TYPE_BIT_COMMAND;
    // Both answers leave the choice to the row. That serves the word kinds, whose rows already
    // hold the word types, and also a kind such as 50, which keeps its screen type when no class
    // is decided.
    case OperationClassLookAhead::kWordClass:
    case OperationClassLookAhead::kNoClass:
        break;
    }
    return button ? row.class7 : row.class2;
}
} // namespace

// The factory is a local static, so it is built on the first call, even when that call comes from
// the initialiser of a static in another source file. The language makes this first construction
// happen once under concurrent calls too. Holders may keep the reference, as
// ScreenDocumentFormat470 does.
const CRecordFactory& Format470Records()
{
    static const CRecordFactory factory(Format470Rows());
    return factory;
}

const ScreenRecordClass* FindScreenRecordClass(int32_t typeCode)
{
    // TYPE_NO_RECORD is sorted out before the lookup, so the result of FigureTypeCodeOf or
    // PartTypeCodeOf can be passed in unchecked.
    return typeCode == TYPE_NO_RECORD ? nullptr : Format470Records().Find(typeCode);
}

bool IsFigureTypeCode(int32_t typeCode)
{
    // Both ends count as figures, and TYPE_NO_RECORD (-1) lies below the range. The test rests on
    // the numbering alone: a part type numbered between the two ends would be taken for a figure,
    // and CreateRecordForKind would then return null for it.
    return typeCode >= TYPE_LINE && typeCode <= TYPE_PICTURE;
}

bool FigureKindHasSubKind(uint8_t figureKind)
{
    // These are the kinds whose rows in kDrawingFigures carry sub-kinds other than 0. The two must
    // change together: a kind given such rows but left out here would be reported as having no
    // sub-kind, although the table needs one to find its type.
    return figureKind == 3 || figureKind == 5 || figureKind == 6;
}

int32_t FigureTypeCodeOf(uint8_t tag, uint8_t figureKind, uint8_t subKind)
{
    // Kind and sub-kind matter for tag 2 alone; tags 1, 3 and 4 settle the type whatever the other
    // two bytes hold.
    switch (tag)
    {
    case 1:
        return TYPE_PICTURE;
    case 3:
        return TYPE_TEXT;
    case 4:
        return TYPE_GROUP_MARKER;
    case 2:
        // Examples for tag 2: kind 6 with sub-kind 5 passes the rows for 1, 4 and 2 and stops at
        // TYPE_ARC; kind 4 with sub-kind 9 is still TYPE_RECTANGLE, because that row's 0 accepts
        // any value; kind 3 with sub-kind 7 runs through the whole table and gives TYPE_NO_RECORD.
        for (const FigureRow& row : kDrawingFigures)
            if (row.kind == figureKind && (row.subKind == 0 || row.subKind == subKind))
                return row.typeCode;
        return TYPE_NO_RECORD;
    default:
        return TYPE_NO_RECORD;
    }
}

int32_t PartTypeCodeOf(uint8_t objectClass, uint8_t fileKind, const uint8_t classData[3],
                       const OperationLookAheadForm& form)
{
    // The multi-object classes 110 and 111 end here as well; their records come from
    // CreateMemberGroup, which goes by the object class alone.
    if (objectClass != 2 && objectClass != 7)
        return TYPE_NO_RECORD;
    for (const PartRow& row : kParts)
        if (row.fileKind == fileKind)
        {
            const bool button = objectClass == 7;
            // This test has to come before the look-ahead. A key or bit decision ignores the row,
            // so without it kind 12 in class 7 could come out as a key or bit button although its
            // row allows no button at all.
            if ((button ? row.class7 : row.class2) == TYPE_NO_RECORD)
                return TYPE_NO_RECORD;
            return ChooseByLookAhead(row, button, classData, form);
        }
    // A file kind without a row, such as 13, gets here without classData having been read.
    return TYPE_NO_RECORD;
}
