#include "Records/ScreenObjects/WordCommandRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

WordCommandRecord::WordCommandRecord()
{
    m_KindName = "WordCommand";
    m_TypeCode = TYPE_WORD_COMMAND;
    PartsRecord::m_field12 = 0;
}

WordCommandRecord::~WordCommandRecord() = default;

WordCommandRecord& WordCommandRecord::CopyFrom(const WordCommandRecord& source)
{
    return *this = source;
}
