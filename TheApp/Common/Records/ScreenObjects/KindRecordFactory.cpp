/*
 * Turns a type code into a new record through a constant table of maker functions. Create looks
 * the code up in the table from Makers and calls the function stored there, an instance of Make
 * for one record class. Several codes can lead to the same class: the seven from polyline to
 * octagon all give a MultiPointFigureRecord. The makers take no argument, so the new record is not
 * told which code was asked for, and nothing here writes that code into it.
 */
#include "Records/ScreenObjects/KindRecordFactory.h"

#include <map>

#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChildObjectRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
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
#include "Records/ScreenObjects/VideoDisplayRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
// Each instance is a plain function with the same signature whatever the record class, which lets
// one table hold them all as RecordMaker pointers. The class must derive from ScreenObjectRecord
// and have a default constructor, or its row in the table does not compile.
template <class Record>
std::unique_ptr<ScreenObjectRecord> Make()
{
    return std::make_unique<Record>();
}

using RecordMaker = std::unique_ptr<ScreenObjectRecord> (*)();

// The table is a local static, built on the first call and kept until the program ends. The
// reference therefore stays valid, and a lookup made while other static objects are still being
// constructed finds the table complete.
const std::map<int32_t, RecordMaker>& Makers()
{
    // A new kind needs a row here and the header of its record class above; without the row Create
    // returns null for it. Keys are unique: a code listed twice compiles but keeps only one of its
    // rows.
    static const std::map<int32_t, RecordMaker> makers = {
        {TYPE_LINE, &Make<ColouredFigureRecord>},
        {TYPE_PAINT_FILL, &Make<ColouredFigureRecord>},
        {TYPE_ELLIPSE, &Make<ColouredFigureRecord>},
        {TYPE_POLYLINE, &Make<MultiPointFigureRecord>},
        {TYPE_POLYGON, &Make<MultiPointFigureRecord>},
        {TYPE_TRIANGLE, &Make<MultiPointFigureRecord>},
        {TYPE_DIAMOND, &Make<MultiPointFigureRecord>},
        {TYPE_PENTAGON, &Make<MultiPointFigureRecord>},
        {TYPE_HEXAGON, &Make<MultiPointFigureRecord>},
        {TYPE_OCTAGON, &Make<MultiPointFigureRecord>},
        {TYPE_RECTANGLE, &Make<RectangleFigureRecord>},
        {TYPE_ARC, &Make<ArcFigureRecord>},
        {TYPE_PIE, &Make<ArcFigureRecord>},
        {TYPE_TEXT, &Make<TextFigureRecord>},
        {TYPE_PICTURE, &Make<PictureFigureRecord>},
        {TYPE_POPUP_MARKER, &Make<ChildObjectRecord>},
        {TYPE_BIT_BUTTON, &Make<BitButtonRecord>},
        {TYPE_WORD_BUTTON, &Make<WordButtonRecord>},
        {TYPE_SCREEN_BUTTON, &Make<ScreenButtonRecord>},
        {TYPE_KEY_BUTTON, &Make<KeyButtonRecord>},
        {TYPE_SELECTOR_SWITCH, &Make<SelectorSwitchRecord>},
        {TYPE_POTENTIO_METER, &Make<PotentioMeterRecord>},
        {TYPE_NUM_INPUT, &Make<NumInputRecord>},
        {TYPE_CHR_INPUT, &Make<ChrInputRecord>},
        {TYPE_LAMP, &Make<LampRecord>},
        {TYPE_PICTURE_DISPLAY, &Make<PictureDisplayRecord>},
        {TYPE_MESSAGE_DISPLAY, &Make<MessageDisplayRecord>},
        {TYPE_MESSAGE_SWITCH, &Make<MessageSwitchRecord>},
        {TYPE_ALARM_LIST_DISPLAY, &Make<AlarmListDisplayRecord>},
        {TYPE_ALARM_LOG, &Make<AlarmLogRecord>},
        {TYPE_NUM_DISPLAY, &Make<NumDisplayRecord>},
        {TYPE_BAR_GRAPH, &Make<BarGraphRecord>},
        {TYPE_TREND_CHART, &Make<TrendChartRecord>},
        {TYPE_PIE_CHART, &Make<PieChartRecord>},
        {TYPE_METER, &Make<MeterRecord>},
        {TYPE_CALENDAR, &Make<CalendarRecord>},
        {TYPE_BIT_COMMAND, &Make<BitCommandRecord>},
        {TYPE_WORD_COMMAND, &Make<WordCommandRecord>},
        {TYPE_SCREEN_COMMAND, &Make<ScreenCommandRecord>},
        {TYPE_TIMER, &Make<TimerRecord>},
        {TYPE_PRINT_BUTTON, &Make<PrintButtonRecord>},
        {TYPE_PRINT_COMMAND, &Make<PrintCommandRecord>},
        {TYPE_SCRIPT_COMMAND, &Make<ScriptCommandRecord>},
        {TYPE_MULTI_LAMP, &Make<MultiLampRecord>},
        {TYPE_MULTI_BUTTON, &Make<MultiButtonRecord>},
        {TYPE_MULTI_FUNCTION_COMMAND, &Make<MultiFunctionCommandRecord>},
        {TYPE_VIDEO_DISPLAY, &Make<VideoDisplayRecord>},
    };
    return makers;
}
} // namespace

// The caller becomes the sole owner of the record and must test for null before using it. Each
// call makes a separate object, so filling one record never changes another.
std::unique_ptr<ScreenObjectRecord> KindRecordFactory::Create(int32_t typeCode)
{
    // A lookup with find leaves the table unchanged and reports an unknown code through the end
    // iterator instead of an exception.
    auto found = Makers().find(typeCode);
    // The second member is the function pointer, so the added parentheses call it; for TYPE_PIE
    // this runs Make<ArcFigureRecord>.
    return found != Makers().end() ? found->second() : nullptr;
}
