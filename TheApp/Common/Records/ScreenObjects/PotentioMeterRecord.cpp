#include "Records/ScreenObjects/PotentioMeterRecord.h"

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
