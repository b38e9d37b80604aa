#include "Records/ScreenObjects/MessageDisplayRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

MessageDisplayRecord::MessageDisplayRecord()
{
    SetKind(TYPE_MESSAGE_DISPLAY);
}

MessageDisplayRecord::MessageDisplayRecord(const MessageDisplayRecord& source) : DataPartsRecord()
{
    CopyFrom(source);
}

MessageDisplayRecord::~MessageDisplayRecord() = default;

MessageDisplayRecord& MessageDisplayRecord::CopyFrom(const MessageDisplayRecord& source)
{
    if (&source == this)
        return *this;
    DataPartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_MessageItems.Copy(source.m_MessageItems);
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    return *this;
}
