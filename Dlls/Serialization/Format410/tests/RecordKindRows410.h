// The format-4.10 rows of the record-kind harness, and the field values they share with the kinds'
// own tests: a numeric display, a potentiometer over its design layout (DesignLayoutDoubles.h), a
// message switch and a trend chart, each with the bytes its layout table gives.
#pragma once
#include <vector>

#include <windows.h>

#include "RecordKindHarness.h"

class DeviceManagerDouble;
class NumDisplayRecord;
class PotentioMeterRecord;
class TrendChartRecord;
class ServiceDoubles;

namespace rows410
{
// The numeric display of the shared fills (PartRecordFills.h) with a picture design.
void FillNumDisplay(NumDisplayRecord& display, DeviceManagerDouble& devices);
// The potentiometer "Flow" of a real value at D300 in groups 3 and 5.
void FillPotentioMeter(PotentioMeterRecord& meter, DeviceManagerDouble& devices);
// The trend chart "Tr01" of three pens in signed 16-bit values, its first scale shown with a label.
void FillTrendChart(TrendChartRecord& chart, DeviceManagerDouble& devices, ServiceDoubles& services);

std::vector<RecordKindRow> Rows();
} // namespace rows410
