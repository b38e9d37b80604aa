/*
 * Builds the table that pairs each record class of format 2.30 with its editor object class, keyed
 * by editor type code. It starts from a copy of the 2.60 table, drops the figure and part rows
 * whose layout differs, and sets 2.30 rows for figures, operations, displays and inputs.
 * Format230Records builds the table once and hands out that one instance. SetShapeFigureRows is
 * open to other callers, who can put the same shape rows into a table of their own.
 */
#include "Format230/Records/RecordFactory230.h"

#include <algorithm>
#include <iterator>

#include "Format230/Records/CAlarmListDisplayFileRecord.h"
#include "Format230/Records/CAlarmLogFileRecord.h"
#include "Format230/Records/CBarGraphFileRecord.h"
#include "Format230/Records/CButton230FileRecord.h"
#include "Format230/Records/CCalendarFileRecord.h"
#include "Format230/Records/CCommand230FileRecord.h"
#include "Format230/Records/CFigure230FileRecord.h"
#include "Format230/Records/CKeyButtonFileRecord.h"
#include "Format230/Records/CLampFileRecord.h"
#include "Format230/Records/CMessageDisplayFileRecord.h"
#include "Format230/Records/CMessageSwitchFileRecord.h"
#include "Format230/Records/CMeterFileRecord.h"
#include "Format230/Records/CPictureDisplayFileRecord.h"
#include "Format230/Records/CPictureFigureFileRecord.h"
#include "Format230/Records/CScreenButtonFileRecord.h"
#include "Format230/Records/CScreenCommandFileRecord.h"
#include "Format230/Records/CSelectorSwitchFileRecord.h"
#include "Format230/Records/CTextFigureFileRecord.h"
#include "Format230/Records/CTimerFileRecord.h"
#include "Format230/Records/CTrendChartFileRecord.h"
#include "Format230/Records/CWordButtonFileRecord.h"
#include "Format230/Records/CWordCommandFileRecord.h"
#include "Format260/Records/CBitButtonFileRecord.h"
#include "Format260/Records/CBitCommandFileRecord.h"
#include "Format260/Records/CChrInputFileRecord.h"
#include "Format260/Records/CFigure260FileRecord.h"
#include "Format260/Records/CNumDisplayFileRecord.h"
#include "Format260/Records/CNumInputFileRecord.h"
#include "Format260/Records/CPrintButtonFileRecord.h"
#include "Format260/Records/CPrintCommandFileRecord.h"
#include "Format260/Records/CRectangleFigureFileRecord.h"
#include "Format260/Records/RecordFactory260.h"
#include "Records/Figures/CArcFileRecord.h"
#include "Records/Figures/CEllipseFigureFileRecord.h"
#include "Records/Figures/CFixedPolygonFileRecord.h"
#include "Records/Figures/CLineFigureFileRecord.h"
#include "Records/Figures/CPaintFigureFileRecord.h"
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
#include "Records/ScreenObjects/ColouredFigureRecord.h"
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
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace ser230
{
namespace
{
// The 2.60 kinds whose records format 2.30 stores byte for byte the same.
const int32_t kKindsAs260[] = {TYPE_PIE_CHART, TYPE_POTENTIO_METER};

// Rows of any other class are not touched by the 2.30 table and stay as 2.60 has them.
bool IsFigureOrPart(int32_t typeCode)
{
    const ser410::RecordClass kind = ser410::CRecordFactory::ClassifyTypeCode(typeCode);
    return kind == ser410::RecordClass::Figure || kind == ser410::RecordClass::Part;
}

// A tag-2 figure of 2.30 over the 2.60 record of its kind, its rectangle of the whole size or not.
template <class Shape, class Editor, bool kWholeSize> ser410::RecordFactoryRow FigureRow()
{
    // Two wrappers go around the shape: the inner one gives the 2.60 record, the outer one the
    // 2.30 reading. The editor class only has to match the shape, so several shapes can share one,
    // as the polygons do.
    return ser410::RecordFactoryRowOf<CFigure230FileRecord<ser260::CFigure260FileRecord<Shape>, kWholeSize>,
                                      Editor>();
}

// The size rule is a template argument, so each value gives its own set of record classes and a
// table holds one set or the other. A shape added here reaches every caller of SetShapeFigureRows.
template <bool kWholeSize> void SetShapeRows(ser410::CRecordFactory& factory)
{
    // The shape classes named in these rows are the common ones, not 2.60 classes; FigureRow adds
    // the 2.60 layer.
    factory.SetRow(FigureRow<CLineFigureFileRecord, ColouredFigureRecord, kWholeSize>());
    factory.SetRow(FigureRow<CPolylineFigureFileRecord, MultiPointFigureRecord, kWholeSize>());
    factory.SetRow(FigureRow<CPolygonFigureFileRecord, MultiPointFigureRecord, kWholeSize>());
    factory.SetRow(FigureRow<CFixedPolygon3FileRecord, MultiPointFigureRecord, kWholeSize>());
    factory.SetRow(FigureRow<CFixedPolygon4FileRecord, MultiPointFigureRecord, kWholeSize>());
    factory.SetRow(FigureRow<CFixedPolygon5FileRecord, MultiPointFigureRecord, kWholeSize>());
    factory.SetRow(FigureRow<CFixedPolygon7FileRecord, MultiPointFigureRecord, kWholeSize>());
    factory.SetRow(FigureRow<CFixedPolygon8FileRecord, MultiPointFigureRecord, kWholeSize>());
    factory.SetRow(FigureRow<CPaintFigureFileRecord, ColouredFigureRecord, kWholeSize>());
    factory.SetRow(FigureRow<CEllipseFigureFileRecord, EllipseFigureRecord, kWholeSize>());
    factory.SetRow(FigureRow<CArcFileRecord, ArcFigureRecord, kWholeSize>());
    // The rectangle has a 2.60 class of its own, which goes straight into the 2.30 wrapper.
    // FigureRow would put CFigure260FileRecord around it as well.
    factory.SetRow(ser410::RecordFactoryRowOf<CFigure230FileRecord<ser260::CRectangleFigureFileRecord, kWholeSize>,
                                              RectangleFigureRecord>());
}

void SetFigureRows(ser410::CRecordFactory& factory)
{
    // False here means that the rectangle holds the whole size, so SetShapeRows<true> runs.
    SetShapeFigureRows(factory, /*countsLastPixel*/ false);
    // The pie is not among the shared shape rows, so another caller of SetShapeFigureRows has to
    // set its own. Here it takes the whole size like the other shapes.
    factory.SetRow(FigureRow<CPieFigureFileRecord, ArcFigureRecord, true>());
    // Without a qualifier this is the ser230 class, which hides the global class of the same name.
    // The global one would let the conversion overwrite the editor's second picture word.
    factory.SetRow(ser410::RecordFactoryRowOf<CPictureFigureFileRecord, PictureFigureRecord>());
    // Picture and text figures have their own tags and blocks, so neither goes through the
    // CFigure230FileRecord wrapper.
    factory.SetRow(ser410::RecordFactoryRowOf<CTextFigureFileRecord, TextFigureRecord>());
}

// The buttons and commands: 2.30's heads over the 2.60 records, whose bodies 2.30 stores the same but for
// the screen change, the word operation's copy and the timer's settings.
void SetOperationRows(ser410::CRecordFactory& factory)
{
    // The wrapper alone is enough for the bit and print buttons, as only their head differs from
    // 2.60. The screen and word buttons need classes of their own because their bodies are read
    // differently too.
    factory.SetRow(ser410::RecordFactoryRowOf<CButton230FileRecord<ser260::CBitButtonFileRecord>, BitButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CKeyButtonFileRecord, KeyButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CScreenButtonFileRecord, ScreenButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CWordButtonFileRecord, WordButtonRecord>());
    factory.SetRow(
        ser410::RecordFactoryRowOf<CButton230FileRecord<ser260::CPrintButtonFileRecord>, PrintButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CScreenCommandFileRecord, ScreenCommandRecord>());
    // As with the buttons, the bit and print commands take the plain wrapper, while screen, word
    // and timer have their own classes.
    factory.SetRow(
        ser410::RecordFactoryRowOf<CCommand230FileRecord<ser260::CBitCommandFileRecord>, BitCommandRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CWordCommandFileRecord, WordCommandRecord>());
    factory.SetRow(
        ser410::RecordFactoryRowOf<CCommand230FileRecord<ser260::CPrintCommandFileRecord>, PrintCommandRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CTimerFileRecord, TimerRecord>());
}

bool KeepsRowOf260(int32_t typeCode)
{
    // A row stays if its kind is neither figure nor part, or if it is listed in kKindsAs260.
    // TYPE_PIE_CHART therefore stays through the list even when it is classed as a part. A kind
    // whose 2.30 layout differs must not be listed, or it would be read with the 2.60 layout
    // unless a later SetRow gives it a 2.30 one.
    return !IsFigureOrPart(typeCode) ||
           std::find(std::begin(kKindsAs260), std::end(kKindsAs260), typeCode) != std::end(kKindsAs260);
}

ser410::CRecordFactory Rows230()
{
    // A copy, so the changes below do not reach the 2.60 table.
    ser410::CRecordFactory factory = ser260::Format260Records();
    // The loop walks the rows of the 2.60 table and removes from the copy; walking the copy's own
    // rows while removing them would upset the loop. A figure or part kind that is removed here
    // and not set again below has no row in 2.30, so it is not read with a 2.60 layout by mistake.
    for (const ser410::RecordFactoryRow& row : ser260::Format260Records().Rows())
        if (!KeepsRowOf260(row.m_TypeCode))
            factory.RemoveRow(row.m_TypeCode);
    SetFigureRows(factory);
    SetOperationRows(factory);
    // the displays and inputs: the numeric parts and the character input are stored as in 2.60 (the label
    // block is the 2.60 condition block), the others in their own 2.30 layouts
    factory.SetRow(ser410::RecordFactoryRowOf<ser260::CNumDisplayFileRecord, NumDisplayRecord>());
    // The ser260 qualifier picks the layout. Classes named without it in this function are the
    // 2.30 ones, and many share their name with a 2.60 class, so adding or dropping the qualifier
    // can still compile and yet read the wrong layout.
    factory.SetRow(ser410::RecordFactoryRowOf<ser260::CNumInputFileRecord, NumInputRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<ser260::CChrInputFileRecord, ChrInputRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CCalendarFileRecord, CalendarRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CAlarmListDisplayFileRecord, AlarmListDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CAlarmLogFileRecord, AlarmLogRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CBarGraphFileRecord, BarGraphRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CPictureDisplayFileRecord, PictureDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CMeterFileRecord, MeterRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CMessageSwitchFileRecord, MessageSwitchRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CMessageDisplayFileRecord, MessageDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CLampFileRecord, LampRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CTrendChartFileRecord, TrendChartRecord>());
    // This class differs from its 2.60 base only in the size of the block before each position's
    // text, 16 bytes here.
    factory.SetRow(ser410::RecordFactoryRowOf<CSelectorSwitchFileRecord, SelectorSwitchRecord>());
    // The table is returned by value and becomes the static instance in Format230Records.
    return factory;
}
} // namespace

void SetShapeFigureRows(ser410::CRecordFactory& factory, bool countsLastPixel)
{
    // The flag and the template argument have opposite senses: a format that counts the last pixel
    // does not store the whole size, so true selects SetShapeRows<false>.
    if (countsLastPixel)
        SetShapeRows<false>(factory);
    else
        SetShapeRows<true>(factory);
}

const ser410::CRecordFactory& Format230Records()
{
    // Built on the first call, not at program start, so the 2.60 table it copies is also first
    // asked for then. The language runs this initialisation once even if several threads call
    // together, and the reference stays valid until the program ends.
    static const ser410::CRecordFactory factory = Rows230();
    return factory;
}
} // namespace ser230
