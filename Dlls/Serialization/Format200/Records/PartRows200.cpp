#include "Format200/Records/CSelectorSwitchFileRecord.h"
#include "Format200/Records/CTimerFileRecord.h"
#include "Format200/Records/CTrendChartFileRecord.h"
#include "Format200/Records/RecordFactory200.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"

namespace ser200
{
void SetPartRows200(ser410::CRecordFactory& factory)
{
    factory.SetRow(ser410::RecordFactoryRowOf<CSelectorSwitchFileRecord, SelectorSwitchRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CTrendChartFileRecord, TrendChartRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CTimerFileRecord, TimerRecord>());
}
} // namespace ser200
