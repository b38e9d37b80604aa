#include "Records/ScreenObjects/TrendChartRecord.h"

#include <cstring>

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

// The minimum is kept as the two words of a double, low word first.
double TrendChartRecord::ScaleMinimum() const
{
    double minimum = 0.0;
    std::memcpy(&minimum, m_ScaleMinimum.data(), sizeof minimum);
    return minimum;
}

void TrendChartRecord::SetScaleMinimum(double minimum)
{
    std::memcpy(m_ScaleMinimum.data(), &minimum, sizeof minimum);
}
