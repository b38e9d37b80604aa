/*
 * Turns an object's type code into a new, empty record of the class that can hold its data, by
 * looking the code up in a fixed table of factories. Two of the record classes also carry a layout
 * member, and the other two functions deal with that: one tells from the type code alone whether
 * layout state is involved, the other finds the member inside a record that already exists.
 * Nothing is kept between calls, so the functions can be called in any order.
 */
#include "UndoRecordKinds.h"

#include "PotentioMeterUndoRecord.h"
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
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/VideoDisplayRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "SelectorSwitchUndoRecord.h"

namespace
{
using Factory = ScreenObjectRecord* (*)();

// Gives each record class a function of the one Factory type, so that the table can hold them side
// by side. The record comes from new and belongs to the caller.
template <class Record> ScreenObjectRecord* Make()
{
    return new Record;
}

struct RecordKind
{
    int32_t typeCode;
    Factory create;
};

// Several codes can share a class: 1 to 5, 7 and 8 all give MultiPointFigureRecord. The codes have
// gaps, and a code in a gap, such as 15 or 525, gets no record. No code appears twice, so the
// order of the rows does not affect the result.
constexpr RecordKind kKinds[] = {
    {0, Make<ColouredFigureRecord>},
    {1, Make<MultiPointFigureRecord>},
    {2, Make<MultiPointFigureRecord>},
    {3, Make<MultiPointFigureRecord>},
    {4, Make<MultiPointFigureRecord>},
    {5, Make<MultiPointFigureRecord>},
    {6, Make<ColouredFigureRecord>},
    {7, Make<MultiPointFigureRecord>},
    {8, Make<MultiPointFigureRecord>},
    {9, Make<RectangleFigureRecord>},
    {10, Make<ColouredFigureRecord>},
    {11, Make<ArcFigureRecord>},
    {12, Make<ArcFigureRecord>},
    {13, Make<TextFigureRecord>},
    {14, Make<PictureFigureRecord>},
    {16, Make<ChildObjectRecord>},
    {501, Make<BitButtonRecord>},
    {502, Make<WordButtonRecord>},
    {503, Make<ScreenButtonRecord>},
    {504, Make<KeyButtonRecord>},
    {505, Make<SelectorSwitchUndoRecord>},
    {506, Make<PotentioMeterUndoRecord>},
    {507, Make<NumInputRecord>},
    {508, Make<ChrInputRecord>},
    {509, Make<LampRecord>},
    {510, Make<PictureDisplayRecord>},
    {511, Make<MessageDisplayRecord>},
    {512, Make<MessageSwitchRecord>},
    {513, Make<AlarmListDisplayRecord>},
    {514, Make<AlarmLogRecord>},
    {515, Make<NumDisplayRecord>},
    {516, Make<BarGraphRecord>},
    {517, Make<TrendChartRecord>},
    {518, Make<PieChartRecord>},
    {519, Make<MeterRecord>},
    {520, Make<CalendarRecord>},
    {521, Make<BitCommandRecord>},
    {522, Make<WordCommandRecord>},
    {523, Make<ScreenCommandRecord>},
    {524, Make<TimerRecord>},
    {526, Make<PrintButtonRecord>},
    {530, Make<PrintCommandRecord>},
    {531, Make<ScriptCommandRecord>},
    {534, Make<MultiLampRecord>},
    {535, Make<MultiButtonRecord>},
    {536, Make<MultiFunctionCommandRecord>},
    {543, Make<VideoDisplayRecord>},
};

// These two codes must stay in step with the table rows whose classes have an m_Layout member;
// otherwise HasLayoutState and LayoutStateOf would disagree about the same object.
constexpr int32_t kSelectorSwitch = 505;
constexpr int32_t kPotentioMeter = 506;
} // namespace

ScreenObjectRecord* UndoRecordKinds::CreateRecord(int32_t typeCode)
{
    for (const RecordKind& kind : kKinds)
        if (kind.typeCode == typeCode)
            return kind.create();
    return nullptr;
}

bool UndoRecordKinds::HasLayoutState(int32_t typeCode)
{
    return typeCode == kSelectorSwitch || typeCode == kPotentioMeter;
}

CPartLayout* UndoRecordKinds::LayoutStateOf(ScreenObjectRecord* record)
{
    // The cast tests the record's real class, so a null record or one of another class falls
    // through to the null at the end. The address returned points into the record and is valid
    // only while the record lives.
    if (auto* selector = dynamic_cast<SelectorSwitchUndoRecord*>(record))
        return &selector->m_Layout;
    if (auto* potentiometer = dynamic_cast<PotentioMeterUndoRecord*>(record))
        return &potentiometer->m_Layout;
    return nullptr;
}
