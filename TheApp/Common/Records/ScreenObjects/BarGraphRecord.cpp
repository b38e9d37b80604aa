#include "Records/ScreenObjects/BarGraphRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

BarGraphRecord::BarGraphRecord()
{
    m_KindName = "BarGraph";
    m_TypeCode = TYPE_BAR_GRAPH;
}

BarGraphRecord::~BarGraphRecord() = default;

BarGraphRecord& BarGraphRecord::CopyFrom(const BarGraphRecord& source)
{
    return *this = source;
}
