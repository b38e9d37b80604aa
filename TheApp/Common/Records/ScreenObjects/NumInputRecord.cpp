#include "Records/ScreenObjects/NumInputRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

NumInputRecord::NumInputRecord()
{
    SetKind(TYPE_NUM_INPUT);
}

NumInputRecord::NumInputRecord(const NumInputRecord& source) : DataPartsRecord()
{
    CopyFrom(source);
}

NumInputRecord::~NumInputRecord() = default;

NumInputRecord& NumInputRecord::CopyFrom(const NumInputRecord& source)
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
    m_field7 = source.m_field7;
    m_field8 = source.m_field8;
    m_field9 = source.m_field9;
    return *this;
}
