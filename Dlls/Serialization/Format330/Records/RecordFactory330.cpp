#include "Format330/Records/RecordFactory330.h"

#include "Format330/Records/ButtonKinds330.h"
#include "Format330/Records/CAlarmListDisplayFileRecord.h"
#include "Format330/Records/CBitCommandFileRecord.h"
#include "Format410/Records/CScreenCommandFileRecord.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"

namespace ser330
{
namespace
{
ser410::CRecordFactory Rows330()
{
    ser410::CRecordFactory factory = ser410::CRecordFactory::Format410();
    for (const ser410::RecordFactoryRow& row : ser410::CRecordFactory::Format410().Rows())
        if (ser410::CRecordFactory::ClassifyTypeCode(row.m_TypeCode) == ser410::RecordClass::Part)
            factory.RemoveRow(row.m_TypeCode);
    factory.SetRow(ser410::RecordFactoryRowOf<CAlarmListDisplayFileRecord, AlarmListDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CBitButtonFileRecord, BitButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CBitCommandFileRecord, BitCommandRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CScreenButtonFileRecord, ScreenButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CKeyButtonFileRecord, KeyButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CWordButtonFileRecord, WordButtonRecord>());
    // the screen command's 3.30 bytes are its 4.10 bytes
    factory.SetRow(ser410::RecordFactoryRowOf<ser410::CScreenCommandFileRecord, ScreenCommandRecord>());
    return factory;
}
} // namespace

const ser410::CRecordFactory& Format330Records()
{
    static const ser410::CRecordFactory factory = Rows330();
    return factory;
}
} // namespace ser330
