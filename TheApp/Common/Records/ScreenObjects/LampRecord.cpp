#include "Records/ScreenObjects/LampRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

LampRecord::LampRecord()
{
    SetKind(TYPE_LAMP);
}

LampRecord::LampRecord(const LampRecord& source) : ButtonPartsRecord()
{
    CopyFrom(source);
}

LampRecord::~LampRecord() = default;

LampRecord& LampRecord::CopyFrom(const LampRecord& source)
{
    if (&source == this)
        return *this;
    ButtonPartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    return *this;
}
