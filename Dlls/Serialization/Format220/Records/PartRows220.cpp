// The part records whose stored record differs from format 2.00's: the commands with the trigger block
// in their header, the inputs, the selector switch and the potentiometer with a value and the trigger
// block after their blocks, the buttons with a value after their texts, the alarm log with its longer
// log block, the lamp with the trigger block in its header, the picture display with its size in a
// longer display block; the alarm list display, the numeric display, the bar graph, the pie chart and
// the meter, the calendar, the message parts and the trend chart, whose bytes are 2.00's, with the 2.60
// and 2.30 references.
#include "Format200/Records/CBarGraphFileRecord.h"
#include "Format200/Records/CBitButtonFileRecord.h"
#include "Format200/Records/CKeyButtonFileRecord.h"
#include "Format200/Records/CMeterFileRecord.h"
#include "Format200/Records/CNumDisplayFileRecord.h"
#include "Format200/Records/CPieChartFileRecord.h"
#include "Format200/Records/CScreenButtonFileRecord.h"
#include "Format200/Records/CScreenCommandFileRecord.h"
#include "Format200/Records/CTimerFileRecord.h"
#include "Format200/Records/CWordCommandFileRecord.h"
#include "Format220/Records/CAlarmListDisplayFileRecord220.h"
#include "Format220/Records/CAlarmLogFileRecord220.h"
#include "Format220/Records/CBitCommandFileRecord220.h"
#include "Format220/Records/CButton220.h"
#include "Format220/Records/CCalendarFileRecord220.h"
#include "Format220/Records/CLampFileRecord220.h"
#include "Format220/Records/CLaterReferences220.h"
#include "Format220/Records/CMessageDisplayFileRecord220.h"
#include "Format220/Records/CMessageSwitchFileRecord220.h"
#include "Format220/Records/CPictureDisplayFileRecord220.h"
#include "Format220/Records/CPotentioMeterFileRecord220.h"
#include "Format220/Records/CSelectorSwitchFileRecord220.h"
#include "Format220/Records/CTrailingTrigger220.h"
#include "Format220/Records/CTrendChartFileRecord220.h"
#include "Format220/Records/CTriggeredCommand220.h"
#include "Format220/Records/CWordButtonFileRecord220.h"
#include "Format220/Records/InputRecords220.h"
#include "Format220/Records/RecordFactory220.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace ser220
{
namespace
{
using ser410::RecordFactoryRowOf;
} // namespace

void SetPartRows220(ser410::CRecordFactory& factory)
{
    factory.SetRow(RecordFactoryRowOf<CBitCommandFileRecord220, BitCommandRecord>());
    factory.SetRow(
        RecordFactoryRowOf<CTriggeredCommand220<ser200::CWordCommandFileRecord>, WordCommandRecord>());
    factory.SetRow(
        RecordFactoryRowOf<CTriggeredCommand220<ser200::CScreenCommandFileRecord>, ScreenCommandRecord>());
    factory.SetRow(RecordFactoryRowOf<CTriggeredCommand220<ser200::CTimerFileRecord>, TimerRecord>());
    factory.SetRow(RecordFactoryRowOf<CNumInputFileRecord220, NumInputRecord>());
    factory.SetRow(RecordFactoryRowOf<CChrInputFileRecord220, ChrInputRecord>());
    factory.SetRow(RecordFactoryRowOf<CSelectorSwitchFileRecord220, SelectorSwitchRecord>());
    factory.SetRow(RecordFactoryRowOf<CPotentioMeterFileRecord220, PotentioMeterRecord>());
    factory.SetRow(RecordFactoryRowOf<CAlarmListDisplayFileRecord220, AlarmListDisplayRecord>());
    factory.SetRow(RecordFactoryRowOf<CAlarmLogFileRecord220, AlarmLogRecord>());
    factory.SetRow(RecordFactoryRowOf<CLampFileRecord220, LampRecord>());
    factory.SetRow(RecordFactoryRowOf<CLaterReferences220<ser200::CNumDisplayFileRecord, ::CNumDisplayFileRecord>,
                                      NumDisplayRecord>());
    factory.SetRow(RecordFactoryRowOf<CLaterReferences220<ser200::CBarGraphFileRecord, ::CBarGraphFileRecord>,
                                      BarGraphRecord>());
    factory.SetRow(RecordFactoryRowOf<CLaterReferences220<ser200::CPieChartFileRecord, ::CPieChartFileRecord>,
                                      PieChartRecord>());
    factory.SetRow(
        RecordFactoryRowOf<CLaterReferences220<ser200::CMeterFileRecord, ::CMeterFileRecord>, MeterRecord>());
    factory.SetRow(RecordFactoryRowOf<CPictureDisplayFileRecord220, PictureDisplayRecord>());
    factory.SetRow(RecordFactoryRowOf<CCalendarFileRecord220, CalendarRecord>());
    factory.SetRow(RecordFactoryRowOf<CMessageDisplayFileRecord220, MessageDisplayRecord>());
    factory.SetRow(RecordFactoryRowOf<CMessageSwitchFileRecord220, MessageSwitchRecord>());
    factory.SetRow(RecordFactoryRowOf<CTrendChartFileRecord220, TrendChartRecord>());
    factory.SetRow(RecordFactoryRowOf<CButton220<ser200::CBitButtonFileRecord>, BitButtonRecord>());
    factory.SetRow(RecordFactoryRowOf<CWordButtonFileRecord220, WordButtonRecord>());
    factory.SetRow(RecordFactoryRowOf<CButton220<ser200::CScreenButtonFileRecord>, ScreenButtonRecord>());
    factory.SetRow(RecordFactoryRowOf<CButton220<ser200::CKeyButtonFileRecord>, KeyButtonRecord>());
}
} // namespace ser220
