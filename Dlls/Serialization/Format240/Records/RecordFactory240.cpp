#include "Format240/Records/RecordFactory240.h"

#include "Format230/Records/RecordFactory230.h"
#include "Format240/Records/CBarGraphFileRecord.h"
#include "Format240/Records/CTrendChartFileRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"

namespace ser240
{
namespace
{
ser410::CRecordFactory Rows240()
{
    ser410::CRecordFactory factory = ser230::Format230Records();
    ser230::SetShapeFigureRows(factory, /*countsLastPixel*/ true);
    factory.SetRow(ser410::RecordFactoryRowOf<CBarGraphFileRecord, BarGraphRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CTrendChartFileRecord, TrendChartRecord>());
    return factory;
}
} // namespace

const ser410::CRecordFactory& Format240Records()
{
    static const ser410::CRecordFactory factory = Rows240();
    return factory;
}
} // namespace ser240
