#include "Records/ScreenObjects/BitButtonRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

BitButtonRecord::BitButtonRecord()
{
    m_KindName = "BitButton";
    m_TypeCode = TYPE_BIT_BUTTON;
    m_field12 = 0;
    m_field9 = 0;
}

BitButtonRecord::BitButtonRecord(const BitButtonRecord& source) : ButtonPartsRecord()
{
    CopyFrom(source);
}

BitButtonRecord::~BitButtonRecord() = default;

BitButtonRecord& BitButtonRecord::CopyFrom(const BitButtonRecord& source)
{
    if (&source == this)
        return *this;
    ButtonPartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    PartsRecord::m_field12 = source.PartsRecord::m_field12;
    PartAppearanceRecord::m_field9 = source.PartAppearanceRecord::m_field9;
    return *this;
}
