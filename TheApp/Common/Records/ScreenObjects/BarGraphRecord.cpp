#include "Records/ScreenObjects/BarGraphRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

BarGraphRecord::BarGraphRecord()
{
    m_KindName = "BarGraph";
    m_TypeCode = TYPE_BAR_GRAPH;
}

BarGraphRecord::BarGraphRecord(const BarGraphRecord& source) : DataPartsRecord()
{
    CopyFrom(source);
}

BarGraphRecord::~BarGraphRecord() = default;

BarGraphRecord& BarGraphRecord::CopyFrom(const BarGraphRecord& source)
{
    if (&source == this)
        return *this;
    DataPartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_Range = source.m_Range;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_Blocks.Copy(source.m_Blocks);
    m_field6 = source.m_field6;
    return *this;
}
