#include "Records/ScreenObjects/NumDisplayRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

NumDisplayRecord::NumDisplayRecord()
{
    SetKind(TYPE_NUM_DISPLAY);
    DataPartsRecord::m_field4[1] = 2;
}

NumDisplayRecord::NumDisplayRecord(const NumDisplayRecord& source) : DataPartsRecord()
{
    CopyFrom(source);
}

NumDisplayRecord::~NumDisplayRecord() = default;

NumDisplayRecord& NumDisplayRecord::CopyFrom(const NumDisplayRecord& source)
{
    if (&source == this)
        return *this;
    DataPartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    return *this;
}
