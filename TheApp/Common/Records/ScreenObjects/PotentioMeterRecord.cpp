#include "Records/ScreenObjects/PotentioMeterRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

PotentioMeterRecord::PotentioMeterRecord()
{
    m_KindName = "PotentioMeter";
    m_TypeCode = TYPE_POTENTIO_METER;
}

PotentioMeterRecord::PotentioMeterRecord(const PotentioMeterRecord& source) : PartsRecord()
{
    CopyFrom(source);
}

PotentioMeterRecord::~PotentioMeterRecord() = default;

PotentioMeterRecord& PotentioMeterRecord::CopyFrom(const PotentioMeterRecord& source)
{
    if (&source == this)
        return *this;
    PartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_RangeMaximum = source.m_RangeMaximum;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    return *this;
}
