#include "Format330/Records/RecordFactory330.h"

#include "Format330/Records/ButtonKinds330.h"
#include "Format330/Records/CAlarmListDisplayFileRecord.h"
#include "Format330/Records/CBitCommandFileRecord.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"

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
    return factory;
}
} // namespace

const ser410::CRecordFactory& Format330Records()
{
    static const ser410::CRecordFactory factory = Rows330();
    return factory;
}
} // namespace ser330
