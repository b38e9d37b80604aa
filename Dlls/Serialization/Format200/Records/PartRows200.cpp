#include "Format200/Records/CAlarmListDisplayFileRecord.h"
#include "Format200/Records/CAlarmLogFileRecord.h"
#include "Format200/Records/CBarGraphFileRecord.h"
#include "Format200/Records/CBitButtonFileRecord.h"
#include "Format200/Records/CBitCommandFileRecord.h"
#include "Format200/Records/CCalendarFileRecord.h"
#include "Format200/Records/CChrInputFileRecord.h"
#include "Format200/Records/CKeyButtonFileRecord.h"
#include "Format200/Records/CLampFileRecord.h"
#include "Format200/Records/CMessageDisplayFileRecord.h"
#include "Format200/Records/CMessageSwitchFileRecord.h"
#include "Format200/Records/CMeterFileRecord.h"
#include "Format200/Records/CNumDisplayFileRecord.h"
#include "Format200/Records/CNumInputFileRecord.h"
#include "Format200/Records/CPictureDisplayFileRecord.h"
#include "Format200/Records/CPieChartFileRecord.h"
#include "Format200/Records/CPotentioMeterFileRecord.h"
#include "Format200/Records/CScreenButtonFileRecord.h"
#include "Format200/Records/CScreenCommandFileRecord.h"
#include "Format200/Records/CSelectorSwitchFileRecord.h"
#include "Format200/Records/CTimerFileRecord.h"
#include "Format200/Records/CTrendChartFileRecord.h"
#include "Format200/Records/CWordButtonFileRecord.h"
#include "Format200/Records/CWordCommandFileRecord.h"
#include "Format200/Records/RecordFactory200.h"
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

namespace ser200
{
void SetPartRows200(ser410::CRecordFactory& factory)
{
    factory.SetRow(ser410::RecordFactoryRowOf<CSelectorSwitchFileRecord, SelectorSwitchRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CTrendChartFileRecord, TrendChartRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CTimerFileRecord, TimerRecord>());
    // the buttons and commands
    factory.SetRow(ser410::RecordFactoryRowOf<CBitButtonFileRecord, BitButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CWordButtonFileRecord, WordButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CScreenButtonFileRecord, ScreenButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CKeyButtonFileRecord, KeyButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CBitCommandFileRecord, BitCommandRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CWordCommandFileRecord, WordCommandRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CScreenCommandFileRecord, ScreenCommandRecord>());
    // the message, numeric and character parts
    factory.SetRow(ser410::RecordFactoryRowOf<CMessageDisplayFileRecord, MessageDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CMessageSwitchFileRecord, MessageSwitchRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CNumDisplayFileRecord, NumDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CNumInputFileRecord, NumInputRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CChrInputFileRecord, ChrInputRecord>());
    // the gauges and the bar graph
    factory.SetRow(ser410::RecordFactoryRowOf<CMeterFileRecord, MeterRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CPieChartFileRecord, PieChartRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CPotentioMeterFileRecord, PotentioMeterRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CBarGraphFileRecord, BarGraphRecord>());
    // the lamp, the picture display and the calendar
    factory.SetRow(ser410::RecordFactoryRowOf<CLampFileRecord, LampRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CPictureDisplayFileRecord, PictureDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CCalendarFileRecord, CalendarRecord>());
    // the alarm parts
    factory.SetRow(ser410::RecordFactoryRowOf<CAlarmListDisplayFileRecord, AlarmListDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CAlarmLogFileRecord, AlarmLogRecord>());
}
} // namespace ser200
