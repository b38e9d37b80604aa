/*
 * Tags each new record with the trend chart kind and copies records by plain assignment.
 */
#include "TrendChartRecord.h"

#include "ScreenObjectTypes.h"

TrendChartRecord::TrendChartRecord()
{
    SetKind(TYPE_TREND_CHART);
}

TrendChartRecord::~TrendChartRecord() = default;

TrendChartRecord& TrendChartRecord::CopyFrom(const TrendChartRecord& source)
{
    return *this = source;
}
