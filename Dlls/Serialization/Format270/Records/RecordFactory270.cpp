#include "Format270/Records/RecordFactory270.h"

#include "Format270/Records/CTextFigureFileRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"

namespace ser270
{
namespace
{
ser410::CRecordFactory Rows270()
{
    ser410::CRecordFactory factory = ser410::CRecordFactory::Format410();
    for (const ser410::RecordFactoryRow& row : ser410::CRecordFactory::Format410().Rows())
        if (ser410::CRecordFactory::ClassifyTypeCode(row.m_TypeCode) == ser410::RecordClass::Part)
            factory.RemoveRow(row.m_TypeCode);
    factory.SetRow(ser410::RecordFactoryRowOf<CTextFigureFileRecord, TextFigureRecord>());
    return factory;
}
} // namespace

const ser410::CRecordFactory& Format270Records()
{
    static const ser410::CRecordFactory factory = Rows270();
    return factory;
}
} // namespace ser270
