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
    std::memcpy(&value, m_field2.data(), sizeof(value));
    return value;
}

void MeterRecord::SetScaleMinimum(double value)
{
    std::memcpy(m_field2.data(), &value, sizeof(value));
}

uint32_t MeterRecord::BandColour(int band) const
{
    const uint32_t colours[] = {m_field7, m_field8, m_field9, m_field10, m_field11};
    return band >= 1 && band <= 5 ? colours[band - 1] : 0;
}
