#include "Records/ScreenObjects/MultiLampRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

MultiLampStateRecord::MultiLampStateRecord(uint32_t field5) : m_field5(field5) {}

MultiLampStateRecord::~MultiLampStateRecord() = default;

MultiLampStateRecord& MultiLampStateRecord::CopyFrom(const MultiLampStateRecord& source)
{
    return *this = source;
}

MultiLampRecord::MultiLampRecord()
{
    SetKind(TYPE_MULTI_LAMP);
    LampStateRecord first;
    m_StateTexts.Add(first);
    m_DefaultStateText = first;
    m_DefaultStateEdited = 0;
}

MultiLampRecord::~MultiLampRecord() = default;

MultiLampRecord& MultiLampRecord::CopyFrom(const MultiLampRecord& source)
{
    return *this = source;
}
