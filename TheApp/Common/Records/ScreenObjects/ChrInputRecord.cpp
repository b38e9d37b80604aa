#include "Records/ScreenObjects/ChrInputRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

ChrInputRecord::ChrInputRecord()
{
    m_KindName = "ChrInput";
    m_TypeCode = TYPE_CHR_INPUT;
}

ChrInputRecord::ChrInputRecord(const ChrInputRecord& source) : DataPartsRecord()
{
    CopyFrom(source);
}

ChrInputRecord::~ChrInputRecord() = default;

ChrInputRecord& ChrInputRecord::CopyFrom(const ChrInputRecord& source)
{
    if (&source == this)
        return *this;
    DataPartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    return *this;
}
