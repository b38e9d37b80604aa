/*
 * Sets the potentiometer's kind and type code and converts its lower limit between a double and
 * raw bytes.
 */
#include "Records/ScreenObjects/PotentioMeterRecord.h"

#include <cstring>

#include "Records/ScreenObjects/ScreenObjectTypes.h"

PotentioMeterRecord::PotentioMeterRecord()
{
    m_KindName = "PotentioMeter";
    m_TypeCode = TYPE_POTENTIO_METER;
}

PotentioMeterRecord::~PotentioMeterRecord() = default;

PotentioMeterRecord& PotentioMeterRecord::CopyFrom(const PotentioMeterRecord& source)
{
    return *this = source;
}

// The first value is kept as the eight bytes of a double.
double PotentioMeterRecord::Value3168() const
{
    double value = 0.0;
    // Copied bytewise because a byte array carries no alignment guarantee for a double; the
    // default zero bytes read as 0.0.
    std::memcpy(&value, m_LowerLimit.data(), sizeof(value));
    return value;
}

void PotentioMeterRecord::SetValue3168(double value)
{
    std::memcpy(m_LowerLimit.data(), &value, sizeof(value));
}
