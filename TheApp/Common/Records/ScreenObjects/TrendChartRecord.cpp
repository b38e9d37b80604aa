#include "Records/ScreenObjects/TrendChartRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

TrendChartRecord::TrendChartRecord()
{
    SetKind(TYPE_TREND_CHART);
}

TrendChartRecord::~TrendChartRecord() = default;

TrendChartRecord& TrendChartRecord::CopyFrom(const TrendChartRecord& source)
{
    return *this = source;
}
