#include "Records/ScreenObjects/MultiLampRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

MultiLampStateRecord::MultiLampStateRecord(uint32_t field5) : m_field5(field5) {}

MultiLampStateRecord::MultiLampStateRecord(const MultiLampStateRecord& source)
{
    CopyFrom(source);
}

MultiLampStateRecord::~MultiLampStateRecord() = default;

MultiLampStateRecord& MultiLampStateRecord::CopyFrom(const MultiLampStateRecord& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    m_field7 = source.m_field7;
    m_field8 = source.m_field8;
    return *this;
}

MultiLampRecord::MultiLampRecord()
{
    SetKind(TYPE_MULTI_LAMP);
    LampStateRecord first;
    m_StateTexts.Add(first);
    m_DefaultStateText = first;
    m_field6[2] = 0;
}

MultiLampRecord::MultiLampRecord(const MultiLampRecord& source) : ButtonPartsRecord()
{
    CopyFrom(source);
}

MultiLampRecord::~MultiLampRecord() = default;

MultiLampRecord& MultiLampRecord::CopyFrom(const MultiLampRecord& source)
{
    if (&source == this)
        return *this;
    ButtonPartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_StateTemplate.CopyFrom(source.m_StateTemplate);
    m_field6 = source.m_field6;
    m_StateTexts.Copy(source.m_StateTexts);
    m_DefaultStateText = source.m_DefaultStateText;
    return *this;
}
