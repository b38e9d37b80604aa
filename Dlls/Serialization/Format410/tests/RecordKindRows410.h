// The format-4.10 rows of the record-kind harness, and the field values they share with the kinds'
// own tests: a numeric display, a potentiometer over its design layout, a message switch and a trend
// chart, each with the bytes its layout table gives.
#pragma once
#include <vector>

#include <windows.h>

#include "RecordKindHarness.h"

class DeviceManagerDouble;
class NumDisplayRecord;
class PotentioMeterRecord;
class TrendChartRecord;
class ServiceDoubles;

namespace ser410
{
class CMessageSwitchFileRecord;
}

namespace rows410
{
// The numeric display "N1" with both lists of its design, three addresses, limits and an extra block.
void FillNumDisplay(NumDisplayRecord& display, DeviceManagerDouble& devices);
// The potentiometer "Flow" of a real value at D300 in groups 3 and 5.
void FillPotentioMeter(PotentioMeterRecord& meter, DeviceManagerDouble& devices);
// The representation manager's layout of the potentiometer: the body at (10, 20) to (109, 59) of the
// part, the face and the two items inside it; every design has one item in its second list.
LRESULT PotentioMeterDesign(UINT message, LPARAM lParam);
// The trend chart "Tr01" of three pens in signed 16-bit values, its first scale shown with a label.
void FillTrendChart(TrendChartRecord& chart, DeviceManagerDouble& devices, ServiceDoubles& services);
// The stored switch "Sw" of two entries, its group 200 on a base screen.
void FillMessageSwitch(ser410::CMessageSwitchFileRecord& record);

std::vector<RecordKindRow> Rows();
} // namespace rows410
