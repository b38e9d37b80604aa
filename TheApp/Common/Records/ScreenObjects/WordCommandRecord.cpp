#include "Records/ScreenObjects/WordCommandRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

WordCommandRecord::WordCommandRecord()
{
    m_KindName = "WordCommand";
    m_TypeCode = TYPE_WORD_COMMAND;
    PartsRecord::m_field12 = 0;
}

WordCommandRecord::WordCommandRecord(const WordCommandRecord& source) : PartsRecord()
{
    CopyFrom(source);
}

WordCommandRecord::~WordCommandRecord() = default;

WordCommandRecord& WordCommandRecord::CopyFrom(const WordCommandRecord& source)
{
    if (&source == this)
        return *this;
    PartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_WriteMode = source.m_WriteMode;
    m_field4 = source.m_field4;
    m_Texts = source.m_Texts;
    return *this;
}
