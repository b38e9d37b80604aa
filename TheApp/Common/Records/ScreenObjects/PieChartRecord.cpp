/*
 * Stamps the record with its kind name and type code; copying is memberwise and includes the
 * sector array.
 */
#include "Records/ScreenObjects/PieChartRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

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
