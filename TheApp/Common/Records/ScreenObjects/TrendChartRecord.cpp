#include "Records/ScreenObjects/TrendChartRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

TrendChartRecord::TrendChartRecord()
{
    SetKind(TYPE_TREND_CHART);
}

TrendChartRecord::TrendChartRecord(const TrendChartRecord& source) : DataPartsRecord()
{
    CopyFrom(source);
}

TrendChartRecord::~TrendChartRecord() = default;

TrendChartRecord& TrendChartRecord::CopyFrom(const TrendChartRecord& source)
{
    if (&source == this)
        return *this;
    DataPartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    m_field7 = source.m_field7;
    m_field8 = source.m_field8;
    m_field9 = source.m_field9;
    m_field10 = source.m_field10;
    m_field11 = source.m_field11;
    m_field12 = source.m_field12;
    m_field13 = source.m_field13;
    m_field14 = source.m_field14;
    m_field15 = source.m_field15;
    m_Pens.Copy(source.m_Pens);
    return *this;
}
