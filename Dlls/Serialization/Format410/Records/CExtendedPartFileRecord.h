// The base of the part records of format 4.10 that store, after the 12-byte part header, a reserved
// device address (device 122, station 0, bit 0, address 0) and four reserved bytes (AlarmListDisplay,
// AlarmLog, ChrInput, MessageSwitch, Meter, MultiLamp, NumInput, PieChart, PotentioMeter,
// SelectorSwitch). Its 24 bytes, its numbering in the counter it shares with CCommandFileRecord and its
// two code maps (NormalizeCode012 is MapCode2ToFile: 0, 1 and 2 kept, any other 0; NormalizeCode12 is
// MapCode2ToEditor: 1 and 2 kept, any other 0) are those of the format-4.70 base of the same bytes, so
// both formats share it.
#pragma once
#include "Format410/Records/CPartFileRecord.h"
#include "Records/PartBases/CNoConditionPartFileRecord.h"

namespace ser410
{
using CExtendedPartFileRecord = ::CNoConditionPartFileRecord;
} // namespace ser410
