/*
 * Gives the print and script command records their kind name and type code, a pair that must match
 * the row in the type table. ScriptCommandRecord adds no fields, so its copy carries inherited
 * ones only.
 */
#include "Records/ScreenObjects/PrintCommandRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

PrintCommandRecord::PrintCommandRecord()
{
    m_KindName = "PrintCommand";
    m_TypeCode = TYPE_PRINT_COMMAND;
}

PrintCommandRecord::~PrintCommandRecord() = default;

PrintCommandRecord& PrintCommandRecord::CopyFrom(const PrintCommandRecord& source)
{
    return *this = source;
}

ScriptCommandRecord::ScriptCommandRecord()
{
    m_KindName = "ScriptCommand";
    m_TypeCode = TYPE_SCRIPT_COMMAND;
}

ScriptCommandRecord::~ScriptCommandRecord() = default;

ScriptCommandRecord& ScriptCommandRecord::CopyFrom(const ScriptCommandRecord& source)
{
    return *this = source;
}
