#include "Records/ScreenObjects/PieChartRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

PieChartRecord::PieChartRecord()
{
    m_KindName = "PieChart";
    m_TypeCode = TYPE_PIE_CHART;
}

PieChartRecord::PieChartRecord(const PieChartRecord& source) : PartsRecord()
{
    CopyFrom(source);
}

PieChartRecord::~PieChartRecord() = default;

PieChartRecord& PieChartRecord::CopyFrom(const PieChartRecord& source)
{
    if (&source == this)
        return *this;
    PartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_Sectors.Copy(source.m_Sectors);
    return *this;
}
