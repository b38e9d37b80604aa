#include "Records/ScreenObjects/MeterRecord.h"

#include <cstring>

#include "Records/ScreenObjects/ScreenObjectTypes.h"

MeterRecord::MeterRecord()
{
    SetKind(TYPE_METER);
}

MeterRecord::~MeterRecord() = default;

MeterRecord& MeterRecord::CopyFrom(const MeterRecord& source)
{
    return *this = source;
}

// The minimum is kept as the eight bytes of a double.
double MeterRecord::ScaleMinimum() const
{
    double value = 0.0;
    std::memcpy(&value, m_ScaleMinimum.data(), sizeof(value));
    return value;
}

void MeterRecord::SetScaleMinimum(double value)
{
    std::memcpy(m_ScaleMinimum.data(), &value, sizeof(value));
}

uint32_t MeterRecord::BandColour(int band) const
{
    const uint32_t colours[] = {m_ZoneColour1, m_ZoneColour2, m_ZoneColour3, m_ZoneColour4, m_ZoneColour5};
    return band >= 1 && band <= 5 ? colours[band - 1] : 0;
}
