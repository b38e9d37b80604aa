#include "Format290/Records/RecordFactory290.h"

#include "Format270/Records/RecordFactory270.h"
#include "Format290/Records/CAlarmLogFileRecord.h"
#include "Format290/Records/CBarGraphFileRecord.h"
#include "Format290/Records/ScreenChangeKinds290.h"
#include "Format330/Records/CNumDisplayFileRecord.h"
#include "Format330/Records/CNumInputFileRecord.h"
#include "Format410/Records/CLampFileRecord.h"
#include "Format410/Records/CTextFigureFileRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"

namespace ser290
{
namespace
{
ser410::CRecordFactory Rows290()
{
    ser410::CRecordFactory factory = ser270::Format270Records();
    // The text figure converts its bitmap kind (the writing direction) both ways, which 2.70 keeps as
    // read: it is the later formats' record.
    factory.SetRow(ser410::RecordFactoryRowOf<ser410::CTextFigureFileRecord, TextFigureRecord>());
    // The lamp keeps its separate-texts flag and leaves the second label's length 0, as the later
    // formats' lamp does, where 2.70 counts that label and keeps no flag.
    factory.SetRow(ser410::RecordFactoryRowOf<ser410::CLampFileRecord, LampRecord>());
    // The alarm log stores its first design number as its design number.
    factory.SetRow(ser410::RecordFactoryRowOf<CAlarmLogFileRecord, AlarmLogRecord>());
    // The bar graph stores the part block and a trigger where 2.70 stores the extended parts' head, and
    // keeps a range from addresses and the parts option.
    factory.SetRow(ser410::RecordFactoryRowOf<CBarGraphFileRecord, BarGraphRecord>());
    // The numeric display and input, which 2.70 does not store, are the 3.30 records with their expression
    // blocks; the profile leaves out their decimal-point character.
    factory.SetRow(ser410::RecordFactoryRowOf<ser330::CNumDisplayFileRecord, NumDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<ser330::CNumInputFileRecord, NumInputRecord>());
    // A popup target stores the addresses of its position after the screen number's; the profile adds
    // the change kinds 6 to 9 to 2.70's.
    factory.SetRow(ser410::RecordFactoryRowOf<CScreenButtonFileRecord, ScreenButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CScreenCommandFileRecord, ScreenCommandRecord>());
    return factory;
}
} // namespace

const ser410::CRecordFactory& Format290Records()
{
    static const ser410::CRecordFactory factory = Rows290();
    return factory;
}
} // namespace ser290
