#include "PieChartRecord.h"

#include "ScreenObjectTypes.h"

PieChartRecord::PieChartRecord()
{
    m_KindName = "PieChart";
    m_TypeCode = TYPE_PIE_CHART;
}

PieChartRecord::~PieChartRecord() = default;

PieChartRecord& PieChartRecord::CopyFrom(const PieChartRecord& source)
{
    return *this = source;
}
