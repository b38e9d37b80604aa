#include "Records/ScreenObjects/ButtonPartsRecord.h"

ButtonPartsRecord::ButtonPartsRecord()
{
    PartsRecord::m_field18 = 1;
}

ButtonPartsRecord::ButtonPartsRecord(const ButtonPartsRecord& source) : PartsRecord()
{
    CopyFrom(source);
}

ButtonPartsRecord::~ButtonPartsRecord() = default;

ButtonPartsRecord& ButtonPartsRecord::CopyFrom(const ButtonPartsRecord& source)
{
    if (&source == this)
        return *this;
    PartsRecord::CopyFrom(source);
    m_ButtonColour = source.m_ButtonColour;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_ButtonSize = source.m_ButtonSize;
    return *this;
}
