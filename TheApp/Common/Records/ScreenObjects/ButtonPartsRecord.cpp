#include "Records/ScreenObjects/ButtonPartsRecord.h"

ButtonPartsRecord::ButtonPartsRecord()
{
    PartsRecord::m_HorizontalAlignment = 1;
}

ButtonPartsRecord::~ButtonPartsRecord() = default;

ButtonPartsRecord& ButtonPartsRecord::CopyFrom(const ButtonPartsRecord& source)
{
    return *this = source;
}
