/*
 * Builds the table that leads from a type code to the file record and the editor record of format
 * 3.30. It starts from the 4.10 table, drops the rows classed as parts and sets a row for each
 * part kind this format takes, with a 3.30 class or, where the bytes are the same, the 4.10 one.
 * Format330Records makes the table once and hands out that one object, from which the profiles'
 * MakeEditorRecord330 creates its editor records.
 */
#include "Format330/Records/RecordFactory330.h"

#include "Format330/Records/ButtonKinds330.h"
#include "Format330/Records/CAlarmListDisplayFileRecord.h"
#include "Format330/Records/CAlarmLogFileRecord.h"
#include "Format330/Records/CBarGraphFileRecord.h"
#include "Format330/Records/CBitCommandFileRecord.h"
#include "Format330/Records/CCalendarFileRecord.h"
#include "Format330/Records/CChrInputFileRecord.h"
#include "Format330/Records/CKeyCommandFileRecord.h"
#include "Format330/Records/CMeterFileRecord.h"
#include "Format330/Records/CMultiButtonFileRecord.h"
#include "Format330/Records/CMultiFunctionCommandFileRecord.h"
#include "Format330/Records/CMultiLampFileRecord.h"
#include "Format330/Records/CNumDisplayFileRecord.h"
#include "Format330/Records/CNumInputFileRecord.h"
#include "Format330/Records/CPictureDisplayFileRecord.h"
#include "Format330/Records/CPotentioMeterFileRecord.h"
#include "Format330/Records/CSelectorSwitchFileRecord.h"
#include "Format330/Records/CTrendChartFileRecord.h"
#include "Format330/Records/CWordCommandFileRecord.h"
#include "Format410/Records/CLampFileRecord.h"
#include "Format410/Records/CMessageDisplayFileRecord.h"
#include "Format410/Records/CMessageSwitchFileRecord.h"
#include "Format410/Records/CPieChartFileRecord.h"
#include "Format410/Records/CPrintCommandFileRecord.h"
#include "Format410/Records/CScreenCommandFileRecord.h"
#include "Format410/Records/CScriptCommandFileRecord.h"
#include "Format410/Records/CTimerFileRecord.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScriptButtonRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace ser330
{
namespace
{
// Clearing the parts first makes the list below the full statement of the part kinds this format
// takes. A part kind added to the 4.10 table later does not reach 3.30 by itself; it needs its own
// SetRow line here.
ser410::CRecordFactory Rows330()
{
    // Held by value, so that the removals and new rows below change this table alone.
    ser410::CRecordFactory factory = ser410::CRecordFactory::Format410();
    // The loop walks the 4.10 rows and removes from the copy, because removing from the table
    // being walked would disturb the iteration. A figure's code, such as 0, is not classed as a
    // part and keeps its 4.10 row, while 513 loses its row here and gets the 3.30 class just
    // below.
    for (const ser410::RecordFactoryRow& row : ser410::CRecordFactory::Format410().Rows())
        if (ser410::CRecordFactory::ClassifyTypeCode(row.m_TypeCode) == ser410::RecordClass::Part)
            factory.RemoveRow(row.m_TypeCode);
    // No type code is passed: the row takes it from the two classes, the file record first and the
    // editor record it converts to and from second.
    factory.SetRow(ser410::RecordFactoryRowOf<CAlarmListDisplayFileRecord, AlarmListDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CAlarmLogFileRecord, AlarmLogRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CBarGraphFileRecord, BarGraphRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CMeterFileRecord, MeterRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CPictureDisplayFileRecord, PictureDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CNumDisplayFileRecord, NumDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CNumInputFileRecord, NumInputRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CCalendarFileRecord, CalendarRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CChrInputFileRecord, ChrInputRecord>());
    // The namespace decides the layout, as both formats have a class of this name. Written with
    // ser410:: this row would store revision 10 and the longer pens, where 3.30 has revision 1 and
    // pens of 4 bytes.
    factory.SetRow(ser410::RecordFactoryRowOf<CTrendChartFileRecord, TrendChartRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CMultiLampFileRecord, MultiLampRecord>());
    // the message display's, the message switch's, the pie chart's and the lamp's 3.30 bytes are their
    // 4.10 bytes (the lamp's label bitmaps in the panel's rows, as the profile has them)
    factory.SetRow(ser410::RecordFactoryRowOf<ser410::CMessageDisplayFileRecord, MessageDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<ser410::CMessageSwitchFileRecord, MessageSwitchRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<ser410::CPieChartFileRecord, PieChartRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<ser410::CLampFileRecord, LampRecord>());
    // The button classes are declared together in ButtonKinds330.h, so they have no headers of
    // their own among the includes.
    factory.SetRow(ser410::RecordFactoryRowOf<CBitButtonFileRecord, BitButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CBitCommandFileRecord, BitCommandRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CScreenButtonFileRecord, ScreenButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CKeyButtonFileRecord, KeyButtonRecord>());
    // As an object of its own the key command converts to a KeyCommandRecord; inside a group the
    // same file record becomes a KeyButtonRecord through the steps in GroupMemberRows330.cpp.
    factory.SetRow(ser410::RecordFactoryRowOf<CKeyCommandFileRecord, KeyCommandRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CWordButtonFileRecord, WordButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CWordCommandFileRecord, WordCommandRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CPrintButtonFileRecord, PrintButtonRecord>());
    // the screen and print commands' 3.30 bytes are their 4.10 bytes
    factory.SetRow(ser410::RecordFactoryRowOf<ser410::CScreenCommandFileRecord, ScreenCommandRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<ser410::CPrintCommandFileRecord, PrintCommandRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CScriptButtonFileRecord, ScriptButtonRecord>());
    // the script command's and the timer's 3.30 bytes are their 4.10 bytes
    factory.SetRow(ser410::RecordFactoryRowOf<ser410::CScriptCommandFileRecord, ScriptCommandRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<ser410::CTimerFileRecord, TimerRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CPotentioMeterFileRecord, PotentioMeterRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CSelectorSwitchFileRecord, SelectorSwitchRecord>());
    // The two groups store their members as complete 3.30 records, whose kinds come from
    // MemberRows330 and not from the rows set here.
    factory.SetRow(ser410::RecordFactoryRowOf<CMultiButtonFileRecord, MultiButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CMultiFunctionCommandFileRecord, MultiFunctionCommandRecord>());
    return factory;
}
} // namespace

// The 3.30 and 3.42 profiles share this table, so a changed row changes the builds of both.
const ser410::CRecordFactory& Format330Records()
{
    static const ser410::CRecordFactory factory = Rows330();
    return factory;
}
} // namespace ser330
