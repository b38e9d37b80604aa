#include "Records/ScreenObjects/BitCommandRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

BitCommandRecord::BitCommandRecord()
{
    m_KindName = "BitCommand";
    m_TypeCode = TYPE_BIT_COMMAND;
    m_field12 = 0;
}

BitCommandRecord::BitCommandRecord(const BitCommandRecord& source) : PartsRecord()
{
    CopyFrom(source);
}

BitCommandRecord::~BitCommandRecord() = default;

BitCommandRecord& BitCommandRecord::CopyFrom(const BitCommandRecord& source)
{
    if (&source == this)
        return *this;
    PartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_Texts = source.m_Texts;
    return *this;
}
