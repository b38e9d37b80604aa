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

double BarGraphRecord::RangeValue(int index) const
{
    return index == 0 ? m_BaseValue : index == 1 ? m_MinimumValue : index == 2 ? m_MaximumValue : 0.0;
}

void BarGraphRecord::SetRangeValue(int index, double value)
{
    if (index == 0)
        m_BaseValue = value;
    else if (index == 1)
        m_MinimumValue = value;
    else if (index == 2)
        m_MaximumValue = value;
}

void BarGraphRecord::SetRange(double minimum, double maximum, double origin)
{
    m_BaseValue = origin;
    m_MinimumValue = minimum;
    m_MaximumValue = maximum;
}
