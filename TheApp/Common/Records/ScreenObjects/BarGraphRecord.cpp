#include "Records/ScreenObjects/BarGraphRecord.h"

#include <cstring>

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
    double value = 0.0;
    std::memcpy(&value, &m_Range[2 * index], sizeof(value));
    return value;
}

void BarGraphRecord::SetRange(double minimum, double maximum, double origin)
{
    std::memcpy(&m_Range[0], &origin, sizeof(origin));
    std::memcpy(&m_Range[2], &minimum, sizeof(minimum));
    std::memcpy(&m_Range[4], &maximum, sizeof(maximum));
}
