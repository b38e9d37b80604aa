#include "Records/ScreenObjects/PrintCommandRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

PrintCommandRecord::PrintCommandRecord()
{
    m_KindName = "PrintCommand";
    m_TypeCode = TYPE_PRINT_COMMAND;
}

PrintCommandRecord::PrintCommandRecord(const PrintCommandRecord& source) : PartsRecord()
{
    CopyFrom(source);
}

PrintCommandRecord::~PrintCommandRecord() = default;

PrintCommandRecord& PrintCommandRecord::CopyFrom(const PrintCommandRecord& source)
{
    if (&source == this)
        return *this;
    PartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    return *this;
}

ScriptCommandRecord::ScriptCommandRecord()
{
    m_KindName = "ScriptCommand";
    m_TypeCode = TYPE_SCRIPT_COMMAND;
}

ScriptCommandRecord::ScriptCommandRecord(const ScriptCommandRecord& source) : PartsRecord()
{
    CopyFrom(source);
}

ScriptCommandRecord::~ScriptCommandRecord() = default;

ScriptCommandRecord& ScriptCommandRecord::CopyFrom(const ScriptCommandRecord& source)
{
    PartsRecord::CopyFrom(source);
    return *this;
}
