/*
 * Builds the one table that tells the 2.70 serializer which record class stands for each stored
 * type code and which editor record goes with it. It starts from a copy of the 4.10 table, drops
 * every row of the part class and then sets the 2.70 rows one kind at a time. The table is made on
 * the first request and shared from then on. The profiles' MakeEditorRecord270 creates its editor
 * records from it by type code. Because the parts are cleared first, a part kind that gets no row
 * below is unknown to the format instead of falling back to its 4.10 layout.
 */
#include "Format270/Records/RecordFactory270.h"

#include "Format270/Records/OperationKinds270.h"
#include "Format270/Records/CAlarmListDisplayFileRecord.h"
#include "Format270/Records/CAlarmLogFileRecord.h"
#include "Format270/Records/CBarGraphFileRecord.h"
#include "Format270/Records/CCalendarFileRecord.h"
#include "Format270/Records/CChrInputFileRecord.h"
#include "Format270/Records/CLampFileRecord.h"
#include "Format270/Records/CMessageDisplayFileRecord.h"
#include "Format270/Records/CNumDisplayFileRecord.h"
#include "Format270/Records/CNumInputFileRecord.h"
#include "Format270/Records/CPictureDisplayFileRecord.h"
#include "Format270/Records/CTextFigureFileRecord.h"
#include "Format330/Records/CBitCommandFileRecord.h"
#include "Format330/Records/CMeterFileRecord.h"
#include "Format330/Records/CMultiLampFileRecord.h"
#include "Format330/Records/CPotentioMeterFileRecord.h"
#include "Format330/Records/CSelectorSwitchFileRecord.h"
#include "Format330/Records/CTrendChartFileRecord.h"
#include "Format410/Records/CPieChartFileRecord.h"
#include "Format410/Records/CMessageSwitchFileRecord.h"
#include "Format410/Records/CPrintCommandFileRecord.h"
#include "Format410/Records/CScriptCommandFileRecord.h"
#include "Format410/Records/CTimerFileRecord.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace ser270
{
namespace
{
ser410::CRecordFactory Rows270()
{
    // A copy by value, so the removals and replacements below leave the 4.10 format's own table as
    // it is.
    ser410::CRecordFactory factory = ser410::CRecordFactory::Format410();
    // The loop walks the 4.10 table and not the copy, since removing rows from the container being
    // walked would upset the iteration. It has to run before the SetRow calls: run after them, it
    // would remove the new rows of the same type codes.
    for (const ser410::RecordFactoryRow& row : ser410::CRecordFactory::Format410().Rows())
        if (ser410::CRecordFactory::ClassifyTypeCode(row.m_TypeCode) == ser410::RecordClass::Part)
            factory.RemoveRow(row.m_TypeCode);
    // The text figure is the one figure with a 2.70 class; the other figures keep the rows copied
    // from 4.10.
    factory.SetRow(ser410::RecordFactoryRowOf<CTextFigureFileRecord, TextFigureRecord>());
    // The two classes of a row must belong together: the record casts the editor object with
    // dynamic_cast to a reference, which throws std::bad_cast on another type. The unqualified
    // name is the ser270 class; the ser330 one of the same name would compile too, but draws one
    // number a save instead of two and so shifts the numbers of later parts.
    factory.SetRow(ser410::RecordFactoryRowOf<CBitButtonFileRecord, BitButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CBitCommandFileRecord, BitCommandRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CKeyButtonFileRecord, KeyButtonRecord>());
    // The word rows name the StoredWordOperations wrappers, which check the operation before the
    // 3.30 code fills the record.
    factory.SetRow(ser410::RecordFactoryRowOf<CWordButtonFileRecord, WordButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CWordCommandFileRecord, WordCommandRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CScreenButtonFileRecord, ScreenButtonRecord>());
    // The command wraps the 4.10 class where the button wraps the 3.30 one; both get the same
    // check of the change kind, so kind 10 is stored and kind 6 refused.
    factory.SetRow(ser410::RecordFactoryRowOf<CScreenCommandFileRecord, ScreenCommandRecord>());
    // the print operation's, the script command's and the timer's 2.70 bytes are their 3.30 bytes
    factory.SetRow(ser410::RecordFactoryRowOf<ser330::CPrintButtonFileRecord, PrintButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<ser410::CPrintCommandFileRecord, PrintCommandRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<ser410::CScriptCommandFileRecord, ScriptCommandRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<ser410::CTimerFileRecord, TimerRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CLampFileRecord, LampRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CMessageDisplayFileRecord, MessageDisplayRecord>());
    // the message switch's 2.70 bytes are its 4.10 bytes, which start with the extended parts' head too
    factory.SetRow(ser410::RecordFactoryRowOf<ser410::CMessageSwitchFileRecord, MessageSwitchRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CAlarmListDisplayFileRecord, AlarmListDisplayRecord>());
    // the alarm log, bar graph, calendar, character and numeric inputs and numeric display
    factory.SetRow(ser410::RecordFactoryRowOf<CAlarmLogFileRecord, AlarmLogRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CBarGraphFileRecord, BarGraphRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CCalendarFileRecord, CalendarRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CChrInputFileRecord, ChrInputRecord>());
    // The profile's record fields shape the numeric parts as well, such as the input's 24-byte
    // setting block, so a change of layout may belong there and not in this row.
    factory.SetRow(ser410::RecordFactoryRowOf<CNumInputFileRecord, NumInputRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CNumDisplayFileRecord, NumDisplayRecord>());
    // The graphic displays and design parts: their 2.70 bytes are their 3.30 bytes (the pie chart's its
    // 4.10 bytes) without the security levels, which the profile leaves out, and with the profile's
    // revisions in their heads; the picture display checks its offsets against its count.
    factory.SetRow(ser410::RecordFactoryRowOf<ser330::CMeterFileRecord, MeterRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<ser330::CMultiLampFileRecord, MultiLampRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CPictureDisplayFileRecord, PictureDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<ser410::CPieChartFileRecord, PieChartRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<ser330::CPotentioMeterFileRecord, PotentioMeterRecord>());
    // This row and the next reuse 3.30 classes, so what 2.70 orders otherwise has to come from the
    // profile, as selectorOptionTail and trendScaleMinimumFirst do.
    factory.SetRow(ser410::RecordFactoryRowOf<ser330::CSelectorSwitchFileRecord, SelectorSwitchRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<ser330::CTrendChartFileRecord, TrendChartRecord>());
    return factory;
}
} // namespace

const ser410::CRecordFactory& Format270Records()
{
    // Built on the first call and once only, even when threads call together, so no order of
    // static initialisation between source files matters. The reference handed out stays valid
    // until the program's statics are destroyed.
    static const ser410::CRecordFactory factory = Rows270();
    return factory;
}
} // namespace ser270
